// The colour dialog component.
#pragma once

#include <string>

#include "platform/core/Backend.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

class TColorDialog : public TComponent {
 public:
  explicit TColorDialog(TComponent* AOwner);
  const char* ClassName() const override { return "TColorDialog"; }
  bool SetProperty(const std::string& name, const TFormValue& value) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  // This dialog's own custom colours; white where none has been chosen. They
  // are kept for the run, and only when the dialog is closed with OK.
  const TCustomColors& CustomColors() const { return FCustomColors; }

  // Opens the system's colour dialog modally with Color preselected. OK
  // stores the chosen colour and returns true; Cancel changes nothing and
  // returns false.
  bool Execute();

 private:
  TColor FColor = clBlack;
  TCustomColors FCustomColors;
};
