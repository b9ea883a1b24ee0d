// Every top-level window of the program's is of fixed size: its frame
// offers no button that would size it, and it is kept out of the states
// that would, maximised and full screen, whoever asks for them.
#pragma once

#include <QObject>
#include <Qt>

// The flags of a fixed frame of the given type (a window or a dialog): a
// title bar with a close box only, no minimise or maximise box.
Qt::WindowFlags FixedFrameFlags(Qt::WindowType type);

// Watches the application's windows, as its event filter: each top-level
// window or dialog, as it is first shown, is kept in its normal state
// for as long as its native window lives.
class TQtWindowStates : public QObject {
 public:
  TQtWindowStates();
  ~TQtWindowStates() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
