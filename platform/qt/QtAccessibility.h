// How the window reads to screen readers (through AT-SPI on Linux): the
// roles Qt cannot know of this backend's own widgets, and the pictures a
// screen reader should pass over.
#pragma once

#include <QAccessible>

class QWidget;

// While it lives, widgets given a role below are read with it. The
// application holds one.
class TQtAccessibility {
 public:
  TQtAccessibility();
  ~TQtAccessibility();
  TQtAccessibility(const TQtAccessibility&) = delete;
  TQtAccessibility& operator=(const TQtAccessibility&) = delete;
};

// Reads widget as role; the children it shows are its child widgets less
// the decorative ones.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// A push button whose caption is only a sign ("+", "-") is read as what it
// does, in the user's language; any other is read by its caption.
void NameButton(QWidget* button, const QString& caption);

// What an image control is to a screen reader: the image on the window's
// client area is the window's drawing, named by what it shows; a picture
// among the controls (on a panel or in a group box) only decorates them,
// and is left out of its parent's children.
void DescribeImage(QWidget* image);
