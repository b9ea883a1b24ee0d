// The window, its controls and the timer as Qt widgets and a QTimer.
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <qdrawutil.h>

#include "platform/qt/QtBackend.h"

namespace {

// A dialog frame: title bar with a close box only; no minimise or maximise
// box, and setFixedSize takes away the sizing border.
class TQtWindowWidget : public QWidget {
 public:
  explicit TQtWindowWidget(INativeEventSink& onClose)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
        OnClose(onClose) {}

 protected:
  // The close box, Alt+F4 or the window menu.
  void closeEvent(QCloseEvent* event) override {
    DeliverEvent(OnClose);
    event->accept();
  }

 private:
  INativeEventSink& OnClose;
};

// A raised one-pixel bevel that hides what lies beneath it, with its caption
// centred.
class TQtPanelWidget : public QFrame {
 public:
  explicit TQtPanelWidget(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
  }
  QString Caption;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if (!Caption.isEmpty()) QPainter(this).drawText(contentsRect(), Qt::AlignCenter, Caption);
  }
};

// A frame whose top line runs through the middle of its caption, the
// caption set in a few pixels from the left edge. The layout places the
// items of a radio group below a line drawn there; styles that draw the line
// below the caption would cut through the first item.
class TQtGroupBoxWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Drawn here rather than by the style, which would put the line below
    // the caption. An etched line: shadow, then light one pixel in.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    if (title().isEmpty()) return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
  }
};

// Shows the presented pixels, or else the decoded picture, 1:1 at its
// top-left corner. Before either it paints nothing: its parent shows
// through.
class TQtImageWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QImage Picture;
  const TPixelBuffer* Pixels = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect area = event->rect();
    if (Pixels != nullptr) {
      // The buffer is the image: same layout as RGB32, wrapped, not copied.
      const QImage image(reinterpret_cast<const uchar*>(Pixels->Pixels.data()), Pixels->Width, Pixels->Height,
                         Pixels->Width * 4, QImage::Format_RGB32);
      painter.drawImage(area.topLeft(), image, area);
    } else if (!Picture.isNull()) {
      painter.drawImage(area.topLeft(), Picture, area);
    }
  }
};

// Qt reads "&x" as a shortcut, which no caption of ours has.
QString LiteralText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// An image is drawn in its parent's area, never a window of its own: every
// windowed sibling (a panel, a button) stays above it, whatever the order
// of creation, while images keep their own order among themselves.
void StackBelowWindowedSiblings(QWidget* image) {
  for (QObject* sibling : image->parentWidget()->children()) {
    auto* widget = qobject_cast<QWidget*>(sibling);
    if (widget != nullptr && widget != image && dynamic_cast<TQtImageWidget*>(widget) == nullptr) {
      image->stackUnder(widget);
      return;
    }
  }
}

QWidget* MakeWidget(TNativeKind kind, QWidget* parent, INativeEventSink& events) {
  switch (kind) {
    case TNativeKind::Panel: return new TQtPanelWidget(parent);
    case TNativeKind::GroupBox: return new TQtGroupBoxWidget(parent);
    case TNativeKind::Button: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      button->setDefault(false);
      QObject::connect(button, &QPushButton::clicked, [&events] { DeliverEvent(events); });
      return button;
    }
    case TNativeKind::RadioButton: {
      auto* radio = new QRadioButton(parent);
      // clicked, not toggled: only the user's choice is reported, never the
      // core's own SetChecked calls.
      QObject::connect(radio, &QRadioButton::clicked, [&events] { DeliverEvent(events); });
      return radio;
    }
    case TNativeKind::Image: {
      auto* image = new TQtImageWidget(parent);
      StackBelowWindowedSiblings(image);
      return image;
    }
  }
  return nullptr;
}

}  // namespace

TQtControl::TQtControl(TNativeKind kind, QWidget* parent, INativeEventSink& events)
    : FKind(kind), FWidget(MakeWidget(kind, parent, events)) {
  // Only buttons and radio buttons take the keyboard focus.
  if (kind == TNativeKind::Panel || kind == TNativeKind::GroupBox || kind == TNativeKind::Image) {
    FWidget->setFocusPolicy(Qt::NoFocus);
  }
  FWidget->show();
}

TQtControl::~TQtControl() { delete FWidget.data(); }

void TQtControl::SetBounds(int left, int top, int width, int height) {
  if (FWidget) FWidget->setGeometry(left, top, width, height);
}

void TQtControl::SetText(const std::string& text) {
  if (!FWidget) return;
  switch (FKind) {
    case TNativeKind::Panel: {
      auto* panel = static_cast<TQtPanelWidget*>(FWidget.data());
      panel->Caption = QString::fromStdString(text);
      panel->update();
      break;
    }
    case TNativeKind::GroupBox: static_cast<QGroupBox*>(FWidget.data())->setTitle(LiteralText(text)); break;
    case TNativeKind::Button:
    case TNativeKind::RadioButton: static_cast<QAbstractButton*>(FWidget.data())->setText(LiteralText(text)); break;
    case TNativeKind::Image: break;
  }
}

