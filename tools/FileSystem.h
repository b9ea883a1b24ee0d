// What the frame driver asks of the system's files, one source file a
// system: the steps that the output-file policy (OutputFile.cpp) and the
// checks on names (FileNames.cpp) are made of. Each one that fails says the
// system's reason, in the system's own words.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A file open for writing: a descriptor or a handle.
using TFileHandle = std::intptr_t;
constexpr TFileHandle kNoFile = -1;

// What a file that replaces another keeps of it: on POSIX systems its
// permission bits, so that a private file stays private; on Windows its
// attributes.
struct TFileMode {
  std::uint32_t Bits = 0;
};

// What is found at a name that is about to be written.
enum class TTargetKind {
  Missing,    // nothing yet
  Directory,  // never written
  File,       // a regular file, to be replaced whole
  InPlace,    // anything but a regular file, or a standard stream of this process
};

struct TTarget {
  TTargetKind Kind = TTargetKind::Missing;
  TFileMode Mode;                // of a File
  TFileHandle Handle = kNoFile;  // of an InPlace target, open for writing
  bool Borrowed = false;         // the handle is one this process had open
};

// Looks at target (its links followed already) and opens it as writing it
// in place would, so that a file the user may not write is refused as
// such. Only an InPlace target is left open.
bool OpenTarget(const std::filesystem::path& target, TTarget& found, std::string& error);

enum class TCreated { Made, Taken, Failed };

// Makes a file for writing under name, only where nothing is: not even a
// link (Taken, with the system's reason). It is its owner's alone until
// CopyMode gives it its mode.
TCreated CreateExclusive(const std::filesystem::path& name, TFileHandle& file, std::string& error);

bool WriteAll(TFileHandle file, std::string_view bytes, std::string& error);
// What the system gives a new file (on POSIX systems, what the umask leaves).
TFileMode NewFileMode();
// Gives an open file what it keeps of the file it will replace.
bool CopyMode(TFileHandle file, const TFileMode& mode, std::string& error);
// Returns once the contents are on the disk.
bool FlushToDisk(TFileHandle file, std::string& error);
bool CloseFile(TFileHandle file, std::string& error);
// Puts from in the place of to, in one step.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
// Removes a file CreateExclusive made, whatever mode it has been given.
void RemoveFile(const std::filesystem::path& name);
// Makes a rename in folder last (on Windows the move itself writes through).
void SyncFolder(const std::filesystem::path& folder);

// A file as the system tells files apart, by whatever name it is reached:
// its volume and its index there. Where the system will not tell the volume
// (Wine, of a standard stream a Linux shell gave it), the time of the last
// write and the size, to the system's finest, stand in for it.
struct TFileIdentity {
  std::uint64_t Volume = 0;
  std::uint64_t Index = 0;
  bool VolumeKnown = true;
  std::int64_t Written = 0;
  std::uint64_t Size = 0;

  bool operator==(const TFileIdentity& other) const {
    if (Index != other.Index) return false;
    if (VolumeKnown && other.VolumeKnown) return Volume == other.Volume;
    return Written == other.Written && Size == other.Size;
  }
};

// The file or folder path names, through links; false if it cannot be
// told, and then missing says whether nothing is there.
bool IdentifyFile(const std::filesystem::path& path, TFileIdentity& identity, bool& missing);

// Whether a name (its links followed) stands for one of this process's
// standard streams (/dev/stdout, /dev/fd/1), which are written in place
// through the stream's descriptor.
bool NamesOwnDescriptor(const std::filesystem::path& target);

// A name in a folder as the system compares names (Windows ignores case).
std::filesystem::path::string_type ComparableName(const std::filesystem::path& name);
