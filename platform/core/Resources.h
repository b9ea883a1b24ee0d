// Named resources embedded in the program at build time.
#pragma once

#include <string>
#include <string_view>

// A static object of this type adds one resource to the program's table; the
// build generates one per embedded file.
class TResourceRegistration {
 public:
  TResourceRegistration(std::string_view name, std::string_view bytes);
};

// The bytes of the resource called name; throws Exception when there is none.
std::string_view ResourceBytes(std::string_view name);
// The same, but an empty view when there is none.
std::string_view OptionalResourceBytes(std::string_view name);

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
