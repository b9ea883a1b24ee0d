// The Qt backend's controls: each one a real widget in its parent.
#pragma once

#include <QWidget>

#include "platform/core/Backend.h"

class TQtControl : public INativeControl {
 public:
  TQtControl(TNativeKind kind, QWidget* parent, INativeEventSink& events);
  ~TQtControl() override;

  void SetBounds(int left, int top, int width, int height) override;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;
  void SetChecked(bool checked) override;
  void Present(const TPixelBuffer& pixels, const TRect& changed) override;
  void SetMagnification(int magnification) override;

  void SetTabStop(bool tabStop) override;

  TNativeKind Kind() const { return FKind; }
  QWidget* Widget() const { return FWidget; }
  // The control of ours that widget is, or null.
  static TQtControl* FromWidget(const QWidget* widget);

 private:
  TNativeKind FKind;
  // Parented to its parent's widget, as Qt's widgets are; the core destroys
  // children first, so deleting it here deletes nothing else.
  QWidget* FWidget;
};
