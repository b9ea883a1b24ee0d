// The frame driver's tests on Windows: processes created with their
// standard error in a pipe, Ctrl+C sent to a console of their own, and a
// file held open by another program.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <string>

#include "frames_system.h"
#include "platform/core/WideText.h"

namespace {

// The programs lie where the build puts them, named relative to this
// test's own executable.
std::wstring ProgramBesideTests(const char* relative) {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  path.erase(path.find_last_of(L"\\/") + 1);
  for (wchar_t c : WideFromUtf8(relative)) path += c == L'/' ? L'\\' : c;
  return path;
}

// One argument as the C runtime's and CommandLineToArgvW's parsing reads
// it back: quoted where needed, backslashes doubled only before a quote.
std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring out = L"\"";
  for (size_t i = 0;; ++i) {
    size_t backslashes = 0;
    for (; i < argument.size() && argument[i] == L'\\'; ++i) ++backslashes;
    if (i == argument.size()) {
      out.append(backslashes * 2, L'\\');
      break;
    }
    out.append(argument[i] == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    out += argument[i];
  }
  return out + L"\"";
}

// A child process with its standard error in a pipe, and its standard
// output too where the test reads its trace; with a console of its own
// where a test will interrupt it, since console events go to a console.
struct TChild {
  PROCESS_INFORMATION Info{};
  HANDLE ErrPipe = nullptr;
  bool Ended = false;

  TChild(const std::wstring& program, const std::vector<std::string>& arguments, const std::string& folder,
         DWORD flags, bool tracePiped = false) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE errWrite = nullptr;
    if (!CreatePipe(&ErrPipe, &errWrite, &inherited, 0)) return;
    SetHandleInformation(ErrPipe, HANDLE_FLAG_INHERIT, 0);
    HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                 OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = tracePiped ? errWrite : nothing;
    startup.hStdError = errWrite;
    std::wstring commandLine = QuotedArgument(program);
    for (const std::string& argument : arguments) commandLine += L" " + QuotedArgument(WideFromUtf8(argument));
    const std::wstring directory = WideFromUtf8(folder);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags | CREATE_UNICODE_ENVIRONMENT,
                        nullptr, directory.c_str(), &startup, &Info)) {
      ADD_FAILURE() << "cannot start the program: error " << GetLastError();
      Info.hProcess = nullptr;
    }
    CloseHandle(errWrite);
    CloseHandle(nothing);
  }

  ~TChild() {
    if (Info.hProcess != nullptr) {
      if (!Ended) TerminateProcess(Info.hProcess, 1);
      WaitForSingleObject(Info.hProcess, INFINITE);
      CloseHandle(Info.hProcess);
      CloseHandle(Info.hThread);
    }
    if (ErrPipe != nullptr) CloseHandle(ErrPipe);
  }

  // Reads standard error into text until a whole line that starts with
  // prefix has come (true) or to its end (false; an empty prefix reads to
  // the end).
  bool ReadUntil(const std::string& prefix, std::string& text) {
    return ReadUntilLine(prefix, text, [this](std::string& more) {
      char block[4096];
      DWORD got = 0;
      if (!ReadFile(ErrPipe, block, sizeof block, &got, nullptr) || got == 0) return false;
      more.append(block, got);
      return true;
    });
  }

  DWORD Wait() {
    WaitForSingleObject(Info.hProcess, INFINITE);
    Ended = true;
    DWORD code = 0;
    GetExitCodeProcess(Info.hProcess, &code);
    return code;
  }
};

// The console events a test sends reach every process on that console,
// this one included while it is attached: here they end nothing.
BOOL WINAPI IgnoreConsoleEvent(DWORD) { return TRUE; }

}  // namespace

const char* WhyNoProcesses() { return nullptr; }

TProcessRun RunFramesProgram(const std::vector<std::string>& arguments, const std::string& folder) {
  TChild child(ProgramBesideTests(WIRECUBE_FRAMES_PROGRAM), arguments, folder, 0);
  TProcessRun run;
  if (child.Info.hProcess == nullptr) return run;
  child.ReadUntil("", run.Err);
  run.Status = static_cast<int>(child.Wait());
  return run;
}

// Ctrl+Break reaches only a process group, which Wine does not give
// console events to; Ctrl+C reaches the whole console.
std::vector<TInterruption> Interruptions() { return {{"CtrlC", CTRL_C_EVENT}}; }

struct TPlayingFrames::TProcess : TChild {
  using TChild::TChild;
  std::string Said;  // its trace and standard error so far
};

TPlayingFrames::TPlayingFrames(const std::vector<std::string>& arguments, const std::string& folder)
    : Process(std::make_unique<TProcess>(ProgramBesideTests(WIRECUBE_FRAMES_PROGRAM), arguments, folder,
                                         CREATE_NEW_CONSOLE, true)) {}

TPlayingFrames::~TPlayingFrames() = default;

::testing::AssertionResult TPlayingFrames::WaitUntilPlaying() {
  if (Process->Info.hProcess != nullptr && Process->ReadUntil("frame 1", Process->Said)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "it ended before it played; it said: " << Process->Said;
}

void TPlayingFrames::Interrupt(const TInterruption& interruption) {
  SetConsoleCtrlHandler(IgnoreConsoleEvent, TRUE);
  FreeConsole();
  if (!AttachConsole(Process->Info.dwProcessId)) ADD_FAILURE() << "cannot attach to its console: " << GetLastError();
  if (!GenerateConsoleCtrlEvent(static_cast<DWORD>(interruption.Code), 0)) {
    ADD_FAILURE() << "cannot send " << interruption.Name << ": error " << GetLastError();
  }
  FreeConsole();
}

::testing::AssertionResult TPlayingFrames::EndedBy(const TInterruption& interruption) {
  std::string rest;
  Process->ReadUntil("", rest);
  const DWORD code = Process->Wait();
  // What Windows gives a program that Ctrl+C ends.
  if (code == STATUS_CONTROL_C_EXIT) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << interruption.Name << " ended it with status 0x" << std::hex << code
                                       << "; it said: " << Process->Said.substr(0, 300) << rest.substr(0, 300);
}

std::FILE* PipeWithoutReader() {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  if (!CreatePipe(&read, &write, nullptr, 0)) return nullptr;
  CloseHandle(read);
  return _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(write), _O_WRONLY | _O_BINARY), "wb");
}

std::string SystemTempFolder() { return ::testing::TempDir(); }

bool ReplacesOpenFiles() { return false; }

// Windows says it in its own words, which SaysFailure takes as they are.
const char* NameTooLong() { return ""; }

const char* WhyNoUmask() { return "Windows gives new files no mode from a mask"; }

// Another program reads the file and lets others read and write it, but not
// remove or replace it: the new contents are written beside it, and
// replacing it then fails.
struct TPartWayFailure::TState {
  HANDLE File = INVALID_HANDLE_VALUE;
};

TPartWayFailure::TPartWayFailure(const std::string& target) : State(std::make_unique<TState>()) {
  State->File = CreateFileW(WideFromUtf8(target).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (State->File == INVALID_HANDLE_VALUE) ADD_FAILURE() << "cannot hold " << target << " open: " << GetLastError();
}

TPartWayFailure::~TPartWayFailure() {
  if (State->File != INVALID_HANDLE_VALUE) CloseHandle(State->File);
}

const char* TPartWayFailure::Reason() { return ""; }
