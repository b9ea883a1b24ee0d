// Visual controls: a position and size in the parent's client area, a
// caption, a tab order and an enabled state, shown by a native control.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Component.h"

class TForm;

class TControl : public TComponent, private INativeEventSink {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TControl* Parent() const { return FParent; }
  // Places the control in parent's client area and creates its native control.
  void SetParent(TControl* parent);
  // The controls whose parent this is, in creation order.
  const std::vector<TControl*>& Controls() const { return FControls; }
  TForm* ParentForm();

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetBounds(int left, int top, int width, int height);

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int order) { FTabOrder = order; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

  // The native control, or null before it has a parent. Opaque to program
  // code; tests and tools of a backend may look inside.
  INativeControl* Handle() const { return FHandle.get(); }

  bool SetProperty(const std::string& name, const TFormValue& value) override;

  // Multiplies position and size by M / D, rounding to the nearest pixel.
  virtual void ScaleBy(int M, int D);

  // Adds the native controls that can take the keyboard focus for this
  // control, in tab order: its own if it takes the focus, or those of the
  // parts it is made of.
  virtual void AppendTabStops(std::vector<INativeControl*>&) const {}
  // The one native control of this control that Tab stops at, or null.
  virtual INativeControl* TabStop() const { return nullptr; }
  // Whether the parts AppendTabStops gives are the items of one group, among
  // which the arrow keys choose.
  virtual bool ChoosesAmongItems() const { return false; }
  // The keyboard clicks native, this control's own or one of its parts: it
  // is taken as the native control's own report of a click.
  virtual void NativeClicked(const INativeControl& native);
  // Whether the control and every parent of it are enabled.
  bool EnabledInParents() const;
  // Whether the control is container or lies inside it.
  bool IsWithin(const TControl& container) const;

 protected:
  virtual TNativeKind NativeKind() const = 0;
  // Sends the control's whole state to a newly created native control.
  virtual void InitHandle();
  // Hooks for controls made of several native parts.
  virtual void BoundsChanged() {}
  virtual void EnabledChanged() {}
  // The user clicked or chose the native control; runs inside the guarded
  // dispatch.
  virtual void Click() {}
  INativeWindow& Window();

 private:
  void NativeEvent() noexcept override;

  TControl* FParent = nullptr;
  std::vector<TControl*> FControls;
  std::unique_ptr<INativeControl> FHandle;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  std::string FCaption;
  int FTabOrder = 0;
  bool FEnabled = true;
};

// Rounds v × M / D to the nearest whole number, halves away from zero.
int MulDivRounded(int v, int M, int D);
