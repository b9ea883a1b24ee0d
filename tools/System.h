// What the frame driver asks of the system where systems really differ:
// its arguments, its standard streams, ending it from outside, and files.
// One source file a system: SystemPosix.cpp (Linux, and WebAssembly under
// node, through Emscripten's POSIX layer) and SystemWindows.cpp. Each step
// that fails says the system's reason, in the system's own words. The
// output-file policy (OutputFile.cpp) and the checks on names
// (FileNames.cpp) are made of these steps.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// --- The process

// The arguments after the program's name, as UTF-8, from main's own (which
// on Windows have been through the ANSI code page).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Once, before anything is read or written: the standard streams carry
// bytes as they are (no CRLF on Windows), and a reader that stops reading
// or a file that may grow no larger is a write that fails, not the end of
// the program.
void PrepareStandardStreams();

// Writes UTF-8 text and flushes it: as its bytes, except to a Windows
// console, which is given the characters themselves so that Cyrillic
// shows. False if it cannot be written; WriteFailure() then says why.
bool WriteText(std::FILE* stream, std::string_view text);
std::string WriteFailure();

// --- Ending it from outside

// What ends the program from outside (SIGTERM, SIGINT or SIGHUP on POSIX
// systems; Ctrl+C, Ctrl+Break or the console closed on Windows) removes
// the unfinished output files, and the program then ends as the
// interruption would have ended it. Once, at start.
void RemoveUnfinishedFilesOnInterruption();

// Interruptions wait while one of these lives: around making a file and
// marking it unfinished, and around its replacing the old file and its
// unmarking, so that no interruption leaves the file behind or removes it
// once it is complete. Not nested.
class TInterruptionsHeld {
 public:
  TInterruptionsHeld();
  ~TInterruptionsHeld();
  TInterruptionsHeld(const TInterruptionsHeld&) = delete;
  TInterruptionsHeld& operator=(const TInterruptionsHeld&) = delete;
};

// The files an interruption removes (the picture's and the animation's at
// most), as the system names them; null where there is none. Changed only
// while interruptions are held.
constexpr int kMostUnfinished = 2;
extern const std::filesystem::path::value_type* volatile UnfinishedFiles[kMostUnfinished];

// --- Files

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
  bool Borrowed = false;         // the handle is a standard stream's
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
// The regular file on disk that stream reads or writes; false for anything
// else (a terminal, a pipe) or where it cannot be told.
bool IdentifyStream(std::FILE* stream, TFileIdentity& identity);

// Whether a name (its links followed) stands for one of this process's
// standard streams (/dev/stdout, /dev/fd/1), which are written in place
// through the stream's descriptor.
bool NamesOwnDescriptor(const std::filesystem::path& target);

// A name in a folder as the system compares names (Windows ignores case).
std::filesystem::path::string_type ComparableName(const std::filesystem::path& name);
