// The controls as Qt widgets.
#include "platform/qt/QtControls.h"

#include <algorithm>

#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <qdrawutil.h>

#include "platform/qt/QtAccessibility.h"
#include "platform/qt/QtScale.h"
#include "platform/qt/QtSupport.h"

namespace {

// A raised one-pixel bevel that hides what lies beneath it, with its caption
// centred. Screen readers read it as a pane holding controls, named by its
// caption if it has one, not as a second frame inside the window.
class TQtPanelWidget : public QFrame {
 public:
  explicit TQtPanelWidget(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    SetAccessibleRole(this, QAccessible::Pane);
  }
  QString Caption;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if (!Caption.isEmpty()) QPainter(this).drawText(contentsRect(), Qt::AlignCenter, Caption);
  }
};

// A frame whose top line runs through the middle of its caption, the
// caption set in a few pixels from the left edge. The layout places the
// items of a radio group below a line drawn there; styles that draw the line
// below the caption would cut through the first item. Screen readers read
// it as a group named by its caption, as Qt's own group box is read.
class TQtGroupBoxWidget : public QGroupBox {
 public:
  explicit TQtGroupBoxWidget(QWidget* parent) : QGroupBox(parent) { SetAccessibleRole(this, QAccessible::Grouping); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // An etched line: shadow, then light one pixel in.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    if (title().isEmpty()) return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
  }
};

// No button is a default button, the only kind Qt lets Return press: Return
// goes on to the window, which reports it.
class TQtPushButton : public QPushButton {
 public:
  explicit TQtPushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
  }
};

// An item of a radio group. The arrow keys go on to the window, which
// reports them; Qt's own would move the focus by geometry without wrapping.
class TQtRadioItem : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left:
      case Qt::Key_Down:
      case Qt::Key_Right: event->ignore(); return;
      default: QRadioButton::keyPressEvent(event);
    }
  }
};

// Shows the presented pixels at its top-left corner, each an exact m×m
// block of the display's pixels, whatever Qt's scale. Before any it paints nothing: its parent
// shows through.
class TQtImageWidget : public QWidget {
 public:
  explicit TQtImageWidget(QWidget* parent) : QWidget(parent) {
    // Drawn in its parent's area, never above another control: every
    // sibling (a panel, a button) stays above it, whatever the order of
    // creation, while images keep their own order among themselves.
    for (QObject* sibling : parent->children()) {
      auto* widget = qobject_cast<QWidget*>(sibling);
      if (widget != nullptr && widget != this && dynamic_cast<TQtImageWidget*>(widget) == nullptr) {
        stackUnder(widget);
        break;
      }
    }
    DescribeImage(this);
  }
  const TPixelBuffer* Pixels = nullptr;
  int Magnification = 1;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (Pixels == nullptr) return;
    // The buffer is the image: same layout as RGB32, wrapped, not copied.
    const QImage image(reinterpret_cast<const uchar*>(Pixels->Pixels.data()), Pixels->Width, Pixels->Height,
                       Pixels->Width * 4, QImage::Format_RGB32);
    // The area in Qt's units, from the same area in the buffer's pixels:
    // for each rectangle to repaint, only its part of the buffer.
    QPainter painter(this);
    for (const QRect& area : event->region()) {
      if (Magnification == 1) {
        DrawInBands(painter, image, area);
      } else {
        DrawMagnified(painter, image, area);
      }
    }
  }

 private:
  // The whole buffer pixels that cover the area, each drawn on its block of
  // m×m display pixels: in Qt's units a block may be a fraction, which the
  // painter maps back to whole display pixels. Without smoothing, Qt
  // repeats each pixel over its block.
  void DrawMagnified(QPainter& painter, const QImage& image, const QRect& area) const {
    const int m = Magnification;
    const QRect pixels = TQtScale::ToPixels(area);
    const QRect covering(QPoint(pixels.left() / m, pixels.top() / m), QPoint(pixels.right() / m, pixels.bottom() / m));
    const QRect source = covering & image.rect();
    if (source.isEmpty()) return;
    const qreal unit = m / TQtScale::Ratio();
    painter.drawImage(QRectF(source.left() * unit, source.top() * unit, source.width() * unit, source.height() * unit),
                      image, QRectF(source));
  }

  // Qt splits a copy of about a hundred rows or more over its pool of
  // painting threads, and waking them costs more than copying a frame's
  // changed area on one. Bands of 64 display rows stay on this thread.
  static void DrawInBands(QPainter& painter, const QImage& image, const QRect& area) {
    const int band = std::max(1, TQtScale::ToLogical(64));
    for (int top = area.top(); top <= area.bottom(); top += band) {
      const QRect part(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top));
      painter.drawImage(part, image, TQtScale::ToPixels(part));
    }
  }
};

