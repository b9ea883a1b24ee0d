// A test's folder and its files, named in UTF-8.
#include "test_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "run_frames.h"

namespace fs = std::filesystem;

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

TTestFolder::TTestFolder() : Folder(PathOf(TempFileName(".dir"))) {
  fs::remove_all(Folder);
  fs::create_directories(Folder);
}

TTestFolder::~TTestFolder() {
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

std::string TTestFolder::operator/(const std::string& name) const { return Utf8(Folder / PathOf(name)); }

std::vector<std::string> TTestFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder)) names.push_back(Utf8(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(PathOf(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(PathOf(name), std::ios::binary) << bytes;
}
