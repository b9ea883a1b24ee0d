// Writing a file the user named, without ever harming what was there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/System.h"

// A file the user named (UTF-8), opened before anything is made for it so
// that one that cannot be written is refused at once. A regular file, or
// one a symbolic link leads to (made there if the link leads to no file
// yet), is replaced only once the new contents are complete and on disk:
// they are written as they come to a file created for them alone beside
// it, given the old file's mode, and renamed over it. A file the user may
// not write is refused, as writing it in place would be. A failure, an
// interruption, or an output dropped unfinished removes nothing but that
// unfinished file. Anything else at the name (a device, a pipe) is
// written in place and never removed; so is a name for a standard stream
// of this process (/dev/stdout), through that stream's descriptor, after
// what the program's streams hold. Each step that fails returns false with
// a message, and the output takes nothing more.
class TOutputFile {
 public:
  TOutputFile() = default;
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  bool Open(const std::string& path, std::string& error);
  bool Write(std::string_view bytes, std::string& error);
  // Puts the whole in the place of what was there.
  bool Finish(std::string& error);

 private:
  bool Flush(std::string& error);
  void Drop();

  std::filesystem::path Target;
  std::filesystem::path Part;  // the unfinished file, while there is one
  TTarget Found;
  TFileHandle File = kNoFile;
  // What has not reached the file yet; for a target written in place, all
  // of it, since it goes out only after the program's streams.
  std::string Pending;
  int Slot = -1;
};
