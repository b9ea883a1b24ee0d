// Time in the widget tests passes in Qt's event loop.
#include "platform/qt/tests/WidgetTest.h"

#include <QTest>

void LetTimePass(int ms) { QTest::qWait(ms); }
