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
bool CreateBeside(const fs::path& target, bool isPrivate, fs::path& name, TFileHandle& file, std::string& error) {
  std::random_device random;
  const std::string own = ".part-" + OwnProcessId();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = UnfinishedName(target, attempt == 0 ? own : own + "-" + std::to_string(random() % 1000000));
    const TInterruptionsHeld held;
    const TCreated created = CreateExclusive(name, isPrivate, file, error);
    if (created == TCreated::Made) MarkUnfinished(&name);
    if (created != TCreated::Taken) return created == TCreated::Made;
  }
  return false;
}

}  // namespace

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
  fs::path target;
  TTarget found;
  if (!FollowLinks(PathFromUtf8(path), target, error) || !NameFits(target, error) ||
      !OpenTarget(target, found, error)) {
    return false;
  }
  switch (found.Kind) {
    case TTargetKind::Directory: error = "it is a directory"; return false;
    case TTargetKind::InPlace: return WriteInPlace(found, bytes, error);
    case TTargetKind::File:
    case TTargetKind::Missing: break;
  }

  // A file that replaces another is private until it takes the other's
  // mode; a new one gets what the system gives new files.
  const bool replacing = found.Kind == TTargetKind::File;
  fs::path part;
  TFileHandle file = kNoFile;
  if (!CreateBeside(target, replacing, part, file, error)) return false;
  bool done = WriteAll(file, bytes, error) && (!replacing || CopyMode(file, found.Mode, error)) &&
              FlushToDisk(file, error);
  std::string closing;
  if (!CloseFile(file, closing) && done) {
    done = false;
    error = closing;
  }
  if (done) AboutToReplace(Utf8FromPath(part));
  {
    const TInterruptionsHeld held;
    done = done && RenameOver(part, target, error);
    if (!done) RemoveFile(part);
    MarkUnfinished(nullptr);
  }
  if (done) SyncFolder(FolderOf(target));
  return done;
}
