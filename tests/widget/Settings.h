// The tests' home directories and the settings test's child mode.
#pragma once

#include <filesystem>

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

// widget_tests <flag> <home>: run as the program once, in that home.
inline constexpr const char* kSettingsChildFlag = "--settings-child";
int RunSettingsChild(const char* home);
