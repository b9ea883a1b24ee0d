// Top-level forms: window properties, showing, closing and display scaling.
#include "platform/core/Form.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "platform/core/Application.h"
#include "platform/core/ColorNames.h"
#include "platform/core/DisplayScale.h"
#include "platform/core/Exception.h"
#include "platform/core/FormDescription.h"
#include "platform/core/Image.h"
#include "platform/core/KeyboardRules.h"
#include "platform/core/Picture.h"
#include "platform/core/Placement.h"
#include "platform/core/Resources.h"

namespace {

// The native controls of a window that take the focus, in tab order, each
// with the control it belongs to and what the keyboard rules ask of it.
struct TFocusChain {
  // leaving, if given, is about to be disabled: it and every control inside
  // it count as disabled already.
  TFocusChain(const std::vector<TControl*>& inTabOrder, const TControl* leaving) {
    for (TControl* control : inTabOrder) {
      std::vector<INativeControl*> parts;
      control->AppendTabStops(parts);
      const bool enabled = control->EnabledInParents() && (leaving == nullptr || !control->IsWithin(*leaving));
      for (INativeControl* part : parts) {
        Natives.push_back(part);
        Owners.push_back(control);
        Entries.push_back({part == control->TabStop(), enabled, control->ChoosesAmongItems() ? control : nullptr});
      }
    }
  }

  int IndexOf(const INativeControl* native) const {
    const auto found = std::find(Natives.begin(), Natives.end(), native);
    return native != nullptr && found != Natives.end() ? static_cast<int>(found - Natives.begin()) : -1;
  }

  std::vector<INativeControl*> Natives;
  std::vector<TControl*> Owners;
  std::vector<TChainEntry> Entries;
};

}  // namespace

TForm::TForm(TComponent* AOwner) : TControl(AOwner) {
  FWindow = Application->Native().MakeWindow(FCloseSink, FKeySink);
}

TForm::~TForm() {
  Application->FormDestroyed(this);
  // The controls' native parts live in the window: they go first.
  DestroyComponents();
}

