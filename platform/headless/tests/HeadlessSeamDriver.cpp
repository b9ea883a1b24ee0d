// The conformance suite's driver for the headless backend, and the suite's
// start: the platform for the whole run, with the test driver at its screen.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/headless/HeadlessDriver.h"
#include "tests/seam/SeamDriver.h"

namespace {

THeadlessControl& NativeOf(const TControl& control) { return *static_cast<THeadlessControl*>(control.Handle()); }
THeadlessWindow& Window() { return static_cast<THeadlessWindow&>(Form1->NativeWindow()); }

class THeadlessSeamDriver : public ISeamDriver {
 public:
  void ShowWindow() override { Form1->Show(); }
  void ClickNative(INativeControl& control) override { THeadlessDriver::Click(&control); }
  void PressKey(TNativeKey key) override { Window().PressKey(key); }
  // The headless screen has no keys but the ones the seam names.
  bool TypeAccelerator(char) override { return false; }
  INativeControl* Focused() override { return Window().Focused(); }
  bool ShowsChecked(const TRadioGroup& group, int index) override {
    return static_cast<THeadlessControl*>(group.ItemHandle(index))->Checked;
  }
  bool IsTabStop(const INativeControl& control) override {
    return static_cast<const THeadlessControl&>(control).TabStop;
  }
  void LetTimePass(int ms) override { Driver.AdvanceTime(ms); }
  void KeepBusy(int ms) override { Driver.KeepBusy(ms); }

  void AnswerNextColorDialog(std::optional<TColor> choice, TColor* preselected,
                             std::function<void()> whileOpen) override {
    Driver.ColorAnswer = [this, choice, preselected, whileOpen](TColor& color, TCustomColors&) {
      Driver.ColorAnswer = Unanswered;
      if (preselected != nullptr) *preselected = color;
      if (whileOpen) whileOpen();
      if (choice) color = *choice;
      return choice.has_value();
    };
  }

  void ChangeThenCancelNextColorDialog(TColor colour) override {
    Driver.ColorAnswer = [this, colour](TColor& color, TCustomColors& custom) {
      Driver.ColorAnswer = Unanswered;
      color = colour;
      custom[0] = colour;
      return false;
    };
  }

  void AnswerNextErrorBox(std::function<void(const std::string&, const std::string&)> seen) override {
    Driver.WhileErrorShown = [seen](const THeadlessDriver::TShownError& error) { seen(error.Caption, error.Text); };
  }

  void CloseWindow() override { Window().Close(); }
  void RequestEnd() override { Driver.RequestEnd(); }

  void RunLoop(std::function<void()> script) override {
    Driver.DuringLoop(std::move(script));
    Application->Run();
  }

  // The headless screen draws no controls of its own: an image shows its
  // pixels over its parent's colour, and anything else shows the window's
  // colour, which panels and group boxes have too.
  TPixelBuffer ShownPixels(const TControl& control) override {
    const THeadlessControl& native = NativeOf(control);
    TPixelBuffer shown{native.Width, native.Height, {}};
    shown.Pixels.assign(static_cast<size_t>(native.Width) * native.Height, PixelFromColor(Window().Color));
    const TPixelBuffer& own = native.Shown;
    for (int y = 0; y < std::min(own.Height, shown.Height); ++y) {
      for (int x = 0; x < std::min(own.Width, shown.Width); ++x) {
        shown.Pixels[static_cast<size_t>(y) * shown.Width + x] = own.Pixels[static_cast<size_t>(y) * own.Width + x];
      }
    }
    return shown;
  }

  TPixelBuffer WindowIcon() override { return Window().Icon; }

  // The frame where SetPosition put its corner, at the size the window
  // gave for it, on the one screen.
  std::optional<TFrameOnScreen> FrameOnScreen() override {
    const THeadlessWindow& window = Window();
    const TFrameMargins& m = window.Margins;
    return TFrameOnScreen{{window.Left, window.Top, window.ClientWidth + m.Left + m.Right,
                           window.ClientHeight + m.Top + m.Bottom},
                          static_cast<THeadlessApp&>(Application->Native()).WorkArea};
  }
  bool TimeIsSimulated() const override { return true; }
  bool DrawsControls() const override { return false; }

  THeadlessDriver Driver{Application->Native()};
  THeadlessSeamDriver() {
    Driver.AnswerOnce = true;
    Driver.ColorAnswer = Unanswered;
  }

 private:
  // A dialog that the test arranged no answer for fails it: on a real
  // screen it would wait for a user who never comes.
  static bool Unanswered(TColor&, TCustomColors&) {
    ADD_FAILURE() << "a colour dialog opened that the test did not expect";
    return false;
  }
};

std::unique_ptr<THeadlessSeamDriver> TheDriver;

}  // namespace

ISeamDriver& SeamDriver() { return *TheDriver; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TApplicationScope platform;
  TheDriver = std::make_unique<THeadlessSeamDriver>();
  const int result = RUN_ALL_TESTS();
  TheDriver.reset();
  return result;
}
