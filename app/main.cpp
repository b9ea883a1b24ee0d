// The C entry of the program on systems whose programs start at main.
#include "app/WinMain.h"

// Command-line arguments are ignored.
int main() { return WinMain(nullptr, nullptr, nullptr, 0); }
