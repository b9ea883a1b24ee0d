// The window as a top-level QWidget.
#include "platform/qt/QtWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <optional>

#include "platform/qt/QtAccessibility.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtFrameExtents.h"
#include "platform/qt/QtScale.h"
#include "platform/qt/QtSupport.h"
#include "platform/qt/QtWindowStates.h"

namespace {

// A dialog frame: title bar with a close box only (see FixedFrameFlags),
// and setFixedSize takes away the sizing border. Screen readers read
// it as a window, named by its caption; a plain QWidget would be read as
// filler.
class TQtWindowWidget : public QWidget {
 public:
  TQtWindowWidget(INativeEventSink& onClose, INativeKeySink& onKey)
      : QWidget(nullptr, FixedFrameFlags(Qt::Window)),
        OnClose(onClose),
        OnKey(onKey) {
    SetAccessibleRole(this, QAccessible::Window);
  }

  // While the core answers a key: the focus it gives then is the keyboard's.
  bool ReportingKey = false;

 protected:
  // The close box, Alt+F4 or the window menu. The window stays: the core
  // ends the loop, and destroys the window later.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    OnClose.NativeEvent();
  }

  // The keys the controls leave to the window: Return, which no button
  // takes, and the arrows on a radio item. Tab and Space stay Qt's, which
  // keeps to the same rules.
  void keyPressEvent(QKeyEvent* event) override {
    const std::optional<TNativeKey> key = KeyOf(*event);
    if (!key) return QWidget::keyPressEvent(event);
    ReportingKey = true;
    OnKey.NativeKey(*key);
    ReportingKey = false;
  }

 private:
  static std::optional<TNativeKey> KeyOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    switch (event.key()) {
      case Qt::Key_Up: return TNativeKey::Up;
      case Qt::Key_Down: return TNativeKey::Down;
      case Qt::Key_Left: return TNativeKey::Left;
      case Qt::Key_Right: return TNativeKey::Right;
      case Qt::Key_Return:
      case Qt::Key_Enter: return TNativeKey::Return;
      default: return std::nullopt;
    }
  }

  INativeEventSink& OnClose;
  INativeKeySink& OnKey;
};

}  // namespace

TQtWindow::TQtWindow(INativeEventSink& onClose, INativeKeySink& onKey)
    : FWidget(std::make_unique<TQtWindowWidget>(onClose, onKey)) {
  FWidget->setAutoFillBackground(true);
}

TQtWindow::~TQtWindow() = default;

void TQtWindow::SetCaption(const std::string& caption) { FWidget->setWindowTitle(QString::fromStdString(caption)); }

void TQtWindow::SetClientSize(int width, int height) {
  FWidget->setFixedSize(TQtScale::ToLogical(width), TQtScale::ToLogical(height));
}

namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

// For a window, move() places the outer corner of its frame where the
// platform knows the frame. On X11, before the window is mapped, Qt does
// not: it would put the client area's corner there and the window manager
// the frame around it, up and to the left. The client area is placed
// inside the frame instead, which the window manager then puts around it
// where asked.
void TQtWindow::SetPosition(int left, int top) {
  if (!OnX11()) return FWidget->move(TQtScale::ToLogicalOnScreen(QPoint(left, top)));
  const TFrameMargins frame = FrameMargins();
  FWidget->setGeometry(
      QRect(TQtScale::ToLogicalOnScreen(QPoint(left + frame.Left, top + frame.Top)), FWidget->size()));
}

// On X11 the window manager decides the frame, and Qt knows it only once
// the window is mapped: the window manager is asked, once (waiting at most
// 2 s, and a frame of none where it does not answer). Elsewhere, what the
// platform tells Qt once the native window exists.
TFrameMargins TQtWindow::FrameMargins() {
  if (OnX11()) {
    if (!FX11Frame) {
      FX11Frame = AskFrameExtents(static_cast<std::uint32_t>(FWidget->winId()), std::chrono::seconds(2))
                      .value_or(TFrameMargins{});
    }
    return *FX11Frame;
  }
  FWidget->winId();
  const QRect frame = FWidget->frameGeometry(), client = FWidget->geometry();
  return {TQtScale::ToPixels(client.left() - frame.left()), TQtScale::ToPixels(client.top() - frame.top()),
          TQtScale::ToPixels(frame.right() - client.right()), TQtScale::ToPixels(frame.bottom() - client.bottom())};
}

// The client area's colour; panels and group boxes take it on.
void TQtWindow::SetColor(TColor rgb) {
  QPalette palette = FWidget->palette();
  palette.setColor(QPalette::Window, ToQColor(rgb));
  FWidget->setPalette(palette);
}

// Every control uses the window's font and text colour.
void TQtWindow::SetFont(const TFontSpec& font) {
  FWidget->setFont(FontFromSpec(font));
  QPalette palette = FWidget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.Color));
  FWidget->setPalette(palette);
}

void TQtWindow::SetIcon(const TPixelBuffer& icon) {
  const QImage image(reinterpret_cast<const uchar*>(icon.Pixels.data()), icon.Width, icon.Height, icon.Width * 4,
                     QImage::Format_RGB32);
  // A deep copy: a pixmap may share an image's memory, and the buffer need
  // not outlive the call.
  FWidget->setWindowIcon(QIcon(QPixmap::fromImage(image.copy())));
}

void TQtWindow::SetTabChain(const std::vector<INativeControl*>& chain) {
  for (size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(static_cast<TQtControl*>(chain[i - 1])->Widget(), static_cast<TQtControl*>(chain[i])->Widget());
  }
}

void TQtWindow::Show() { FWidget->show(); }

// On a window not yet active, Qt keeps the focus for when it is. A focus
// moved by a key shows its focus frame, as after Tab.
void TQtWindow::Focus(INativeControl& control) {
  const bool byKey = static_cast<TQtWindowWidget*>(FWidget.get())->ReportingKey;
  static_cast<TQtControl&>(control).Widget()->setFocus(byKey ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

INativeControl* TQtWindow::FocusedControl() { return TQtControl::FromWidget(FWidget->focusWidget()); }
