// The widget tests' shared helpers.
#include "tests/widget/WidgetTest.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Clicks the real widgets and lets a test act inside the modal loop that a click opens. The click
// returns only once the dialog has closed, so WhenShownImpl sets up its polling timer beforehand,
// and that timer fires from the dialog's own loop.
void Click(const TControl* control) { QTest::mouseClick(WidgetOf(control), Qt::LeftButton); }

void ClickIndicator(QAbstractButton* radio) {
  QStyleOptionButton option;
  option.initFrom(radio);
  const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
  QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void WhenShownImpl(const QMetaObject& type, std::function<void(QWidget&)> action) {
  // Polls, since the widget appears only once the click's handler has
  // entered the modal loop; gives up after five seconds.
  auto* poll = new QTimer;
  // Shared, since the lambda is not mutable and could not change an int it held by value.
  auto attempts = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, attempts, &type, action] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->metaObject()->inherits(&type)) {
        poll->deleteLater();
        // Stopped before action, which may process events itself; another timeout would then run
        // action again.
        poll->stop();
        action(*widget);
        return;
      }
    }
    if (++*attempts == 500) {
      ADD_FAILURE() << "no " << type.className() << " was shown";
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start(10);
}

TTickCounter::TTickCounter() {
  TNotifyEvent draw = Form1->Timer1->OnTimer;
  Form1->Timer1->OnTimer = [this, draw](TObject* sender) {
    ++Count;
    draw(sender);
  };
}

bool WaitForTicks(const TTickCounter& counter, int ticks) {
  return QTest::qWaitFor([&] { return counter.Count >= ticks; }, 2000);
}
