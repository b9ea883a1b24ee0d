// What the Qt backend's files share: colours and fonts.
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
