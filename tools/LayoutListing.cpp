// The main window laid out by the real core on the headless backend, listed
// for the scripts and programs that need to know where its controls are.
#include "tools/LayoutListing.h"

#include <charconv>
#include <system_error>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessWindow.h"
#include "tools/CommandLine.h"
#include "tools/System.h"

namespace {

constexpr int kMaxTextHeight = 1000;
constexpr int kMaxRoom = 100000;
// More room than any layout asks for: the work area then bounds nothing.
constexpr int kUnbounded = 1 << 24;

// A whole number from 1 to most, the whole of text.
bool ReadSize(const char* begin, const char* end, int most, int& value) {
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end && value >= 1 && value <= most;
}

// What the backend was told, with every parent's offset added: the control
// as it lies in the client area.
std::string Line(const std::string& name, const INativeControl* native) {
  const auto* control = static_cast<const THeadlessControl*>(native);
  int left = 0;
  int top = 0;
  for (const THeadlessControl* c = control; c != nullptr; c = c->Parent) {
    left += c->Left;
    top += c->Top;
  }
  return name + " " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(control->Width) + " " +
         std::to_string(control->Height) + "\n";
}

}  // namespace

std::optional<std::string> ReadTextHeight(const std::string& text, std::optional<int>& height) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < 1 || value > kMaxTextHeight) {
    return "option --text-height needs a whole number of pixels from 1 to " + std::to_string(kMaxTextHeight);
  }
  height = value;
  return std::nullopt;
}

std::optional<std::string> ReadRoom(const std::string& text, std::optional<std::pair<int, int>>& room) {
  const size_t x = text.find('x');
  int width = 0;
  int height = 0;
  if (x == std::string::npos || !ReadSize(text.data(), text.data() + x, kMaxRoom, width) ||
      !ReadSize(text.data() + x + 1, text.data() + text.size(), kMaxRoom, height)) {
    return "option --room needs WxH, each a whole number of pixels from 1 to " + std::to_string(kMaxRoom);
  }
  room = std::pair{width, height};
  return std::nullopt;
}

std::optional<std::string> LayoutOptionsMistake(const TFramesOptions& options) {
  if (!options.Layout) {
    if (options.TextHeight) return "option --text-height goes with --layout";
    if (options.Room) return "option --room goes with --layout";
    return std::nullopt;
  }
  if (options.Source != TFramesOptions::TSource::StandardInput || options.Vertices || !options.PngFile.empty() ||
      !options.GifFile.empty()) {
    return "--layout plays no script: it takes no --script, --script-file, --vertices, --png or --gif";
  }
  return std::nullopt;
}

int WriteLayout(const TFramesOptions& options, std::FILE* out, std::FILE* err) {
  // The form measures the display's text as it is made, and grows its
  // layout by the ratio then, as far as the work area holds the whole
  // frame; the headless display's own is the designed height.
  auto& display = static_cast<THeadlessApp&>(Application->Native());
  if (options.TextHeight) display.DisplayTextHeight = *options.TextHeight;
  const TFrameMargins frame = THeadlessWindow::kDefaultMargins;
  const auto [width, height] = options.Room.value_or(std::pair{kUnbounded, kUnbounded});
  display.WorkArea = {0, 0, width + frame.Left + frame.Right, height + frame.Top + frame.Bottom};
  Application->Initialize();
  Application->CreateForm(Form1);
  std::string text = Form1->Name() + " 0 0 " + std::to_string(Form1->ClientWidth()) + " " +
                     std::to_string(Form1->ClientHeight()) + "\n";
  for (const TComponent* component : Form1->Components()) {
    const auto* control = dynamic_cast<const TControl*>(component);
    if (control == nullptr || control->Handle() == nullptr) continue;
    text += Line(control->Name(), control->Handle());
    if (const auto* group = dynamic_cast<const TRadioGroup*>(control)) {
      for (int i = 0; group->ItemHandle(i) != nullptr; ++i) {
        text += Line(control->Name() + ".Items[" + std::to_string(i) + "]", group->ItemHandle(i));
      }
    }
  }
  if (!WriteText(out, text)) {
    WriteText(err, "wirecube-frames: cannot write the layout to standard output: " + WriteFailure() + "\n");
    return 1;
  }
  return 0;
}
