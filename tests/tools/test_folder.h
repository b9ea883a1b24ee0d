// A folder of a test's own for the files it names, as UTF-8 text on every
// system.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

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
  // The folder's full name, as UTF-8.
  std::string Name() const;

 private:
  std::filesystem::path Folder;
};

std::string ReadFile(const std::string& name);
void WriteFile(const std::string& name, const std::string& bytes);
// Whether the file holds a PNG picture (by its signature).
bool IsPng(const std::string& name);
