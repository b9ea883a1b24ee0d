// The main window's handlers.
#include "app/Unit1.h"

#include "render/Frame.h"
#include "scene/Scene.h"

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

void TForm1::Publish(TPublished& published) {
  published.Field("Image1", Image1);
  published.Field("Timer1", Timer1);
  published.Field("Panel1", Panel1);
  published.Field("Button2", Button2);
  published.Field("RadioGroup1", RadioGroup1);
  published.Field("Image2", Image2);
  published.Field("GroupBox1", GroupBox1);
  published.Field("Button1", Button1);
  published.Field("Button3", Button3);
  published.Field("GroupBox2", GroupBox2);
  published.Field("ColorDialog1", ColorDialog1);
  published.Field("ColorDialog2", ColorDialog2);
  published.Field("Button4", Button4);
  published.Field("Button5", Button5);
  published.Handler("Button2Click", this, &TForm1::Button2Click);
  published.Handler("Timer1Timer", this, &TForm1::Timer1Timer);
  published.Handler("Button1Click", this, &TForm1::Button1Click);
  published.Handler("Button3Click", this, &TForm1::Button3Click);
  published.Handler("Button4Click", this, &TForm1::Button4Click);
  published.Handler("Button5Click", this, &TForm1::Button5Click);
}

void TForm1::Button2Click(TObject*) {
  // Enabling a running timer keeps its period: a press while the cube turns
  // only puts it back as built.
  BuildScene();
  Timer1->SetEnabled(true);
}

void TForm1::Timer1Timer(TObject*) { DrawFrame(); }

// The two limits differ in form on purpose: a button is disabled only by a
// press at its limit, never by the step that reaches it.
void TForm1::Button1Click(TObject*) {
  if (SpeedDivisor <= 25) {
    Button1->SetEnabled(false);
    return;
  }
  SpeedDivisor -= 20;
  Button3->SetEnabled(true);
}

void TForm1::Button3Click(TObject*) {
  if (SpeedDivisor >= 300) {
    Button3->SetEnabled(false);
    return;
  }
  SpeedDivisor += 20;
  Button1->SetEnabled(true);
}

// The chosen colour stays in the dialog, where every frame reads it.
void TForm1::Button4Click(TObject*) { ColorDialog1->Execute(); }

void TForm1::Button5Click(TObject*) { ColorDialog2->Execute(); }
