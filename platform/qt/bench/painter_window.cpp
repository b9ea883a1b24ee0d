// What a Qt developer would write instead of the program: the same window,
// with the same labelled controls where the program has them, whose drawing
// widget paints the same segments with QPainter at every tick of a 100 ms
// timer, asking Qt to repaint all of itself. The natural peer the program is
// measured against (bench/measure.sh). The frames come from a trace that
// wirecube-frames wrote ("frame", "fill", "pen", "move", "line" lines), and
// where the controls lie from its --layout:
//   painter_window TRACE LAYOUT
// The start button starts the timer; the window is titled "peer".
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLine>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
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

// Each control's bounds in the client area, by name ("NAME LEFT TOP WIDTH
// HEIGHT" lines).
QHash<QString, QRect> ReadLayout(const QString& path) {
  QHash<QString, QRect> layout;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return layout;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QStringList words = in.readLine().split(' ');
    if (words.size() != 5) continue;
    layout.insert(words[0], QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt()));
  }
  return layout;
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

// Puts widget where the layout puts the control name, inside parent's
// control (empty: the client area).
void Place(QWidget* widget, const QHash<QString, QRect>& layout, const QString& name, const QString& parent = {}) {
  widget->setGeometry(layout[name].translated(parent.isEmpty() ? QPoint() : -layout[parent].topLeft()));
}

QPushButton* Button(QWidget* parent, const QString& caption, const QHash<QString, QRect>& layout, const QString& name,
                    const QString& parentName) {
  auto* button = new QPushButton(caption, parent);
  Place(button, layout, name, parentName);
  return button;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::vector<TPeerFrame> frames =
      argc == 3 ? ReadTrace(QString::fromLocal8Bit(argv[1])) : std::vector<TPeerFrame>();
  const QHash<QString, QRect> layout =
      argc == 3 ? ReadLayout(QString::fromLocal8Bit(argv[2])) : QHash<QString, QRect>();
  if (frames.empty() || !layout.contains("Form1")) {
    std::fprintf(stderr,
                 "usage: painter_window TRACE LAYOUT (a trace of wirecube-frames with one frame or more, and its "
                 "--layout)\n");
    return 2;
  }
  QWidget window;
  window.setWindowTitle("peer");
  window.setFixedSize(layout["Form1"].size());
  auto* view = new TCubeView(&window, frames);
  Place(view, layout, "Image1");
  view->setAttribute(Qt::WA_OpaquePaintEvent);

  auto* panel = new QFrame(&window);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  Place(panel, layout, "Panel1");
  QPushButton* start = Button(panel, QString::fromUtf8("Поехали!!!"), layout, "Button2", "Panel1");
  auto* axis = new QGroupBox(QString::fromUtf8("Вокруг чего"), panel);
  Place(axis, layout, "RadioGroup1", "Panel1");
  const char* items[] = {"X", "Y", "Z", "ZYX"};
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(items[i], axis);
    Place(item, layout, QString("RadioGroup1.Items[%1]").arg(i), "RadioGroup1");
    item->setChecked(i == 3);
  }
  auto* colours = new QGroupBox(QString::fromUtf8("Цвета"), panel);
  Place(colours, layout, "GroupBox2", "Panel1");
  Button(colours, QString::fromUtf8("Фона"), layout, "Button4", "GroupBox2");
  Button(colours, QString::fromUtf8("Кубика"), layout, "Button5", "GroupBox2");
  auto* speed = new QGroupBox(QString::fromUtf8("Скорость"), panel);
  Place(speed, layout, "GroupBox1", "Panel1");
  Button(speed, "+", layout, "Button1", "GroupBox1");
  Button(speed, "-", layout, "Button3", "GroupBox1");

  QTimer timer(&window);
  QObject::connect(&timer, &QTimer::timeout, view, &TCubeView::Next);
  QObject::connect(start, &QPushButton::clicked, &timer, [&timer] { timer.start(100); });
  window.show();
  return app.exec();
}
