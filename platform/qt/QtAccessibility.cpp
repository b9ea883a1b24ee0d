// The roles and names of the window's widgets as screen readers get them.
#include "platform/qt/QtAccessibility.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QVariant>
#include <QWidget>

namespace {

const char kRoleProperty[] = "wirecubeAccessibleRole";
const char kDecorativeProperty[] = "wirecubeDecorative";

bool IsDecorative(const QAccessibleInterface* accessible) {
  return accessible->object() != nullptr && accessible->object()->property(kDecorativeProperty).toBool();
}

// A widget read with the role it was given. Its children are Qt's, less
// the decorative ones, so every question about them (how many, which, at
// which index, at which point) leaves those out alike.
class TQtAccessibleWidget : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child != nullptr && !IsDecorative(child)) children.append(child);
    }
    return children;
  }
};

// Asked by Qt for each class of an object, most derived first; our widget
// classes have no meta-object of their own, so it goes by the role they
// were given.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  return role.isValid() ? new TQtAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt())) : nullptr;
}

}  // namespace

// Qt asks the factories installed last first, so this one comes before
// Qt's own, which the QApplication installed.
TQtAccessibility::TQtAccessibility() { QAccessible::installFactory(AccessibleFor); }

TQtAccessibility::~TQtAccessibility() { QAccessible::removeFactory(AccessibleFor); }

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  widget->setProperty(kRoleProperty, static_cast<int>(role));
  // Qt makes and keeps a child widget's reading as soon as it has a parent,
  // which is before its own constructor can give it a role: that reading
  // goes, and the next question gets one with the role.
  if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(widget); kept && kept->role() != role) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
  }
}

void NameButton(QWidget* button, const QString& caption) {
  const bool russian = QLocale().language() == QLocale::Russian;
  if (caption == QStringLiteral("+")) {
    button->setAccessibleName(russian ? QStringLiteral("Быстрее") : QStringLiteral("Faster"));
  } else if (caption == QStringLiteral("-")) {
    button->setAccessibleName(russian ? QStringLiteral("Медленнее") : QStringLiteral("Slower"));
  } else {
    button->setAccessibleName(QString());
  }
}

void DescribeImage(QWidget* image) {
  const QWidget* parent = image->parentWidget();
  if (parent != nullptr && parent->isWindow()) {
    SetAccessibleRole(image, QAccessible::Graphic);
    image->setAccessibleName(QStringLiteral("Wireframe cube"));
    image->setAccessibleDescription(
        QStringLiteral("A wireframe cube with one face lettered, turning before a coloured background once started"));
  } else {
    image->setProperty(kDecorativeProperty, true);
  }
}
