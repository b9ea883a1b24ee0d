// What the widget tests share: a fresh main window per test, the way from a
// component to its Qt widget, and acting inside the modal loops of dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/qt/QtBackend.h"
#include "render/Frame.h"

// The main window as the program makes it, shown, with the speed back at
// its start value.
class WidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    SpeedDivisor = 180;
    Application->CreateForm(Form1);
    Form1->Show();
  }
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
  }
};

inline QWidget* WidgetOf(const TControl* control) {
  return static_cast<TQtControl*>(control->Handle())->Widget();
}
inline QWidget* WindowWidget() { return static_cast<TQtWindow&>(Form1->NativeWindow()).Widget(); }

// Clicks a control's widget in its middle, as the user would.
void Click(const TControl* control);
// Clicks a radio button on its indicator: its middle may lie beyond the
// label, where Qt does not take a click.
void ClickIndicator(QAbstractButton* radio);

// Runs action on the next top-level widget of class T to show up, from the
// event loop that shows it (a dialog's own modal loop); action must close
// it. Call before the click that opens it.
void WhenShownImpl(const QMetaObject& type, std::function<void(QWidget&)> action);
template <class T>
void WhenShown(std::function<void(T&)> action) {
  WhenShownImpl(T::staticMetaObject, [action](QWidget& widget) { action(static_cast<T&>(widget)); });
}

// Counts the main window's timer ticks, each of which still draws a frame.
class TTickCounter {
 public:
  TTickCounter();
  int Count = 0;
};

// Processes events until ticks have arrived (false if they did not within
// two seconds).
bool WaitForTicks(const TTickCounter& counter, int ticks);
