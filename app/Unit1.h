// The main window: its components and the handlers of its controls.
#pragma once

#include "platform/core/Dialogs.h"
#include "platform/core/ExtCtrls.h"
#include "platform/core/Form.h"
#include "platform/core/Image.h"
#include "platform/core/StdCtrls.h"

class TForm1 : public TForm {
 public:
  // Components, created and bound by name from the form description.
  TImage* Image1 = nullptr;
  TTimer* Timer1 = nullptr;
  TPanel* Panel1 = nullptr;
  TButton* Button2 = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;
  TImage* Image2 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button3 = nullptr;
  TGroupBox* GroupBox2 = nullptr;
  TColorDialog* ColorDialog1 = nullptr;
  TColorDialog* ColorDialog2 = nullptr;
  TButton* Button4 = nullptr;
  TButton* Button5 = nullptr;

  // Start: build the scene and set the timer going.
  void Button2Click(TObject* Sender);
  // One frame per tick.
  void Timer1Timer(TObject* Sender);
  // "+": faster.
  void Button1Click(TObject* Sender);
  // "-": slower.
  void Button3Click(TObject* Sender);
  // Background colour.
  void Button4Click(TObject* Sender);
  // Cube and lettering colour.
  void Button5Click(TObject* Sender);

  explicit TForm1(TComponent* Owner);
  const char* ClassName() const override { return "TForm1"; }

 protected:
  void Publish(TPublished& published) override;
};

// The one main window; null until the application has created it.
extern TForm1* Form1;
