// The application object.
#include "platform/core/Application.h"

#include <algorithm>

#include "platform/core/Image.h"

TApplication* Application = nullptr;

TApplicationScope::TApplicationScope() {
  if (Application != nullptr) throw Exception("The application object exists already");
  Application = new TApplication(CreateNativeApp());
}

TApplicationScope::~TApplicationScope() {
  delete Application;
  Application = nullptr;
}

TApplication::TApplication(std::unique_ptr<INativeApp> native) : TComponent(nullptr), FNative(std::move(native)) {}

TApplication::~TApplication() {
  // The forms' native parts must go before the backend itself.
  DestroyComponents();
  PendingPaints.clear();
  FNative.reset();
}

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  FMainForm->Show();
  Native().RunLoop();
}

void TApplication::Terminate() { Native().Quit(); }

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

void TApplication::Dispatch(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    ShowException(Exception(e.what()));
  } catch (...) {
    ShowException(Exception(""));
  }
  FlushPaints();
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
