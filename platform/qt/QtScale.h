// Between the display's own pixels, in which the core lays out, places and
// draws everything, and Qt's logical units, in which Qt places its widgets.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

class QScreen;

// A logical unit is Ratio() display pixels: the scale Qt magnifies the
// primary screen by, a whole number (see TQtScaleFactors). Every size and
// position that crosses the seam passes through here.
class TQtScale {
 public:
  static qreal Ratio();
  static int ToLogical(int pixels);
  static QPoint ToLogical(QPoint pixels);
  static QRect ToLogical(const QRect& pixels);
  // The smallest rectangle of logical units that covers every one of these
  // pixels.
  static QRect ToLogicalCovering(const QRect& pixels);
  static int ToPixels(int logical);
  static QSize ToPixels(QSize logical);
  static QRect ToPixels(const QRect& logical);

  // Where windows go. Qt keeps each screen's corner where the display has
  // it and magnifies from there: a point of a screen right of the primary
  // is not simply divided by the ratio.
  // The screen that holds a point of the display, or the one nearest it.
  static QScreen* ScreenAt(QPoint pixels);
  // The point for Qt, on that screen.
  static QPoint ToLogicalOnScreen(QPoint pixels);
};

// The scale factors asked for in the environment (QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS, which desktops set) split in two: their whole
// part, which Qt magnifies by, and the rest, which the display's density
// takes on. Qt's own factors from the display (Xft.dpi) are split alike by
// the rounding policy. Pixel art magnified by 1.25 or 1.5 shows its
// one-pixel lines one and two pixels wide in turn; a display that is
// denser instead grows the layout, as a large-font display does, and
// leaves every picture 1:1.
class TQtScaleFactors {
 public:
  // Before the QApplication is made: leaves the whole parts in the
  // environment, for Qt, and keeps the rests.
  static TQtScaleFactors Split();
  // What is left of the factors for screen, once Qt has its screens.
  qreal RestFor(const QScreen& screen) const;

 private:
  qreal FGlobal = 1;
  std::vector<std::pair<QString, qreal>> FNamed;
  std::vector<std::pair<int, qreal>> FListed;
};
