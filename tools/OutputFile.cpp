// Output files, alike on every system: what is at the name is looked at
// once, a file there is replaced only by complete new contents made beside
// it, and whatever fails or interrupts the writing leaves what was there.
#include "tools/OutputFile.h"

#include <cstdio>
#include <random>

#include "tools/FileNames.h"
#include "tools/System.h"

namespace fs = std::filesystem;

namespace {

// Names tried for the new contents before giving up.
constexpr int kAttempts = 100;

// Not a regular file, or a standard stream of this process: nothing to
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

// Gives a file the place it takes among those an interruption removes; -1
// if none is free. Only while interruptions are held.
int MarkUnfinished(const fs::path& file) {
  for (int place = 0; place < kMostUnfinished; ++place) {
    if (UnfinishedFiles[place] == nullptr) {
      UnfinishedFiles[place] = file.c_str();
      return place;
    }
  }
  return -1;
}

void UnmarkUnfinished(int place) {
  if (place >= 0) UnfinishedFiles[place] = nullptr;
}

// The letters a temporary name is made of: safe in every file system's names.
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// A file made for the new contents alone, never one that exists nor one a
// link leads to, as mkstemp makes one: a short name of its own in the
// target's folder (.wirecube-XXXXXX), so that no name is ever too long for
// it. It is marked unfinished as it is made.
bool CreateBeside(const fs::path& target, fs::path& name, TFileHandle& file, int& place, std::string& error) {
  std::random_device random;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string own = ".wirecube-";
    for (int letter = 0; letter < 6; ++letter) own += kLetters[random() % (sizeof kLetters - 1)];
    name = FolderOf(target) / own;
    const TInterruptionsHeld held;
    const TCreated created = CreateExclusive(name, file, error);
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
  if (!FollowLinks(PathFromUtf8(path), Target, error) || !OpenTarget(Target, Found, error)) {
    return false;
  }
  switch (Found.Kind) {
    case TTargetKind::Directory: error = "it is a directory"; return false;
    case TTargetKind::InPlace: return true;
    case TTargetKind::File:
    case TTargetKind::Missing: break;
  }
  // The file is private until it takes its mode: the old file's, or what
  // the system gives new files.
  if (Found.Kind == TTargetKind::Missing) Found.Mode = NewFileMode();
  if (CreateBeside(Target, Part, File, Slot, error)) return true;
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
  bool done = Flush(error) && CopyMode(File, Found.Mode, error) && FlushToDisk(File, error);
  if (File == kNoFile) return false;
  std::string closing;
  if (!CloseFile(File, closing) && done) {
    done = false;
    error = closing;
  }
  File = kNoFile;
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
