// A bare Qt window of the program's size with a 100 ms timer that only asks
// for a repaint: the floor for the program's CPU, memory and start-up time.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

class TBareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkBlue); }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TBareWindow window;
  window.setWindowTitle("bare");
  window.setFixedSize(457, 545);
  QTimer timer(&window);
  QObject::connect(&timer, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
  timer.start(100);
  window.show();
  return app.exec();
}
