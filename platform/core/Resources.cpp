// The program's resources: overrides, the backend's, and the generated table.
#include "platform/core/Resources.h"

#include <map>

#include "platform/core/Application.h"
#include "platform/core/Exception.h"

namespace {

// Function-local tables, so registrations from static objects in any
// translation unit find them constructed.
std::map<std::string, std::string_view, std::less<>>& Registered() {
  static std::map<std::string, std::string_view, std::less<>> table;
  return table;
}

std::map<std::string, std::string, std::less<>>& Overrides() {
  static std::map<std::string, std::string, std::less<>> table;
  return table;
}

}  // namespace

TResourceRegistration::TResourceRegistration(std::string_view name, std::string_view bytes) {
  Registered().emplace(std::string(name), bytes);
}

std::string_view RegisteredResource(std::string_view name) {
  const auto& table = Registered();
  const auto it = table.find(name);
  return it != table.end() ? it->second : std::string_view();
}

std::string_view OptionalResourceBytes(std::string_view name) {
  const auto& overrides = Overrides();
  if (const auto it = overrides.find(name); it != overrides.end()) return it->second;
  return Application->Native().EmbeddedResource(name);
}

std::string_view ResourceBytes(std::string_view name) {
  const std::string_view bytes = OptionalResourceBytes(name);
  if (bytes.empty()) throw Exception("Resource " + std::string(name) + " not found");
  return bytes;
}

TResourceOverride::TResourceOverride(std::string name, std::string bytes) : Name(std::move(name)) {
  Overrides()[Name] = std::move(bytes);
}

TResourceOverride::~TResourceOverride() { Overrides().erase(Name); }
