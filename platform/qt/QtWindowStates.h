// A window of fixed size kept out of the states that would size it:
// maximised and full screen, whoever asks for them.
#pragma once

#include <QObject>

class QWidget;

// Watches a shown top-level widget's window, as its child, for as long as
// the widget lives.
class TQtWindowStates : public QObject {
 public:
  explicit TQtWindowStates(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refuse();
  QWidget& FWindow;
};
