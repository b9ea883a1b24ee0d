// The settings test's child mode: the same executable plays the program.
#pragma once

// widget_tests <flag> <home>: run as the program once, in that home.
inline constexpr const char* kSettingsChildFlag = "--settings-child";
int RunSettingsChild(const char* home);
