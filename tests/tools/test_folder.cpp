// A test's folder and its files, named in UTF-8.
#include "test_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "run_frames.h"
#include "tools/FileNames.h"

namespace fs = std::filesystem;

// A new name in this test process's own folder: nothing else can have it.
TTestFolder::TTestFolder() : Folder(PathFromUtf8(TempFileName(".dir"))) { fs::create_directory(Folder); }

TTestFolder::~TTestFolder() {
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

std::string TTestFolder::Name() const { return Utf8FromPath(Folder); }

std::string TTestFolder::operator/(const std::string& name) const { return Utf8FromPath(Folder / PathFromUtf8(name)); }

std::vector<std::string> TTestFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder)) names.push_back(Utf8FromPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(PathFromUtf8(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(PathFromUtf8(name), std::ios::binary) << bytes;
}

bool IsPng(const std::string& name) { return ReadFile(name).rfind("\x89PNG\r\n\x1a\n", 0) == 0; }
