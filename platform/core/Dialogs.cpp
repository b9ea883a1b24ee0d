// The colour dialog component.
#include "platform/core/Dialogs.h"

#include "platform/core/Application.h"
#include "platform/core/ColorNames.h"
#include "platform/core/Exception.h"
#include "platform/core/Form.h"
#include "platform/core/FormDescription.h"

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) { FCustomColors.fill(clWhite); }

bool TColorDialog::SetProperty(const std::string& name, const TFormValue& value) {
  if (name == "Color") {
    FColor = ColorFromValue(value);
  } else if (name == "Ctl3D") {
    value.AsBool();  // the dialog's frame is the toolkit's either way
  } else if (name == "Options") {
    if (!value.AsStringList().empty()) value.Reject("colour dialog options are not supported");
  } else {
    return TComponent::SetProperty(name, value);
  }
  return true;
}

bool TColorDialog::Execute() {
  // The dialog offers what the colour looks like now; Cancel keeps the
  // colour as it was, a system colour included.
  TColor color = ColorToRGB(FColor);
  TCustomColors custom = FCustomColors;
  TForm* form = dynamic_cast<TForm*>(Owner());
  INativeWindow* owner = form != nullptr ? &form->NativeWindow() : nullptr;
  if (!Application->Native().PickColor(owner, color, custom)) return false;
  FColor = color & 0xFFFFFFu;
  FCustomColors = custom;
  return true;
}
