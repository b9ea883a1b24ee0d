// Every top-level window of the program's is of fixed size, and kept out
// of the states that would size it: maximised and full screen, whoever
// asks for them.
#pragma once

#include <QObject>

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
