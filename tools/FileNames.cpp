// UTF-8 names and paths, folders of names, and whether two names are one
// file: alike on every system, over what System.h asks of each.
#include "tools/FileNames.h"

#include "tools/System.h"

namespace fs = std::filesystem;

namespace {

// The file a name leads to, or, for one not made yet, its folder and the
// name in it as the system compares names.
struct TNamedFile {
  TFileIdentity Identity;
  fs::path::string_type Name;  // empty for a file that exists
  bool operator==(const TNamedFile&) const = default;
};

bool Identify(const fs::path& path, TNamedFile& file) {
  fs::path target;
  std::string ignored;
  if (!FollowLinks(path, target, ignored)) return false;
  bool missing = false;
  if (IdentifyFile(target, file.Identity, missing)) return true;
  if (!missing) return false;
  file.Name = ComparableName(target.filename());
  return IdentifyFile(FolderOf(target), file.Identity, missing);
}

}  // namespace

fs::path PathFromUtf8(const std::string& name) { return fs::path(std::u8string(name.begin(), name.end())); }

std::string Utf8FromPath(const fs::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

fs::path FolderOf(const fs::path& path) { return path.parent_path().empty() ? fs::path(".") : path.parent_path(); }

bool SameFile(const fs::path& one, const fs::path& other) {
  TNamedFile a;
  TNamedFile b;
  return Identify(one, a) && Identify(other, b) && a == b;
}

bool NamesOwnStream(const fs::path& path) {
  fs::path target;
  std::string ignored;
  return FollowLinks(path, target, ignored) && NamesOwnDescriptor(target);
}

bool StreamOnFile(std::FILE* stream, const fs::path& path) {
  TFileIdentity streamed;
  TNamedFile file;
  return IdentifyStream(stream, streamed) && Identify(path, file) && file.Name.empty() && file.Identity == streamed;
}
