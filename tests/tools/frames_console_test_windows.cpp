// wirecube-frames on a Windows console: what it says shows as written,
// Cyrillic included, where the console's code page would garble its UTF-8
// bytes. (Redirected, it writes those bytes: frames_file_names_test.cpp.)
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <gtest/gtest.h>

#include <string>

#include "run_frames.h"

namespace {

// A console of this process's own, its screen read back as characters.
class TConsole {
 public:
  TConsole() {
    FreeConsole();
    if (!AllocConsole()) return;
    Screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (Screen == INVALID_HANDLE_VALUE || !GetConsoleMode(Screen, &mode)) return;
    Stream = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(Screen), _O_WRONLY | _O_BINARY), "wb");
  }
  ~TConsole() {
    if (Stream != nullptr) std::fclose(Stream);
    FreeConsole();
  }
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  std::FILE* Stream = nullptr;

  std::wstring Line(SHORT row) const {
    std::wstring text(120, L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(Screen, text.data(), static_cast<DWORD>(text.size()), COORD{0, row}, &read);
    text.resize(read);
    return text.erase(text.find_last_not_of(L' ') + 1);
  }

 private:
  HANDLE Screen = INVALID_HANDLE_VALUE;
};

TEST(FramesConsole, CyrillicShowsAsWritten) {
  const TConsole console;
  // Wine makes a console only where there is a display.
  if (console.Stream == nullptr) GTEST_SKIP() << "no console can be made here";
  const TFramesRun run = RunFramesWritingTo(nullptr, console.Stream, {"--script", "axis Ж"});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(console.Line(0), L"wirecube-frames: action 1 (\"axis Ж\"): expected X, Y, Z, ZYX or 0 to 3");
}

}  // namespace
