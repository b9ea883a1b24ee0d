// Output files, alike on every system: what is at the name is looked at
// once, a file there is replaced only by complete new contents made beside
// it, and whatever fails or interrupts the writing leaves what was there.
#include "tools/OutputFile.h"

#include <cstdio>
#include <random>

#include "tools/FileNames.h"
#include "tools/FileSystem.h"
#include "tools/Interruptions.h"
#include "tools/ProcessFiles.h"
#include "tools/ReplaceHook.h"

namespace fs = std::filesystem;

namespace {

// Names tried for the new contents before giving up.
constexpr int kAttempts = 100;

// A device, a pipe, a socket or a descriptor of this process: nothing to
// replace. What the program's own streams hold goes out first, since the
// target may be one of them.
bool WriteInPlace(const TTarget& target, std::string_view bytes, std::string& error) {
  std::fflush(nullptr);
  bool written = WriteAll(target.Handle, bytes, error);
  std::string closing;
  if (!target.Borrowed && !CloseFile(target.Handle, closing) && written) {
    error = closing;
    written = false;
  }
  return written;
}

// NAME plus suffix beside the target; NAME cut short, a character at a
// time, where the whole would be longer than the folder takes a name.
fs::path UnfinishedName(const fs::path& target, const std::string& suffix) {
  std::string name = Utf8FromPath(target.filename());
  std::string ignored;
  for (;;) {
    const fs::path candidate = target.parent_path() / PathFromUtf8(name + suffix);
    if (name.empty() || NameFits(candidate, ignored)) return candidate;
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    if (!name.empty()) name.pop_back();
  }
}

// A file made for the new contents alone, never one that exists nor one a
// link leads to: first as NAME.part-ID, which no other process running
// uses, then, if an old one is in the way, under random names. It is
// marked unfinished as it is made.
bool CreateBeside(const fs::path& target, bool isPrivate, fs::path& name, TFileHandle& file, int& place,
                  std::string& error) {
  std::random_device random;
  const std::string own = ".part-" + OwnProcessId();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = UnfinishedName(target, attempt == 0 ? own : own + "-" + std::to_string(random() % 1000000));
    const TInterruptionsHeld held;
    const TCreated created = CreateExclusive(name, isPrivate, file, error);
    if (created == TCreated::Made) place = MarkUnfinished(name);
    if (created != TCreated::Taken) return created == TCreated::Made;
  }
  return false;
}

// What is written to a file being made goes out in pieces this large.
constexpr size_t kPieceSize = 1 << 16;

}  // namespace

TOutputFile::~TOutputFile() { Drop(); }

// An output dropped unfinished: the file made for it goes, and a target
// written in place is let go.
void TOutputFile::Drop() {
  Pending.clear();
  if (File == kNoFile && Part.empty()) {
    if (Found.Kind == TTargetKind::InPlace && !Found.Borrowed && Found.Handle != kNoFile) {
      std::string ignored;
      CloseFile(Found.Handle, ignored);
    }
    Found = TTarget{};
    return;
  }
  if (File != kNoFile) {
    std::string ignored;
    CloseFile(File, ignored);
    File = kNoFile;
  }
  const TInterruptionsHeld held;
  RemoveFile(Part);
  UnmarkUnfinished(Slot);
  Slot = -1;
  Part.clear();
}

bool TOutputFile::Open(const std::string& path, std::string& error) {
  if (!FollowLinks(PathFromUtf8(path), Target, error) || !NameFits(Target, error) ||
      !OpenTarget(Target, Found, error)) {
    return false;
  }
  switch (Found.Kind) {
    case TTargetKind::Directory: error = "it is a directory"; return false;
    case TTargetKind::InPlace: return true;
    case TTargetKind::File:
    case TTargetKind::Missing: break;
  }
  // A file that replaces another is private until it takes the other's
  // mode; a new one gets what the system gives new files.
  if (CreateBeside(Target, Found.Kind == TTargetKind::File, Part, File, Slot, error)) return true;
  Part.clear();
  return false;
}

bool TOutputFile::Flush(std::string& error) {
  if (Pending.empty()) return true;
  const bool written = WriteAll(File, Pending, error);
  Pending.clear();
  if (!written) Drop();
  return written;
}

bool TOutputFile::Write(std::string_view bytes, std::string& error) {
  if (File == kNoFile && Found.Kind != TTargetKind::InPlace) {
    error = "the file is not open";
    return false;
  }
  Pending.append(bytes);
  return Found.Kind == TTargetKind::InPlace || Pending.size() < kPieceSize || Flush(error);
}

bool TOutputFile::Finish(std::string& error) {
  if (Found.Kind == TTargetKind::InPlace) {
    const bool written = WriteInPlace(Found, Pending, error);
    Pending.clear();
    Found = TTarget{};
    return written;
  }
  if (File == kNoFile) {
    error = "the file is not open";
    return false;
  }
  bool done = Flush(error) && (Found.Kind != TTargetKind::File || CopyMode(File, Found.Mode, error)) &&
              FlushToDisk(File, error);
  if (File == kNoFile) return false;
  std::string closing;
  if (!CloseFile(File, closing) && done) {
    done = false;
    error = closing;
  }
  File = kNoFile;
  if (done) AboutToReplace(Utf8FromPath(Part));
  {
    const TInterruptionsHeld held;
    done = done && RenameOver(Part, Target, error);
    if (!done) RemoveFile(Part);
    UnmarkUnfinished(Slot);
    Slot = -1;
    Part.clear();
  }
  if (done) SyncFolder(FolderOf(Target));
  return done;
}
