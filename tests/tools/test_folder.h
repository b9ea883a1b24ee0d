// A folder of a test's own for the files it names, and file names as UTF-8
// text on every system.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The path a UTF-8 name stands for, and back; on Windows a narrow string
// would go through the ANSI code page.
std::filesystem::path PathOf(const std::string& utf8);
std::string Utf8(const std::filesystem::path& path);

// Made empty for the test and removed with everything in it.
class TTestFolder {
 public:
  TTestFolder();
  ~TTestFolder();
  TTestFolder(const TTestFolder&) = delete;
  TTestFolder& operator=(const TTestFolder&) = delete;

  // The full name of an entry of the folder, as UTF-8.
  std::string operator/(const std::string& name) const;
  // What the folder holds, sorted.
  std::vector<std::string> Names() const;
  const std::filesystem::path& Path() const { return Folder; }

 private:
  std::filesystem::path Folder;
};

std::string ReadFile(const std::string& name);
void WriteFile(const std::string& name, const std::string& bytes);
