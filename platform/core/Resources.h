// Named resources built into the program.
//
// The program reads its resources through the backend, which keeps them the
// way its system does (a Windows executable's resource section, say).
// Backends without such a place use the table below, which the build fills
// from generated sources.
#pragma once

#include <string>
#include <string_view>

// The bytes of the resource called name; throws Exception when there is none.
std::string_view ResourceBytes(std::string_view name);
// The same, but an empty view when there is none.
std::string_view OptionalResourceBytes(std::string_view name);

// A static object of this type adds one resource to the generated table; the
// build generates one per embedded file.
class TResourceRegistration {
 public:
  TResourceRegistration(std::string_view name, std::string_view bytes);
};
// A resource of the generated table, or an empty view.
std::string_view RegisteredResource(std::string_view name);

// Puts other bytes under a resource's name for as long as the object lives,
// so tests can load other form descriptions through the normal path.
class TResourceOverride {
 public:
  TResourceOverride(std::string name, std::string bytes);
  ~TResourceOverride();
  TResourceOverride(const TResourceOverride&) = delete;
  TResourceOverride& operator=(const TResourceOverride&) = delete;

 private:
  std::string Name;
};
