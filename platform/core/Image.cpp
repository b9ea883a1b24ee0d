// Image controls and their canvases.
#include "platform/core/Image.h"

#include "platform/core/Application.h"
#include "platform/core/Exception.h"
#include "platform/core/FormDescription.h"
#include "platform/core/Picture.h"

TImage::~TImage() { Application->CancelPaint(this); }

bool TImage::SetProperty(const std::string& name, const TFormValue& value) {
  if (name == "Picture") {
    FPicture = DecodePicture(value.AsBytes());
    if (Handle() != nullptr) Show(FPicture, WholeOf(FPicture));
  } else if (name == "Stretch" || name == "Center" || name == "Transparent" || name == "AutoSize") {
    // The picture always sits 1:1 at the top-left corner, opaque.
    if (value.AsBool()) value.Reject(name + " images are not supported");
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

void TImage::InitHandle() {
  TControl::InitHandle();
  Handle()->SetMagnification(FMagnification);
  FShown = nullptr;
  if (!FPicture.Pixels.empty()) Show(FPicture, WholeOf(FPicture));
}

// What the control showed is shown anew, magnified as now asked.
void TImage::Magnify(int magnification) {
  if (magnification == FMagnification) return;
  FMagnification = magnification;
  if (Handle() == nullptr) return;
  Handle()->SetMagnification(magnification);
  if (FShown != nullptr) Show(*FShown, WholeOf(*FShown));
}

TCanvas* TImage::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TCanvas>(PixelWidth(), PixelHeight());
    FCanvas->SetOnChange(&TImage::CanvasChanged, this);
  }
  return FCanvas.get();
}

void TImage::CanvasChanged(void* image) { Application->SchedulePaint(static_cast<TImage*>(image)); }

void TImage::Present() {
  if (FCanvas && Handle() != nullptr) Show(FCanvas->Pixels(), FCanvas->TakeChanges());
}

TRect TImage::WholeOf(const TPixelBuffer& pixels) { return {0, 0, pixels.Width, pixels.Height}; }

// A control that showed another buffer, or none, shows every pixel anew.
void TImage::Show(const TPixelBuffer& pixels, const TRect& changed) {
  Handle()->Present(pixels, FShown == &pixels ? changed : WholeOf(pixels));
  FShown = &pixels;
}
