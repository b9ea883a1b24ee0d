// The Qt backend's window: a top-level QWidget with a dialog frame.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Backend.h"

class TQtWindow : public INativeWindow {
 public:
  TQtWindow(INativeEventSink& onClose, INativeKeySink& onKey);
  ~TQtWindow() override;

  void SetCaption(const std::string& caption) override;
  void SetClientSize(int width, int height) override;
  void SetPosition(int left, int top) override;
  TFrameMargins FrameMargins() override;
  void SetColor(TColor rgb) override;
  void SetFont(const TFontSpec& font) override;
  void SetIcon(const TPixelBuffer& icon) override;
  void SetTabChain(const std::vector<INativeControl*>& chain) override;
  void Show() override;
  void Focus(INativeControl& control) override;
  INativeControl* FocusedControl() override;

  // The top-level widget, whose client area holds the controls.
  QWidget* Widget() const { return FWidget.get(); }

 private:
  std::unique_ptr<QWidget> FWidget;
  // The window manager's frame, once asked (X11).
  std::optional<TFrameMargins> FX11Frame;
};