bool TForm::SetProperty(const std::string& name, const TFormValue& value) {
  if (name == "Caption") {
    SetCaption(value.AsString());
    FWindow->SetCaption(Caption());
  } else if (name == "ClientWidth") {
    FClientWidth = value.AsInt(1, kMaxSize);
  } else if (name == "ClientHeight") {
    FClientHeight = value.AsInt(1, kMaxSize);
  } else if (name == "Color") {
    FColor = ColorFromValue(value);
  } else if (name == "BorderStyle") {
    if (value.AsIdentifier() != "bsDialog") value.Reject("only the bsDialog border style is supported");
  } else if (name == "Position") {
    if (value.AsIdentifier() != "poDesigned") value.Reject("only the poDesigned position is supported");
  } else if (name == "Font.Name") {
    FFont.Name = value.AsString();
  } else if (name == "Font.Height") {
    FFont.Height = value.AsInt(-1000, 1000);
  } else if (name == "Font.Color") {
    FFont.Color = ColorFromValue(value);
  } else if (name == "Font.Charset") {
    if (value.AsIdentifier() != "DEFAULT_CHARSET") value.Reject("only DEFAULT_CHARSET is supported");
  } else if (name == "Font.Style") {
    if (!value.AsStringList().empty()) value.Reject("font styles are not supported");
  } else if (name == "PixelsPerInch") {
    FPixelsPerInch = value.AsInt(24, 1200);
  } else if (name == "TextHeight") {
    FTextHeight = value.AsInt(1, 1000);
  } else if (name == "OldCreateOrder") {
    value.AsBool();  // components are always created in the description's order
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

void TForm::LoadFromResource() {
  std::string name = ClassName();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  LoadFromText(name, std::string(ResourceBytes(name)));
}

// The window's scale s is decided here, once: the display's, capped where
// the whole frame would no longer fit the work area, never below 1. Its
// whole part m magnifies: the layout is made as for 96·d dots per inch
// (d = s / m) and then grows m times, so that at 200 % the window is the
// designed one with every pixel a 2×2 block, however tall the display's
// larger fonts measure. A display that measures the form's font, made for
// 96·d, taller than the layout was made for grows every position and size
// by the same ratio, so text still fits its controls, but never beyond the
// work area. The fonts shown are made for 96·s dots per inch.
void TForm::ScaleToDisplay() {
  INativeApp& native = Application->Native();
  const int displayPixelsPerInch = native.PixelsPerInch();
  const double displayScale = displayPixelsPerInch / 96.0;
  TWindowScale scale = ScaleForDisplay(displayScale);
  if (TScreenArea area; native.WorkAreaAt(Left(), Top(), area)) {
    // The margins are asked of the window at its size, as the seam says.
    FWindow->SetClientSize(FClientWidth, FClientHeight);
    scale = ScaleForWorkArea(displayScale, FClientWidth, FClientHeight, FWindow->FrameMargins(), area);
  }
  const int m = scale.Magnification;
  // The display's own resolution where its scale stands, so that fonts are
  // what every other program on it shows.
  const auto fontFor = [&](double fontScale) {
    const int pixelsPerInch =
        fontScale == displayScale ? displayPixelsPerInch : static_cast<int>(std::floor(96 * fontScale));
    TFontSpec font{FFont.Name, MulDivRounded(FFont.Height, pixelsPerInch, FPixelsPerInch), 0};
    font.Color = ColorToRGB(FFont.Color);
    return font;
  };
  const TFontSpec font = fontFor(scale.Scale);
  const int measured = native.TextHeight(m == 1 ? font : fontFor(scale.Rest));
  int numerator = measured, denominator = FTextHeight;
  if (measured <= 0) numerator = denominator;
  if (scale.Fits && static_cast<long long>(numerator) * scale.FitDenominator >
                        static_cast<long long>(scale.FitNumerator) * denominator) {
    numerator = scale.FitNumerator;
    denominator = scale.FitDenominator;
  }
  // Grown, then magnified: every position and size a whole multiple of m,
  // so each image control holds its canvas in exact m×m blocks.
  const auto grow = [&](TControl& control) {
    if (numerator != denominator) control.ScaleBy(numerator, denominator);
    if (m != 1) control.ScaleBy(m, 1);
  };
  std::function<void(TControl&)> walk = [&](TControl& parent) {
    for (TControl* c : parent.Controls()) {
      grow(*c);
      if (auto* image = dynamic_cast<TImage*>(c)) image->Magnify(m);
      walk(*c);
    }
  };
  FClientWidth = MulDivRounded(FClientWidth, numerator, denominator) * m;
  FClientHeight = MulDivRounded(FClientHeight, numerator, denominator) * m;
  walk(*this);
  FWindow->SetFont(font);
}

std::vector<TControl*> TForm::ControlsInTabOrder() {
  std::vector<TControl*> ordered;
  std::function<void(TControl&)> walk = [&](TControl& parent) {
    std::vector<TControl*> children = parent.Controls();
    std::stable_sort(children.begin(), children.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* c : children) {
      ordered.push_back(c);
      walk(*c);
    }
  };
  walk(*this);
  return ordered;
}

void TForm::Show() {
  FWindow->SetColor(ColorToRGB(FColor));
  FWindow->SetClientSize(FClientWidth, FClientHeight);
  Place();
  const TFocusChain chain(ControlsInTabOrder(), nullptr);
  FWindow->SetTabChain(chain.Natives);
  // The program's icon, when it has one, marks its window.
  if (const std::string_view icon = OptionalResourceBytes("MAINICON"); !icon.empty()) FWindow->SetIcon(DecodePicture(icon));
  FWindow->Show();
  // The first tab stop is where Tab goes from nowhere.
  const int first = OutcomeOfKey(chain.Entries, -1, TNativeKey::Tab).Focus;
  if (first >= 0) FWindow->Focus(*chain.Natives[first]);
}

// The designed position, fitted into the work area of the screen it lies on,
// unless the system places windows itself.
void TForm::Place() {
  INativeApp& native = Application->Native();
  TScreenArea area;
  if (native.SystemPlacesWindows() || !native.WorkAreaAt(Left(), Top(), area)) return;
  const TFrameMargins margins = FWindow->FrameMargins();
  const TFramePosition at = PlaceFrame(Left(), Top(), FClientWidth + margins.Left + margins.Right,
                                       FClientHeight + margins.Top + margins.Bottom, area);
  FWindow->SetPosition(at.Left, at.Top);
}

void TForm::FocusLeaving(const TControl& control) {
  const TFocusChain chain(ControlsInTabOrder(), &control);
  const int focused = chain.IndexOf(FWindow->FocusedControl());
  if (focused < 0 || !chain.Owners[focused]->IsWithin(control)) return;
  const int next = OutcomeOfKey(chain.Entries, focused, TNativeKey::Tab).Focus;
  if (next >= 0) FWindow->Focus(*chain.Natives[next]);
}

void TForm::KeyPressed(TNativeKey key) {
  const TFocusChain chain(ControlsInTabOrder(), nullptr);
  const TKeyOutcome outcome = OutcomeOfKey(chain.Entries, chain.IndexOf(FWindow->FocusedControl()), key);
  if (outcome.Focus >= 0) FWindow->Focus(*chain.Natives[outcome.Focus]);
  if (outcome.Click >= 0) chain.Owners[outcome.Click]->NativeClicked(*chain.Natives[outcome.Click]);
}

void TForm::TKeySink::NativeKey(TNativeKey key) noexcept {
  Application->Dispatch([this, key] { Form.KeyPressed(key); });
}

void TForm::TCloseSink::NativeEvent() noexcept {
  Application->Dispatch([this] {
    if (Application->MainForm() == &Form) Application->Terminate();
  });
}
