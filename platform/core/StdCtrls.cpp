// Panel, group box, push button and radio group.
#include "platform/core/StdCtrls.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/ColorNames.h"
#include "platform/core/Exception.h"
#include "platform/core/Form.h"
#include "platform/core/FormDescription.h"

bool TPanel::SetProperty(const std::string& name, const TFormValue& value) {
  if (name == "BevelOuter") {
    if (value.AsIdentifier() != "bvRaised") value.Reject("only the raised bevel bvRaised is supported");
  } else if (name == "BevelWidth") {
    if (value.AsInt() != 1) value.Reject("only a bevel 1 pixel wide is supported");
  } else if (name == "Color") {
    if (ColorFromValue(value) != clBtnFace) value.Reject("a panel has the window's colour, clBtnFace");
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

bool TButton::SetProperty(const std::string& name, const TFormValue& value) {
  // Default and Cancel are accepted only as false: no button of ours reacts
  // to Enter or Esc on the whole window.
  if (name == "Default" || name == "Cancel") {
    if (value.AsBool()) value.Reject(name + " buttons are not supported");
    return true;
  }
  return TControl::SetProperty(name, value);
}

void TButton::SetEvent(const std::string& name, TNotifyEvent handler) {
  if (name != "OnClick") return TControl::SetEvent(name, std::move(handler));
  OnClick = std::move(handler);
}

void TButton::InitHandle() {
  TControl::InitHandle();
  Handle()->SetTabStop(true);
}

void TButton::Click() {
  if (Enabled() && OnClick) OnClick(this);
}

// One radio button of the group: not a component, just the group's helper.
// It hears the item's clicks.
class TRadioGroup::TItemButton final : public ::INativeEventSink {
 public:
  TItemButton(TRadioGroup& group, int index) : Group(group), Index(index) {
    Handle = Application->Native().MakeControl(TNativeKind::RadioButton, group.Window(), group.Handle(), *this);
  }
  std::unique_ptr<INativeControl> Handle;

  void NativeEvent() noexcept override {
    if (!Group.Enabled()) return;
    Application->Dispatch([this] { Group.SetItemIndex(Index); });
  }

 private:
  TRadioGroup& Group;
  int Index;
};

TRadioGroup::TRadioGroup(TComponent* AOwner) : TControl(AOwner) {}

// Out of line: TItemButton is complete only here.
TRadioGroup::~TRadioGroup() = default;

bool TRadioGroup::SetProperty(const std::string& name, const TFormValue& value) {
  if (name == "Items") SetItems(value.AsStringList());
  else if (name == "ItemIndex") SetItemIndex(value.AsInt());
  else if (name == "Columns") {
    if (value.AsInt() != 1) value.Reject("only one column is supported");
  } else return TControl::SetProperty(name, value);
  return true;
}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
  FItems = items;
  if (FItemIndex >= static_cast<int>(FItems.size())) FItemIndex = -1;
  if (Handle() != nullptr) InitHandle();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(FItems.size())) {
    throw Exception("Item index " + std::to_string(index) + " out of bounds");
  }
  FItemIndex = index;
  for (int i = 0; i < static_cast<int>(FButtons.size()); ++i) FButtons[i]->Handle->SetChecked(i == FItemIndex);
  MarkTabStop();
}

INativeControl* TRadioGroup::TabStop() const {
  if (FButtons.empty()) return nullptr;
  return FButtons[FItemIndex >= 0 ? static_cast<size_t>(FItemIndex) : 0]->Handle.get();
}

void TRadioGroup::MarkTabStop() {
  const INativeControl* stop = TabStop();
  for (const auto& button : FButtons) button->Handle->SetTabStop(button->Handle.get() == stop);
}

void TRadioGroup::NativeClicked(const INativeControl& native) {
  for (const auto& button : FButtons) {
    if (button->Handle.get() == &native) return button->NativeEvent();
  }
}

INativeControl* TRadioGroup::ItemHandle(int index) const {
  if (index < 0 || index >= static_cast<int>(FButtons.size())) return nullptr;
  return FButtons[index]->Handle.get();
}

// The items share the space below the caption evenly, one column, inset from
// the frame; any rows left over are split above and below.
TRadioGroup::TItemBounds TRadioGroup::ItemBounds(int index) const {
  const int count = std::max(1, static_cast<int>(FItems.size()));
  const int area = Height() - FTextHeight - 5;
  const int itemHeight = area / count;
  const int topMargin = FTextHeight + 1 + (area % count) / 2;
  return {8, topMargin + index * itemHeight, Width() - 10, itemHeight};
}

void TRadioGroup::InitHandle() {
  TControl::InitHandle();
  FButtons.clear();
  for (int i = 0; i < static_cast<int>(FItems.size()); ++i) {
    FButtons.push_back(std::make_unique<TItemButton>(*this, i));
    INativeControl& button = *FButtons.back()->Handle;
    button.SetText(FItems[i]);
    button.SetEnabled(Enabled());
    button.SetChecked(i == FItemIndex);
  }
  MarkTabStop();
  ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
  for (int i = 0; i < static_cast<int>(FButtons.size()); ++i) {
    const TItemBounds b = ItemBounds(i);
    FButtons[i]->Handle->SetBounds(b.Left, b.Top, b.Width, b.Height);
  }
}

void TRadioGroup::EnabledChanged() {
  for (auto& button : FButtons) button->Handle->SetEnabled(Enabled());
}

void TRadioGroup::AppendTabStops(std::vector<INativeControl*>& chain) const {
  for (const auto& button : FButtons) chain.push_back(button->Handle.get());
}

void TRadioGroup::ScaleBy(int M, int D) {
  FTextHeight = MulDivRounded(FTextHeight, M, D);
  TControl::ScaleBy(M, D);
}
