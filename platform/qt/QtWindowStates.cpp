// Keeps every fixed window in its normal state. A title bar the toolkit
// draws itself may offer a maximise button whatever the window's flags say
// (Qt's own does on Wayland), and a compositor or window manager may ask on
// its own; every such state is refused. One watch on the application
// covers the main window and Qt's own dialogs alike.
#include "platform/qt/QtWindowStates.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

namespace {

const Qt::WindowStates kSizing = Qt::WindowMaximized | Qt::WindowFullScreen;

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The requests xdg_toplevel.unset_maximized and unset_fullscreen, by their
// numbers in the stable xdg-shell protocol, which never change.
constexpr std::uint32_t kUnsetMaximized = 10;
constexpr std::uint32_t kUnsetFullscreen = 12;

// Takes back a request for states on the window's xdg_toplevel. Qt has
// queued the request and nothing has been sent yet: both go out together,
// and the compositor, which answers once it has read both, configures
// nothing. Asking through Qt would not do: Qt only asks to leave a state
// that the compositor has already put the window in.
void WithdrawRequest(QWindow& window, Qt::WindowStates states) {
  auto* toplevel = static_cast<wl_proxy*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel", &window));
  if (toplevel == nullptr) return;
  const std::uint32_t version = wl_proxy_get_version(toplevel);
  if (states & Qt::WindowMaximized) wl_proxy_marshal_flags(toplevel, kUnsetMaximized, nullptr, version, 0);
  if (states & Qt::WindowFullScreen) wl_proxy_marshal_flags(toplevel, kUnsetFullscreen, nullptr, version, 0);
}

// One widget's native window kept in its normal state; the native
// window's child, so a window made anew gets a keeper of its own.
class TKeeper : public QObject {
 public:
  TKeeper(QWindow& handle, QWidget& widget) : QObject(&handle), FHandle(handle), FWidget(widget) {
    // Requests from within the program (the title bar's button) and states
    // the window system reports alike.
    connect(&handle, &QWindow::windowStateChanged, this, &TKeeper::Refuse);
    handle.installEventFilter(this);
  }

 protected:
  // Only the window system reports a state with an event. Under Wayland a
  // frame drawn at the fixed size while the compositor holds the window
  // maximised is a protocol error, which ends the program: no frame is
  // shown until it reports the window back in its normal state. (Full
  // screen allows a smaller window.)
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && OnWayland()) {
      FWidget.setUpdatesEnabled(!(FHandle.windowStates() & Qt::WindowMaximized));
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Refuse() {
    const Qt::WindowStates sizing = FHandle.windowStates() & kSizing;
    if (!sizing) return;
    if (OnWayland()) WithdrawRequest(FHandle, sizing);
    // Once the window system's report of the state, if this is one, has
    // been seen: the normal state asked for, which Qt then sends.
    QMetaObject::invokeMethod(
        this, [this] { FHandle.setWindowStates(FHandle.windowStates() & ~kSizing); }, Qt::QueuedConnection);
  }

  QWindow& FHandle;
  QWidget& FWidget;
};

// Qt's popups, menus and tool tips are placed by the program and have no
// states to refuse.
bool IsFramed(const QWidget& widget) {
  return widget.isWindow() && (widget.windowType() == Qt::Window || widget.windowType() == Qt::Dialog);
}

}  // namespace

Qt::WindowFlags FixedFrameFlags(Qt::WindowType type) {
  return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

TQtWindowStates::TQtWindowStates() { QCoreApplication::instance()->installEventFilter(this); }

TQtWindowStates::~TQtWindowStates() { QCoreApplication::instance()->removeEventFilter(this); }

// A widget's native window exists by its show event, and keeps until the
// widget is destroyed or made anew.
bool TQtWindowStates::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto& widget = *static_cast<QWidget*>(watched);
    QWindow* handle = widget.windowHandle();
    if (IsFramed(widget) && handle != nullptr && handle->findChild<TKeeper*>({}, Qt::FindDirectChildrenOnly) == nullptr) {
      new TKeeper(*handle, widget);
    }
  }
  return QObject::eventFilter(watched, event);
}
