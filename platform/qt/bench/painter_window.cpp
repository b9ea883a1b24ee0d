// What a Qt developer would write instead of the program: the same window,
// with the same labelled controls where the program has them, whose drawing
// widget paints the same segments with QPainter at every tick of a 100 ms
// timer, asking Qt to repaint all of itself. The natural peer the program is
// measured against (bench/measure.sh). The frames come from a trace that
// wirecube-frames wrote ("frame", "fill", "pen", "move", "line" lines):
//   painter_window TRACE
// The start button starts the timer; the window is titled "peer".
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

namespace {

struct TPeerFrame {
  QColor Background;
  QColor Pen;
  std::vector<QLine> Lines;
};

std::vector<TPeerFrame> ReadTrace(const QString& path) {
  std::vector<TPeerFrame> frames;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return frames;
  QTextStream in(&file);
  QPoint at;
  while (!in.atEnd()) {
    const QStringList words = in.readLine().split(' ');
    if (words.isEmpty()) continue;
    if (words[0] == "frame") frames.emplace_back();
    if (frames.empty()) continue;
    if (words[0] == "fill" && words.size() == 6) frames.back().Background = QColor("#" + words[5]);
    if (words[0] == "pen" && words.size() == 2) frames.back().Pen = QColor("#" + words[1]);
    if (words[0] == "move" && words.size() == 3) at = QPoint(words[1].toInt(), words[2].toInt());
    if (words[0] == "line" && words.size() == 3) {
      const QPoint to(words[1].toInt(), words[2].toInt());
      frames.back().Lines.emplace_back(at, to);
      at = to;
    }
  }
  return frames;
}

class TCubeView : public QWidget {
 public:
  TCubeView(QWidget* parent, const std::vector<TPeerFrame>& frames) : QWidget(parent), Frames(frames) {}
  void Next() {
    Shown = (Shown + 1) % Frames.size();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const TPeerFrame& frame = Frames[Shown];
    painter.fillRect(rect(), frame.Background);
    painter.setPen(QPen(frame.Pen, 1));
    painter.drawLines(frame.Lines.data(), static_cast<int>(frame.Lines.size()));
  }

 private:
  const std::vector<TPeerFrame>& Frames;
  size_t Shown = 0;
};

QPushButton* Button(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, top, width, height);
  return button;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::vector<TPeerFrame> frames = argc == 2 ? ReadTrace(QString::fromLocal8Bit(argv[1])) : std::vector<TPeerFrame>();
  if (frames.empty()) {
    std::fprintf(stderr, "usage: painter_window TRACE (a trace of wirecube-frames with one frame or more)\n");
    return 2;
  }
  QWidget window;
  window.setWindowTitle("peer");
  window.setFixedSize(457, 545);
  auto* view = new TCubeView(&window, frames);
  view->setGeometry(0, 0, 457, 545);
  view->setAttribute(Qt::WA_OpaquePaintEvent);

  auto* panel = new QFrame(&window);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->setGeometry(65, 448, 320, 97);
  QPushButton* start = Button(panel, QString::fromUtf8("Поехали!!!"), 8, 64, 75, 25);
  auto* axis = new QGroupBox(QString::fromUtf8("Вокруг чего"), panel);
  axis->setGeometry(88, 8, 81, 81);
  const char* items[] = {"X", "Y", "Z", "ZYX"};
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(items[i], axis);
    item->setGeometry(8, 16 + 15 * i, 65, 17);
    item->setChecked(i == 3);
  }
  auto* colours = new QGroupBox(QString::fromUtf8("Цвета"), panel);
  colours->setGeometry(176, 8, 65, 81);
  Button(colours, QString::fromUtf8("Фона"), 8, 16, 51, 25);
  Button(colours, QString::fromUtf8("Кубика"), 8, 48, 49, 25);
  auto* speed = new QGroupBox(QString::fromUtf8("Скорость"), panel);
  speed->setGeometry(248, 8, 65, 81);
  Button(speed, "+", 18, 16, 25, 25);
  Button(speed, "-", 17, 48, 25, 25);

  QTimer timer(&window);
  QObject::connect(&timer, &QTimer::timeout, view, &TCubeView::Next);
  QObject::connect(start, &QPushButton::clicked, &timer, [&timer] { timer.start(100); });
  window.show();
  return app.exec();
}
