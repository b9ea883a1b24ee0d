// The standard controls: panel, group box, push button and radio group.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A raised one-pixel bevel in the window's colour. Backends draw panels this
// one way, so the description may only restate it.
class TPanel : public TControl {
 public:
  using TControl::TControl;
  const char* ClassName() const override { return "TPanel"; }
  bool SetProperty(const std::string& name, const TFormValue& value) override;

  TBevelCut BevelOuter() const { return bvRaised; }
  int BevelWidth() const { return 1; }
  TColor Color() const { return clBtnFace; }

 protected:
  TNativeKind NativeKind() const override { return TNativeKind::Panel; }
};

class TGroupBox : public TControl {
 public:
  using TControl::TControl;
  const char* ClassName() const override { return "TGroupBox"; }

 protected:
  TNativeKind NativeKind() const override { return TNativeKind::GroupBox; }
};

class TButton : public TControl {
 public:
  using TControl::TControl;
  const char* ClassName() const override { return "TButton"; }
  bool SetProperty(const std::string& name, const TFormValue& value) override;
  bool HasEvent(const std::string& name) const override { return name == "OnClick"; }
  void SetEvent(const std::string& name, TNotifyEvent handler) override;
  void AppendTabStops(std::vector<INativeControl*>& chain) const override { chain.push_back(Handle()); }
  INativeControl* TabStop() const override { return Handle(); }

  TNotifyEvent OnClick;
  // Neither is ever set: Enter and Esc do nothing special in the window.
  bool Default() const { return false; }
  bool Cancel() const { return false; }

  // The user's click: runs OnClick unless the button is disabled.
  void Click() override;

 protected:
  TNativeKind NativeKind() const override { return TNativeKind::Button; }
  void InitHandle() override;
};

// A group box of radio buttons in one column, exactly one of them chosen
// once ItemIndex is set. Choosing an item has no event: readers poll
// ItemIndex.
class TRadioGroup : public TControl {
 public:
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;
  const char* ClassName() const override { return "TRadioGroup"; }
  bool SetProperty(const std::string& name, const TFormValue& value) override;
  void ScaleBy(int M, int D) override;
  void AppendTabStops(std::vector<INativeControl*>& chain) const override;
  // The group is one tab stop: its checked item, or its first when none is.
  INativeControl* TabStop() const override;
  bool ChoosesAmongItems() const override { return true; }
  void NativeClicked(const INativeControl& native) override;

  const std::vector<std::string>& Items() const { return FItems; }
  void SetItems(const std::vector<std::string>& items);
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);
  int Columns() const { return 1; }

  // The native radio button of an item, for backend tests and tools.
  INativeControl* ItemHandle(int index) const;
  // Where item index sits inside the group, in the group's client pixels.
  struct TItemBounds {
    int Left, Top, Width, Height;
  };
  TItemBounds ItemBounds(int index) const;

 protected:
  TNativeKind NativeKind() const override { return TNativeKind::GroupBox; }
  void InitHandle() override;
  void BoundsChanged() override { ArrangeItems(); }
  void EnabledChanged() override;

 private:
  class TItemButton;
  void ArrangeItems();
  void MarkTabStop();

  std::vector<std::string> FItems;
  int FItemIndex = -1;
  int FTextHeight = 13;  // the caption's line height, scaled with the layout
  std::vector<std::unique_ptr<TItemButton>> FButtons;
};
