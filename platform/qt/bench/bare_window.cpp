// A bare Qt window of the program's size with a 100 ms timer that only asks
// for a repaint: the floor for the program's CPU, memory and start-up time.
//   bare_window WIDTH HEIGHT    the client size, as wirecube-frames --layout
//                               says the program's is
#include <QApplication>
#include <QPainter>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>

class TBareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkBlue); }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc == 3 ? QString(argv[1]).toInt() : 0;
  const int height = argc == 3 ? QString(argv[2]).toInt() : 0;
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "usage: bare_window WIDTH HEIGHT\n");
    return 2;
  }
  TBareWindow window;
  window.setWindowTitle("bare");
  window.setFixedSize(width, height);
  QTimer timer(&window);
  QObject::connect(&timer, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
  timer.start(100);
  window.show();
  return app.exec();
}
