// Controls: parent links, bounds, caption, enabled state and click dispatch.
#include "platform/core/Control.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Application.h"
#include "platform/core/Exception.h"
#include "platform/core/Form.h"
#include "platform/core/FormDescription.h"

// Keeps a control's state in fields and mirrors it to a native control that exists only once a
// parent is set. The setters for bounds, caption and enabled state store first and forward when
// the handle is there, so properties may arrive before SetParent, whose InitHandle call then sends
// them together. Events travel the other way: NativeEvent drops them for a disabled control and
// otherwise runs Click through the application's dispatch.
TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
  // When the owner destroys its controls, children (created later) are gone
  // by now. A control destroyed on its own takes its children with it: they
  // sit in its native control and would be left with a dangling parent.
  while (!FControls.empty()) delete FControls.back();
  if (FParent != nullptr) {
    auto& siblings = FParent->FControls;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TControl::SetParent(TControl* parent) {
  if (FParent != nullptr || parent == nullptr) throw Exception("A control's parent is set once");
  // The link must be in place before the native control is made, because Window() climbs it to
  // find the form.
  FParent = parent;
  FParent->FControls.push_back(this);
  // The control passes itself as the event sink, which is how native events reach NativeEvent.
  FHandle = Application->Native().MakeControl(NativeKind(), Window(), FParent->Handle(), *this);
  InitHandle();
}

TForm* TControl::ParentForm() {
  TControl* c = this;
  while (c->FParent != nullptr) c = c->FParent;
  // Null when the topmost control is no form, as for a control that has no parent yet; callers
  // must test for it.
  return dynamic_cast<TForm*>(c);
}

INativeWindow& TControl::Window() {
  TForm* form = ParentForm();
  if (form == nullptr) throw Exception("Control " + Name() + " has no parent window");
  return form->NativeWindow();
}

void TControl::InitHandle() {
  FHandle->SetBounds(FLeft, FTop, FWidth, FHeight);
  FHandle->SetText(FCaption);
  FHandle->SetEnabled(FEnabled);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  if (FHandle) FHandle->SetBounds(left, top, width, height);
  BoundsChanged();
}

void TControl::SetCaption(const std::string& caption) {
  FCaption = caption;
  if (FHandle) FHandle->SetText(caption);
}

void TControl::SetEnabled(bool enabled) {
  // The focus moves on before its control stops taking it.
  if (!enabled && FEnabled && FHandle) {
    if (TForm* form = ParentForm()) form->FocusLeaving(*this);
  }
  FEnabled = enabled;
  if (FHandle) FHandle->SetEnabled(enabled);
  EnabledChanged();
}

bool TControl::SetProperty(const std::string& name, const TFormValue& value) {
  // Each of the four bounds passes the other three as they stand, so the description may give them
  // in any order.
  if (name == "Left") SetBounds(value.AsInt(-kMaxPosition - 1, kMaxPosition), FTop, FWidth, FHeight);
  else if (name == "Top") SetBounds(FLeft, value.AsInt(-kMaxPosition - 1, kMaxPosition), FWidth, FHeight);
  else if (name == "Width") SetBounds(FLeft, FTop, value.AsInt(0, kMaxSize), FHeight);
  else if (name == "Height") SetBounds(FLeft, FTop, FWidth, value.AsInt(0, kMaxSize));
  else if (name == "Caption") SetCaption(value.AsString());
  else if (name == "TabOrder") SetTabOrder(value.AsInt(0, kMaxPosition));
  else if (name == "Enabled") SetEnabled(value.AsBool());
  else return TComponent::SetProperty(name, value);
  return true;
}

void TControl::ScaleBy(int M, int D) {
  SetBounds(MulDivRounded(FLeft, M, D), MulDivRounded(FTop, M, D), MulDivRounded(FWidth, M, D), MulDivRounded(FHeight, M, D));
}

bool TControl::EnabledInParents() const {
  for (const TControl* c = this; c != nullptr; c = c->FParent) {
    if (!c->FEnabled) return false;
  }
  return true;
}

bool TControl::IsWithin(const TControl& container) const {
  for (const TControl* c = this; c != nullptr; c = c->FParent) {
    if (c == &container) return true;
  }
  return false;
}

void TControl::NativeClicked(const INativeControl& native) {
  // Reports about a native control other than this control's own handle are ignored here.
  if (&native == Handle()) NativeEvent();
}

void TControl::NativeEvent() noexcept {
  // A disabled control ignores clicks even if its native control sent one.
  if (!FEnabled) return;
  Application->Dispatch([this] { Click(); });
}

int MulDivRounded(int v, int M, int D) {
  const std::int64_t product = static_cast<std::int64_t>(v) * M;
  // Half the divisor, with the sign of the exact quotient, turns truncating division into
  // rounding. For v = -11, M = 15, D = 13 the product is -165, half is -6, and -171 / 13 gives
  // -13. D must not be zero.
  const std::int64_t half = (product < 0) == (D < 0) ? D / 2 : -D / 2;
  return static_cast<int>((product + half) / D);
}
