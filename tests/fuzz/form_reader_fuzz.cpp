// The form-description reader under libFuzzer: any bytes, parsed and then
// loaded as the main window's description. Every input is either a window
// or one message that names a line and says what is wrong; nothing may
// crash, hang, leak or grow without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/core/FormDescription.h"
#include "platform/core/Resources.h"

namespace {

[[noreturn]] void Violated(const char* rule, const std::string& message) {
  std::fprintf(stderr, "%s: \"%s\"\n", rule, message.c_str());
  std::abort();
}

void CheckParser(const std::string& text) {
  try {
    ParseFormDescription(text);
  } catch (const EFormError& e) {
    if (e.Line < 1 || e.What.empty()) Violated("a mistake without its line or what is wrong", e.Message);
    if (e.Message != "line " + std::to_string(e.Line) + ": " + e.What) Violated("a mistake formatted twice", e.Message);
  }
}

void CheckLoad(const std::string& text) {
  const TResourceOverride description("TFORM1", text);
  try {
    Application->CreateForm(Form1);
  } catch (const Exception& e) {
    if (e.Message.rfind("Error reading form TFORM1, line ", 0) != 0) Violated("a load error without its line", e.Message);
    if (Form1 != nullptr) Violated("a failed load left its window", e.Message);
    return;
  }
  delete Form1;
  Form1 = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The platform for the whole run, as a program's start-up makes it.
  static TApplicationScope platform;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckParser(text);
  // An empty resource is a missing one, not a description.
  if (!text.empty()) CheckLoad(text);
  return 0;
}