QWidget* MakeWidget(TNativeKind kind, QWidget* parent, INativeEventSink& events) {
  switch (kind) {
    case TNativeKind::Panel: return new TQtPanelWidget(parent);
    case TNativeKind::GroupBox: return new TQtGroupBoxWidget(parent);
    case TNativeKind::Button: {
      auto* button = new TQtPushButton(parent);
      QObject::connect(button, &QPushButton::clicked, [&events] { events.NativeEvent(); });
      return button;
    }
    case TNativeKind::RadioButton: {
      auto* radio = new TQtRadioItem(parent);
      // clicked, not toggled: only the user's choice is reported, never the
      // core's own SetChecked calls.
      QObject::connect(radio, &QRadioButton::clicked, [&events] { events.NativeEvent(); });
      return radio;
    }
    case TNativeKind::Image: return new TQtImageWidget(parent);
  }
  return nullptr;
}

const char kControlProperty[] = "wirecube.control";

}  // namespace

TQtControl::TQtControl(TNativeKind kind, QWidget* parent, INativeEventSink& events)
    : FKind(kind), FWidget(MakeWidget(kind, parent, events)) {
  FWidget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  // Only buttons and radio buttons take the keyboard focus, and Tab stops
  // only where the core says.
  const bool focusable = kind == TNativeKind::Button || kind == TNativeKind::RadioButton;
  FWidget->setFocusPolicy(focusable ? Qt::ClickFocus : Qt::NoFocus);
  FWidget->show();
}

TQtControl* TQtControl::FromWidget(const QWidget* widget) {
  return widget != nullptr ? static_cast<TQtControl*>(widget->property(kControlProperty).value<void*>()) : nullptr;
}

// Qt's own Tab and Shift+Tab stop at the widgets with tab focus, and skip
// disabled ones.
void TQtControl::SetTabStop(bool tabStop) {
  if (FKind != TNativeKind::Button && FKind != TNativeKind::RadioButton) return;
  FWidget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

TQtControl::~TQtControl() { delete FWidget; }

void TQtControl::SetBounds(int left, int top, int width, int height) {
  FWidget->setGeometry(TQtScale::ToLogical(QRect(left, top, width, height)));
}

void TQtControl::SetText(const std::string& text) {
  switch (FKind) {
    case TNativeKind::Panel: {
      auto* panel = static_cast<TQtPanelWidget*>(FWidget);
      panel->Caption = QString::fromStdString(text);
      panel->setAccessibleName(panel->Caption);
      panel->update();
      break;
    }
    case TNativeKind::GroupBox:
      static_cast<QGroupBox*>(FWidget)->setTitle(LiteralText(text));
      FWidget->setAccessibleName(QString::fromStdString(text));
      break;
    case TNativeKind::Button:
      static_cast<QAbstractButton*>(FWidget)->setText(LiteralText(text));
      NameButton(FWidget, QString::fromStdString(text));
      break;
    case TNativeKind::RadioButton: static_cast<QAbstractButton*>(FWidget)->setText(LiteralText(text)); break;
    case TNativeKind::Image: break;
  }
}

void TQtControl::SetEnabled(bool enabled) { FWidget->setEnabled(enabled); }

void TQtControl::SetChecked(bool checked) {
  if (FKind != TNativeKind::RadioButton) return;
  auto* radio = static_cast<TQtRadioItem*>(FWidget);
  // Qt refuses to uncheck the checked button of an exclusive group; the
  // core clears a group's choice by unchecking every item.
  const bool exclusive = radio->autoExclusive();
  if (!checked) radio->setAutoExclusive(false);
  radio->setChecked(checked);
  radio->setAutoExclusive(exclusive);
}

void TQtControl::Present(const TPixelBuffer& pixels, const TRect& changed) {
  if (FKind != TNativeKind::Image) return;
  auto* image = static_cast<TQtImageWidget*>(FWidget);
  image->Pixels = &pixels;
  // A buffer that covers the control hides everything beneath it, so Qt
  // need not paint the parent there first.
  const int m = image->Magnification;
  const QSize size = TQtScale::ToPixels(image->size());
  image->setAttribute(Qt::WA_OpaquePaintEvent, pixels.Width * m >= size.width() && pixels.Height * m >= size.height());
  if (changed.Left < changed.Right && changed.Top < changed.Bottom) {
    const QRect pixelsChanged(QPoint(changed.Left * m, changed.Top * m),
                              QSize((changed.Right - changed.Left) * m, (changed.Bottom - changed.Top) * m));
    image->update(TQtScale::ToLogicalCovering(pixelsChanged));
  }
}

void TQtControl::SetMagnification(int magnification) {
  if (FKind == TNativeKind::Image) static_cast<TQtImageWidget*>(FWidget)->Magnification = magnification;
}
