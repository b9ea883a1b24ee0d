// The program's resource table.
#include "platform/core/Resources.h"

#include <map>

#include "platform/core/Exception.h"

namespace {

struct TResourceTable {
  std::map<std::string, std::string_view, std::less<>> Embedded;
  std::map<std::string, std::string, std::less<>> Overrides;
};

// A function-local table, so registrations from static objects in any
// translation unit find it constructed.
TResourceTable& Table() {
  static TResourceTable table;
  return table;
}

}  // namespace

TResourceRegistration::TResourceRegistration(std::string_view name, std::string_view bytes) {
  Table().Embedded.emplace(std::string(name), bytes);
}

std::string_view OptionalResourceBytes(std::string_view name) {
  const TResourceTable& table = Table();
  if (auto it = table.Overrides.find(name); it != table.Overrides.end()) return it->second;
  if (auto it = table.Embedded.find(name); it != table.Embedded.end()) return it->second;
  return {};
}

std::string_view ResourceBytes(std::string_view name) {
  const std::string_view bytes = OptionalResourceBytes(name);
  if (bytes.empty()) throw Exception("Resource " + std::string(name) + " not found");
  return bytes;
}

TResourceOverride::TResourceOverride(std::string name, std::string bytes) : Name(std::move(name)) {
  Table().Overrides[Name] = std::move(bytes);
}

TResourceOverride::~TResourceOverride() { Table().Overrides.erase(Name); }
