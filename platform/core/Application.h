// The application object: start-up, the main form, the event loop and the
// standard error display.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/core/Form.h"

class TImage;

class TApplication : public TComponent {
 public:
  // Makes the backend; throws Exception if the system refuses it.
  TApplication();
  // The forms, and with them every component, go first, last made first;
  // the backend goes last.
  ~TApplication() override;
  const char* ClassName() const override { return "TApplication"; }

  // The platform's own preparation: the backend is ready from construction.
  void Initialize() {}

  // Creates a form owned by the application, stores it in Reference before
  // loading its description, and makes the first form created the main
  // form. If loading fails, Reference is set back to null and the exception
  // goes on to the caller.
  template <class T>
  void CreateForm(T*& Reference) {
    T* form = new T(this);
    Reference = form;
    try {
      form->LoadFromResource();
    } catch (...) {
      Reference = nullptr;
      delete form;
      throw;
    }
    if (FMainForm == nullptr) FMainForm = form;
  }

  // Shows the main form and runs the event loop until it is closed.
  void Run();
  // Ends the event loop: no timer tick reaches the program from here until
  // the loop has returned.
  void Terminate();
  bool Terminating() const { return FTerminating; }
  TForm* MainForm() const { return FMainForm; }
  // A form being destroyed stops being the main form.
  void FormDestroyed(TForm* form) {
    if (FMainForm == form) FMainForm = nullptr;
  }

  // The standard error display: the message, with a full stop added when its
  // last character sorts after ".", in a modal box captioned with Title.
  void ShowException(const Exception& E);
  // The executable's file name without its extension.
  const std::string& Title();

  // Every call from the platform into program code goes through here: an
  // exception escaping the call is shown with the standard error display
  // and the program goes on. Pictures drawn during the call are shown once
  // it has returned. Nothing escapes it, so backends can call it from
  // anywhere their toolkit reports an event.
  void Dispatch(const std::function<void()>& call) noexcept;

  void SchedulePaint(TImage* image);
  void CancelPaint(TImage* image);

  INativeApp& Native() { return *FNative; }

 private:
  // The system asks the program to end (a signal, the session ending). It
  // ends as when the main window is closed, and when no handler is running
  // its components go at once, in order: a system may end the process as
  // soon as the backend has answered it.
  struct TEndRequestSink : INativeEventSink {
    void NativeEvent() noexcept override;
  };

  void RunGuarded(const std::function<void()>& call) noexcept;
  void ShowCaughtException() noexcept;
  void FlushPaints();

  TEndRequestSink FEndRequest;
  std::unique_ptr<INativeApp> FNative;
  bool FTerminating = false;
  int FDispatchDepth = 0;
  TForm* FMainForm = nullptr;
  std::string FTitle;
  std::vector<TImage*> PendingPaints;
};

// The application object: made by the platform's start-up before the
// program's entry runs, and destroyed by its exit processing.
extern TApplication* Application;

// The platform's start-up and exit processing, in the program's start (see
// ProgramEntry.h) and in tools and tests that run the platform themselves:
// makes Application on the linked backend for as long as the scope lives.
class TApplicationScope {
 public:
  TApplicationScope();
  ~TApplicationScope();
  TApplicationScope(const TApplicationScope&) = delete;
  TApplicationScope& operator=(const TApplicationScope&) = delete;
};

// A colour as RGB: system colours take the user's scheme's value.
TColor ColorToRGB(TColor color);

// The message text of the standard error display.
std::string ErrorDisplayText(const std::string& message);
