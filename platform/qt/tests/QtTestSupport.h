// What the Qt backend's tests share: the test run's environment, the way from
// a component to its Qt widget, clicks, and acting inside the modal loops of
// dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "platform/core/Control.h"

// The user's Qt settings as another Qt program may have left them: custom
// colours in the colour dialog's own keys.
inline constexpr const char* kSeededSettings =
    "[Qt]\n"
    "customColors\\0=4278190335\n"
    "customColors\\1=4294901760\n"
    "customColors\\15=4278255360\n";

// Makes home with .config/QtProject.conf seeded as above; returns home.
std::filesystem::path MakeHome(const std::filesystem::path& home);
// Points HOME and Qt's runtime directory there; must come before Qt starts.
void UseHome(const std::filesystem::path& home);

// Qt on its offscreen platform for the whole test run, in a home of the
// run's own: the platform's start-up before the first test and its exit
// processing after the last, as the program's own start does.
void AddQtTestEnvironment();

QWidget* WidgetOf(const TControl* control);
QWidget* WindowWidget();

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
