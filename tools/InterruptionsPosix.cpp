// Interruptions on POSIX systems: the signal's handler removes the
// unfinished file, then lets the signal take its default action.
#include <signal.h>
#include <unistd.h>

#include "tools/Interruptions.h"

namespace {

constexpr int kInterruptions[] = {SIGTERM, SIGINT, SIGHUP};

const char* volatile Unfinished[kMostUnfinished] = {};
sigset_t HeldBefore;

sigset_t InterruptionSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kInterruptions) sigaddset(&set, signal);
  return set;
}

// The handler is reset to the default as it starts, and the signal raised
// again waits until it returns: it then ends the program as it would have.
extern "C" void OnInterruption(int signal) {
  for (const char* volatile& file : Unfinished) {
    if (file != nullptr) ::unlink(file);
  }
  ::raise(signal);
}

}  // namespace

void RemoveUnfinishedFilesOnInterruption() {
  struct sigaction action {};
  action.sa_handler = OnInterruption;
  action.sa_mask = InterruptionSet();
  action.sa_flags = SA_RESETHAND;
  for (const int signal : kInterruptions) ::sigaction(signal, &action, nullptr);
}

TInterruptionsHeld::TInterruptionsHeld() {
  const sigset_t set = InterruptionSet();
  ::pthread_sigmask(SIG_BLOCK, &set, &HeldBefore);
}

TInterruptionsHeld::~TInterruptionsHeld() { ::pthread_sigmask(SIG_SETMASK, &HeldBefore, nullptr); }

int MarkUnfinished(const std::filesystem::path& file) {
  for (int place = 0; place < kMostUnfinished; ++place) {
    if (Unfinished[place] == nullptr) {
      Unfinished[place] = file.c_str();
      return place;
    }
  }
  return -1;
}

void UnmarkUnfinished(int place) {
  if (place >= 0) Unfinished[place] = nullptr;
}
