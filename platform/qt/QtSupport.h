// What the Qt backend's files share: colours, fonts and the one way into the
// core.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/core/Backend.h"

inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
TColor FromQColor(const QColor& c);

// A QFont for the form's font: the family as stored at its pixel size.
QFont FontFromSpec(const TFontSpec& font);

// Text shown as it is: Qt would read "&x" as a mnemonic.
QString LiteralText(const std::string& text);

// Calls into the core from a Qt slot or event handler. The core's dispatch
// already shows whatever the program throws; this is the last net that
// keeps anything else from unwinding through Qt's event loop.
void DeliverEvent(INativeEventSink& sink) noexcept;