void TQtControl::SetEnabled(bool enabled) {
  if (FWidget) FWidget->setEnabled(enabled);
}

void TQtControl::SetChecked(bool checked) {
  if (FKind != TNativeKind::RadioButton || !FWidget) return;
  auto* radio = static_cast<QRadioButton*>(FWidget.data());
  // Qt refuses to uncheck the checked button of an exclusive group; the
  // core clears a group's choice by unchecking every item.
  const bool exclusive = radio->autoExclusive();
  if (!checked) radio->setAutoExclusive(false);
  radio->setChecked(checked);
  radio->setAutoExclusive(exclusive);
}

void TQtControl::SetPicture(std::string_view file) {
  if (FKind != TNativeKind::Image || !FWidget) return;
  auto* image = static_cast<TQtImageWidget*>(FWidget.data());
  // Whatever Qt cannot decode shows as no picture.
  image->Picture = QImage::fromData(reinterpret_cast<const uchar*>(file.data()), static_cast<int>(file.size()));
  image->update();
}

void TQtControl::Present(const TPixelBuffer& pixels) {
  if (FKind != TNativeKind::Image || !FWidget) return;
  auto* image = static_cast<TQtImageWidget*>(FWidget.data());
  image->Pixels = &pixels;
  // A buffer that covers the control hides everything beneath it, so Qt
  // need not paint the parent there first.
  image->setAttribute(Qt::WA_OpaquePaintEvent, pixels.Width >= image->width() && pixels.Height >= image->height());
  image->update();
}

TQtWindow::TQtWindow(INativeEventSink& onClose) : FWidget(new TQtWindowWidget(onClose)) {
  FWidget->setAutoFillBackground(true);
}

TQtWindow::~TQtWindow() { delete FWidget.data(); }

void TQtWindow::SetCaption(const std::string& caption) {
  if (FWidget) FWidget->setWindowTitle(QString::fromStdString(caption));
}

void TQtWindow::SetClientSize(int width, int height) {
  if (FWidget) FWidget->setFixedSize(width, height);
}

// For a window, move() places the outer corner of its frame.
void TQtWindow::SetPosition(int left, int top) {
  if (FWidget) FWidget->move(left, top);
}

// The client area's colour; the panels take it on, as their own colour is
// the same button face.
void TQtWindow::SetColor(TColor rgb) {
  if (!FWidget) return;
  QPalette palette = FWidget->palette();
  palette.setColor(QPalette::Window, QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)));
  FWidget->setPalette(palette);
}

// Every control uses the window's font and text colour.
void TQtWindow::SetFont(const TFontSpec& font) {
  if (!FWidget) return;
  FWidget->setFont(FontFromSpec(font));
  QPalette palette = FWidget->palette();
  palette.setColor(QPalette::WindowText, QColor(RedOf(font.Color), GreenOf(font.Color), BlueOf(font.Color)));
  FWidget->setPalette(palette);
}

void TQtWindow::SetIcon(std::string_view file) {
  if (!FWidget) return;
  QPixmap icon;
  icon.loadFromData(reinterpret_cast<const uchar*>(file.data()), static_cast<uint>(file.size()));
  FWidget->setWindowIcon(QIcon(icon));
}

// Controls that take no focus (panels, group boxes, images) are in the
// chain only for its order; they are left out of Qt's.
void TQtWindow::SetTabChain(const std::vector<INativeControl*>& chain) {
  std::vector<QWidget*> order;
  for (INativeControl* control : chain) {
    QWidget* widget = static_cast<TQtControl*>(control)->Widget();
    if (widget != nullptr && (widget->focusPolicy() & Qt::TabFocus)) order.push_back(widget);
  }
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  FFirstFocus = order.empty() ? nullptr : order.front();
}

// The first control of the chain has the focus once the window is active.
void TQtWindow::Show() {
  if (!FWidget) return;
  FWidget->show();
  if (FFirstFocus) FFirstFocus->setFocus();
}

TQtTimer::TQtTimer(QObject* owner, INativeEventSink& onTick) : FTimer(new QTimer(owner)) {
  // Ten frames a second at an even pace; a coarse timer may stray by 5 %.
  FTimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(FTimer, &QTimer::timeout, [&onTick] {
    if (!TQtApp::Instance().Quitting()) DeliverEvent(onTick);
  });
}

TQtTimer::~TQtTimer() { delete FTimer.data(); }

void TQtTimer::Start(int intervalMs) {
  if (FTimer) FTimer->start(intervalMs);
}

void TQtTimer::Stop() {
  if (FTimer) FTimer->stop();
}
