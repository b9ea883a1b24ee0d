// The frame driver's tests on POSIX systems: processes spawned with their
// standard error in a pipe, signals, and a limit on the size of files.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "frames_system.h"

extern char** environ;

namespace {

// The programs lie where the build puts them, named relative to this
// test's own executable.
std::string ProgramBesideTests(const char* relative) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / relative).string();
}

// A child process with its standard error in a pipe, and its standard
// output too where the test reads its trace. It starts with the
// signals that end a program at their default actions, whatever this
// process inherited (a background job ignores SIGINT).
struct TChild {
  pid_t Pid = -1;
  int ErrPipe = -1;
  bool Reaped = false;
  int WaitStatus = 0;

  TChild(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
         bool tracePiped = false) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (tracePiped) {
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    } else {
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGXFSZ}) sigaddset(&defaults, signal);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // A build for another processor runs its programs under the emulator
    // its tests run under.
    const std::string emulator = WIRECUBE_PROGRAM_EMULATOR;
    std::vector<char*> argv;
    if (!emulator.empty()) argv.push_back(const_cast<char*>(emulator.c_str()));
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&Pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeEnds[1]);
    ErrPipe = pipeEnds[0];
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
      Pid = -1;
    }
  }

  ~TChild() {
    if (Pid > 0 && !Reaped) {
      ::kill(Pid, SIGKILL);
      Wait();
    }
    if (ErrPipe >= 0) ::close(ErrPipe);
  }

  // Reads standard error into text until a whole line that starts with
  // prefix has come (true) or to its end (false; an empty prefix reads to
  // the end).
  bool ReadUntil(const std::string& prefix, std::string& text) {
    return ReadUntilLine(prefix, text, [this](std::string& more) {
      char block[4096];
      ssize_t got;
      while ((got = ::read(ErrPipe, block, sizeof block)) < 0 && errno == EINTR) {
      }
      if (got <= 0) return false;
      more.append(block, static_cast<size_t>(got));
      return true;
    });
  }

  void Wait() {
    while (::waitpid(Pid, &WaitStatus, 0) < 0 && errno == EINTR) {
    }
    Reaped = true;
  }
};

}  // namespace

const char* WhyNoProcesses() { return nullptr; }

TProcessRun RunFramesProgram(const std::vector<std::string>& arguments, const std::string& folder) {
  TChild child(ProgramBesideTests(WIRECUBE_FRAMES_PROGRAM), arguments, folder);
  TProcessRun run;
  if (child.Pid < 0) return run;
  child.ReadUntil("", run.Err);
  child.Wait();
  run.Status = WIFEXITED(child.WaitStatus) ? WEXITSTATUS(child.WaitStatus) : 128 + WTERMSIG(child.WaitStatus);
  return run;
}

std::vector<TInterruption> Interruptions() { return {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}}; }

struct TPlayingFrames::TProcess : TChild {
  using TChild::TChild;
  std::string Said;  // its trace and standard error so far
};

TPlayingFrames::TPlayingFrames(const std::vector<std::string>& arguments, const std::string& folder)
    : Process(std::make_unique<TProcess>(ProgramBesideTests(WIRECUBE_FRAMES_PROGRAM), arguments, folder, true)) {}

TPlayingFrames::~TPlayingFrames() = default;

::testing::AssertionResult TPlayingFrames::WaitUntilPlaying() {
  if (Process->Pid > 0 && Process->ReadUntil("frame 1", Process->Said)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "it ended before it played; it said: " << Process->Said;
}

void TPlayingFrames::Interrupt(const TInterruption& interruption) { ::kill(Process->Pid, interruption.Code); }

::testing::AssertionResult TPlayingFrames::EndedBy(const TInterruption& interruption) {
  std::string rest;
  Process->ReadUntil("", rest);
  Process->Wait();
  const int status = Process->WaitStatus;
  if (WIFSIGNALED(status) && WTERMSIG(status) == interruption.Code) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << (WIFSIGNALED(status) ? "ended by signal " : "exited with status ")
                                       << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status))
                                       << "; it said: " << Process->Said.substr(0, 300) << rest.substr(0, 300);
}

std::FILE* PipeWithoutReader() {
  int ends[2];
  if (::pipe(ends) != 0) return nullptr;
  ::close(ends[0]);
  // Writing would end this process, as it would end the program had it not
  // ignored the signal itself.
  ::signal(SIGPIPE, SIG_IGN);
  return ::fdopen(ends[1], "wb");
}

std::string SystemTempFolder() { return ::testing::TempDir(); }

bool ReplacesOpenFiles() { return true; }

const char* NameTooLong() { return "File name too long"; }

const char* WhyNoUmask() { return nullptr; }

// Room for the frame records of a short script, not for the picture after
// them; and the signal the limit sends ignored, as the program ignores it.
struct TPartWayFailure::TState {
  rlimit Limit{};
  void (*Handler)(int) = SIG_DFL;
};

TPartWayFailure::TPartWayFailure(const std::string&) : State(std::make_unique<TState>()) {
  ::getrlimit(RLIMIT_FSIZE, &State->Limit);
  State->Handler = ::signal(SIGXFSZ, SIG_IGN);
  const rlimit small{4096, State->Limit.rlim_max};
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ADD_FAILURE() << "cannot limit the size of files";
}

TPartWayFailure::~TPartWayFailure() {
  ::setrlimit(RLIMIT_FSIZE, &State->Limit);
  ::signal(SIGXFSZ, State->Handler);
}

const char* TPartWayFailure::Reason() { return "File too large"; }
