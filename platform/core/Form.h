// A top-level window built from its form description.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Color.h"
#include "platform/core/Control.h"

class TForm;

// The fields and handlers a form class publishes, so the form description can
// bind them by name. A form class fills it in Publish().
class TPublished {
 public:
  template <class T>
  void Field(const char* name, T*& field) {
    Fields.push_back({name, [&field](TComponent* c) {
                        T* typed = dynamic_cast<T*>(c);
                        if (typed != nullptr) field = typed;
                        return typed != nullptr;
                      }});
  }
  template <class F>
  void Handler(const char* name, F* form, void (F::*method)(TObject*)) {
    Handlers.push_back({name, [form, method](TObject* sender) { (form->*method)(sender); }});
  }

  struct TField {
    std::string Name;
    std::function<bool(TComponent*)> Bind;  // false if the class does not fit
  };
  struct THandler {
    std::string Name;
    TNotifyEvent Call;
  };
  std::vector<TField> Fields;
  std::vector<THandler> Handlers;
};

enum TFormBorderStyle { bsDialog };
enum TPosition { poDesigned };

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  TColor Color = clWindowText;
};

class TForm : public TControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;
  bool SetProperty(const std::string& name, const TFormValue& value) override;

  // Reads the form description stored as the resource named after the class
  // (TForm1 -> "TFORM1"): creates every component, sets its properties,
  // binds fields and handlers by name and scales the layout to the display.
  // Throws Exception naming what is wrong and on which line.
  void LoadFromResource();
  // The same from a description given as text.
  void LoadFromText(const std::string& resourceName, const std::string& text);

  int ClientWidth() const { return FClientWidth; }
  int ClientHeight() const { return FClientHeight; }
  TColor Color() const { return FColor; }
  TFormBorderStyle BorderStyle() const { return bsDialog; }
  TPosition Position() const { return poDesigned; }
  const TFont& Font() const { return FFont; }
  int PixelsPerInch() const { return FPixelsPerInch; }
  int TextHeight() const { return FTextHeight; }

  // Shows the window at its stored position, the focus on its first tab
  // stop.
  void Show();
  INativeWindow& NativeWindow() { return *FWindow; }
  // control is about to be disabled: if it has the focus, or holds the
  // control that has it, the focus moves on to the next tab stop that can
  // take it, as Tab would move it.
  void FocusLeaving(const TControl& control);

 protected:
  virtual void Publish(TPublished& published) = 0;
  TNativeKind NativeKind() const override { return TNativeKind::Panel; }

 private:
  friend class TFormReader;
  void Place();
  // The user asks to close the window.
  struct TCloseSink : ::INativeEventSink {
    explicit TCloseSink(TForm& form) : Form(form) {}
    void NativeEvent() noexcept override;
    TForm& Form;
  };
  // The user presses a key in the window.
  struct TKeySink : ::INativeKeySink {
    explicit TKeySink(TForm& form) : Form(form) {}
    void NativeKey(TNativeKey key) noexcept override;
    TForm& Form;
  };
  void ScaleToDisplay();
  // Every control, depth first: a parent's controls by tab order, each
  // followed by its own.
  std::vector<TControl*> ControlsInTabOrder();
  // Gives the focus and clicks as key does with the focus where it is.
  void KeyPressed(TNativeKey key);

  TCloseSink FCloseSink{*this};
  TKeySink FKeySink{*this};
  std::unique_ptr<INativeWindow> FWindow;
  int FClientWidth = 0;
  int FClientHeight = 0;
  TColor FColor = clBtnFace;
  TFont FFont;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
};
