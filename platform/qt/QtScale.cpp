// Qt's scale factor, kept to whole numbers, and the conversions at the seam.
#include "platform/qt/QtScale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <qpa/qplatformscreen.h>
#include <cmath>

qreal TQtScale::Ratio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1;
}

// Exact at a whole ratio for the values the core passes (a layout grown by
// the same whole ratio); otherwise the nearest.
int TQtScale::ToLogical(int pixels) { return qRound(pixels / Ratio()); }

QPoint TQtScale::ToLogical(QPoint pixels) { return {ToLogical(pixels.x()), ToLogical(pixels.y())}; }

QRect TQtScale::ToLogical(const QRect& pixels) {
  return {ToLogical(pixels.topLeft()), QSize(ToLogical(pixels.width()), ToLogical(pixels.height()))};
}

QRect TQtScale::ToLogicalCovering(const QRect& pixels) {
  const qreal ratio = Ratio();
  const QPoint topLeft(static_cast<int>(std::floor(pixels.left() / ratio)),
                       static_cast<int>(std::floor(pixels.top() / ratio)));
  // Exclusive edges, rounded outwards.
  const QPoint bottomRight(static_cast<int>(std::ceil((pixels.left() + pixels.width()) / ratio)),
                           static_cast<int>(std::ceil((pixels.top() + pixels.height()) / ratio)));
  return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

int TQtScale::ToPixels(int logical) { return qRound(logical * Ratio()); }

QSize TQtScale::ToPixels(QSize logical) { return {ToPixels(logical.width()), ToPixels(logical.height())}; }

QRect TQtScale::ToPixels(const QRect& logical) {
  return {QPoint(ToPixels(logical.x()), ToPixels(logical.y())), ToPixels(logical.size())};
}

// The screens' rectangles in the display's pixels are their platform's.
QScreen* TQtScale::ScreenAt(QPoint pixels) {
  QScreen* nearest = nullptr;
  long long distance = -1;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->handle()->geometry();
    const long long dx = std::max({g.left() - pixels.x(), 0, pixels.x() - g.right()});
    const long long dy = std::max({g.top() - pixels.y(), 0, pixels.y() - g.bottom()});
    if (distance < 0 || dx * dx + dy * dy < distance) {
      distance = dx * dx + dy * dy;
      nearest = screen;
    }
  }
  return nearest;
}

QPoint TQtScale::ToLogicalOnScreen(QPoint pixels) {
  const QScreen* screen = ScreenAt(pixels);
  if (screen == nullptr) return ToLogical(pixels);
  const QPoint corner = screen->handle()->geometry().topLeft();
  return corner + ToLogical(pixels - corner);
}

namespace {

const char kGlobalFactor[] = "QT_SCALE_FACTOR";
const char kScreenFactors[] = "QT_SCREEN_SCALE_FACTORS";

// The whole part of factor that Qt keeps (at least 1), and the rest. Qt
// reads a factor as a number above 0, or not at all.
bool SplitFactor(const QByteArray& text, QByteArray& whole, qreal& rest) {
  bool ok = false;
  const double factor = text.toDouble(&ok);
  if (!ok || !(factor > 0)) return false;
  // A factor such as 2 written as 1.9999999 is taken as the 2 it means.
  const double kept = std::max(1.0, std::floor(factor + 1e-6));
  whole = QByteArray::number(kept);
  rest = factor / kept;
  return true;
}

}  // namespace

TQtScaleFactors TQtScaleFactors::Split() {
  // Qt's own factor from the display: the whole part magnifies, the rest
  // raises the logical DPI. A user's QT_SCALE_FACTOR_ROUNDING_POLICY wins.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  TQtScaleFactors factors;
  QByteArray whole;
  qreal rest = 1;
  if (SplitFactor(qgetenv(kGlobalFactor), whole, rest)) {
    factors.FGlobal = rest;
    qputenv(kGlobalFactor, whole);
  }
  // "1.5;2" gives the screens in Qt's order, "DP-1=1.5;HDMI-1=2" by name,
  // as Qt reads it.
  if (qEnvironmentVariableIsSet(kScreenFactors)) {
    QList<QByteArray> specs = qgetenv(kScreenFactors).split(';');
    for (int i = 0; i < specs.size(); ++i) {
      const qsizetype equals = specs[i].lastIndexOf('=');
      const QByteArray name = equals > 0 ? specs[i].left(equals) : QByteArray();
      if (!SplitFactor(specs[i].mid(equals + 1), whole, rest)) continue;
      if (name.isEmpty()) {
        factors.FListed.emplace_back(i, rest);
        specs[i] = whole;
      } else {
        factors.FNamed.emplace_back(QString::fromLocal8Bit(name), rest);
        specs[i] = name + '=' + whole;
      }
    }
    qputenv(kScreenFactors, specs.join(';'));
  }
  return factors;
}

qreal TQtScaleFactors::RestFor(const QScreen& screen) const {
  qreal rest = FGlobal;
  for (const auto& [name, value] : FNamed) {
    if (name == screen.name()) return rest * value;
  }
  const qsizetype index = QGuiApplication::screens().indexOf(&screen);
  for (const auto& [listed, value] : FListed) {
    if (listed == index) return rest * value;
  }
  return rest;
}
