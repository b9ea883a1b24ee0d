// Conversions between the core's values and Qt's.
#include "platform/qt/QtSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/qt/QtScale.h"

TColor FromQColor(const QColor& c) {
  return MakeColor(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                   static_cast<std::uint8_t>(c.blue()));
}

QFont FontFromSpec(const TFontSpec& font) {
  QFont qfont;
  // A family this system lacks ("MS Sans Serif" on Linux) is stood in for
  // by DejaVu Sans, named here rather than left to fontconfig, so that
  // installing other fonts cannot change the window. It has Cyrillic.
  qfont.setFamilies({QString::fromStdString(font.Name), QStringLiteral("DejaVu Sans")});
  // A negative height is the character height in display pixels; a
  // positive one would include the internal leading, which Qt cannot ask
  // for, so it is taken as the pixel size too.
  if (font.Height != 0) qfont.setPixelSize(std::max(1, TQtScale::ToLogical(std::abs(font.Height))));
  return qfont;
}

QString LiteralText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
