// The application object.
#include "platform/core/Application.h"

#include <algorithm>

#include "platform/core/Image.h"

TApplication* Application = nullptr;

TApplicationScope::TApplicationScope() {
  if (Application != nullptr) throw Exception("The application object exists already");
  Application = new TApplication();
}

TApplicationScope::~TApplicationScope() {
  delete Application;
  Application = nullptr;
}

TApplication::TApplication() : TComponent(nullptr), FNative(CreateNativeApp(FEndRequest)) {}

TApplication::~TApplication() {
  // The forms' native parts must go before the backend itself.
  DestroyComponents();
  PendingPaints.clear();
  FNative.reset();
}

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  FMainForm->Show();
  FTerminating = false;
  Native().RunLoop();
  FTerminating = false;
}

void TApplication::Terminate() {
  FTerminating = true;
  Native().Quit();
}

void TApplication::TEndRequestSink::NativeEvent() noexcept {
  Application->RunGuarded([] {
    Application->Terminate();
    if (Application->FDispatchDepth == 0) Application->DestroyComponents();
  });
}

const std::string& TApplication::Title() {
  if (FTitle.empty()) FTitle = Native().ExecutableTitle();
  return FTitle;
}

std::string ErrorDisplayText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void TApplication::ShowException(const Exception& E) {
  Native().ShowError(Title(), ErrorDisplayText(E.Message));
}

void TApplication::Dispatch(const std::function<void()>& call) noexcept {
  ++FDispatchDepth;
  RunGuarded(call);
  --FDispatchDepth;
  RunGuarded([this] { FlushPaints(); });
}

void TApplication::RunGuarded(const std::function<void()>& call) noexcept {
  try {
    call();
  } catch (...) {
    ShowCaughtException();
  }
}

// Called inside a catch block: shows what was caught, as an empty message
// when it is not an exception with one.
void TApplication::ShowCaughtException() noexcept {
  try {
    ShowException(Exception(CaughtMessage("")));
  } catch (...) {
    // The error display itself failed (out of memory, say): there is no
    // other way left to tell the user, and the program goes on.
  }
}

void TApplication::SchedulePaint(TImage* image) {
  if (std::find(PendingPaints.begin(), PendingPaints.end(), image) == PendingPaints.end()) {
    PendingPaints.push_back(image);
  }
}

void TApplication::CancelPaint(TImage* image) {
  PendingPaints.erase(std::remove(PendingPaints.begin(), PendingPaints.end(), image), PendingPaints.end());
}

void TApplication::FlushPaints() {
  std::vector<TImage*> images;
  images.swap(PendingPaints);
  for (TImage* image : images) image->Present();
}

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color & 0xFFFFFFu;
  return Application->Native().SystemColor(static_cast<TSystemColorIndex>(color & 0xFF));
}
