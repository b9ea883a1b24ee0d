// An image control: a stored picture, or a canvas of its own to draw on.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Control.h"

class TImage : public TControl {
 public:
  using TControl::TControl;
  ~TImage() override;
  const char* ClassName() const override { return "TImage"; }
  bool SetProperty(const std::string& name, const TFormValue& value) override;

  // The picture stored in the form description, decoded; empty if none.
  const TPixelBuffer& Picture() const { return FPicture; }

  // The control's size in its pictures' pixels: its bounds divided by the
  // magnification. The drawing is laid out in these.
  int PixelWidth() const { return Width() / FMagnification; }
  int PixelHeight() const { return Height() / FMagnification; }
  // Each pixel of the control's pictures shows as a magnification ×
  // magnification block of the display's pixels; set once the layout is
  // scaled, before anything is drawn.
  void Magnify(int magnification);

  // The canvas of the control's own bitmap, made at first use with the
  // control's size in its pixels at that moment and kept for the control's life. What is
  // drawn shows once the running handler has returned, so a picture drawn
  // within one handler is seen whole. Before the first use the control shows
  // nothing and its parent's colour shows through.
  TCanvas* Canvas();
  bool HasCanvas() const { return FCanvas != nullptr; }

  // Shows the canvas's pixels; the application calls it after each handler
  // that drew on it.
  void Present();

 protected:
  TNativeKind NativeKind() const override { return TNativeKind::Image; }
  void InitHandle() override;

 private:
  static void CanvasChanged(void* image);
  static TRect WholeOf(const TPixelBuffer& pixels);
  void Show(const TPixelBuffer& pixels, const TRect& changed);

  TPixelBuffer FPicture;
  std::unique_ptr<TCanvas> FCanvas;
  int FMagnification = 1;
  // The buffer presented last to the handle, or null.
  const TPixelBuffer* FShown = nullptr;
};
