// The frame driver's player: the real TForm1 on the headless backend.
#include "tools/FramePlayer.h"

#include <cstdint>
#include <memory>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/headless/HeadlessDriver.h"
#include "scene/Scene.h"
#include "tools/FrameTrace.h"
#include "tools/GifFile.h"
#include "tools/PngFile.h"
#include "tools/Quoting.h"
#include "tools/System.h"

namespace {

// Every action goes through the native control, so the core's own checks
// apply: a disabled button ignores the click, a radio item is chosen through
// the guarded dispatch.
void Click(INativeControl* control) { THeadlessDriver::Click(control); }

class TFramePlayer {
 public:
  // gif, if given, takes every frame's picture.
  TFramePlayer(THeadlessDriver& driver, TFrameTrace& trace, bool vertices, TGifAnimation* gif, std::FILE* err)
      : Driver(driver), Trace(trace), Gif(gif), Err(err) {
    // The frame is the real handler's work; the wrapper only marks where
    // each one starts and, if wanted, lists the vertices it left and keeps
    // the picture it drew.
    DrawFrameHandler = Form1->Timer1->OnTimer;
    Form1->Timer1->OnTimer = [this, vertices](TObject* sender) {
      // Observed from the first frame on: the image makes its canvas at
      // first use, and the program's first use is its first frame.
      Form1->Image1->Canvas()->SetObserver(&Trace);
      Trace.BeginFrame();
      DrawFrameHandler(sender);
      if (vertices) WriteScene();
      if (Gif != nullptr && GifError.empty()) Gif->AddFrame(Form1->Image1->Canvas()->Pixels(), GifError);
    };
  }

  ~TFramePlayer() {
    Form1->Timer1->OnTimer = DrawFrameHandler;
    if (Form1->Image1->HasCanvas()) Form1->Image1->Canvas()->SetObserver(nullptr);
  }

  TFramePlayer(const TFramePlayer&) = delete;
  TFramePlayer& operator=(const TFramePlayer&) = delete;

  // Plays the script's actions as it reads them; stops as soon as the
  // frames can no longer be written or kept.
  void Play(std::string_view script) {
    ForEachAction(script, [this](const TAction& action) {
      Perform(action);
      ReportShownErrors();
      return !Stopped();
    });
  }

  // Why the animation could not take a frame; empty if it could.
  const std::string& AnimationError() const { return GifError; }

 private:
  void Perform(const TAction& action) {
    switch (action.Kind) {
      case TActionKind::Start: Click(Form1->Button2->Handle()); break;
      case TActionKind::Tick:
        for (long long i = 0; i < action.Periods && !Stopped(); ++i) Driver.AdvanceTime(Form1->Timer1->Interval());
        break;
      case TActionKind::Axis: Click(Form1->RadioGroup1->ItemHandle(action.AxisItem)); break;
      case TActionKind::Plus: Click(Form1->Button1->Handle()); break;
      case TActionKind::Minus: Click(Form1->Button3->Handle()); break;
      case TActionKind::Background: PressColorButton(Form1->Button4, action); break;
      case TActionKind::Cube: PressColorButton(Form1->Button5, action); break;
    }
  }

  void PressColorButton(TButton* button, const TAction& action) {
    Driver.ColorAnswer = [&action](TColor& color, TCustomColors&) {
      if (action.Cancel) return false;
      color = action.Color;
      return true;
    };
    Click(button->Handle());
    Driver.ColorAnswer = nullptr;
  }

  bool Stopped() const { return Trace.Failed() || !GifError.empty(); }

  void WriteScene() {
    Trace.WriteFigure(0, CubeFigure);
    for (int i = 0; i < MessageLength; ++i) Trace.WriteFigure(i + 1, LetterFigures[i]);
  }

  void ReportShownErrors() {
    const auto& shown = Driver.ErrorsShown;
    if (Reported == shown.size()) return;
    // The frames before the error go out first, so a reader sharing one
    // terminal sees them in order.
    Trace.Flush();
    for (; Reported < shown.size(); ++Reported) {
      WriteText(Err, "wirecube-frames: error shown: " + shown[Reported].Text + "\n");
    }
  }

  THeadlessDriver& Driver;
  TFrameTrace& Trace;
  TGifAnimation* Gif;
  std::string GifError;
  std::FILE* Err;
  TNotifyEvent DrawFrameHandler;
  size_t Reported = 0;
};

// What the window shows where the image is: the last frame, or, before any,
// nothing of the image, so the window's own colour shows through.
TPixelBuffer WindowPicture() {
  if (Form1->Image1->HasCanvas()) return Form1->Image1->Canvas()->Pixels();
  TPixelBuffer picture;
  picture.Width = Form1->ClientWidth();
  picture.Height = Form1->ClientHeight();
  const std::uint32_t background = PixelFromColor(ColorToRGB(Form1->Color()));
  picture.Pixels.assign(static_cast<size_t>(picture.Width) * picture.Height, background);
  return picture;
}

}  // namespace

int PlayScript(std::string_view script, const TPlaySettings& settings, std::FILE* out, std::FILE* err) {
  auto cannotWrite = [err](const std::string& file, const std::string& error) {
    WriteText(err, "wirecube-frames: cannot write " + Quoted(file) + ": " + error + "\n");
    return 1;
  };
  // An output that cannot be written is refused before anything plays.
  std::string error;
  TOutputFile png;
  if (!settings.PngFile.empty() && !png.Open(settings.PngFile, error)) return cannotWrite(settings.PngFile, error);
  std::unique_ptr<TGifAnimation> gif;
  if (!settings.GifFile.empty()) {
    gif = std::make_unique<TGifAnimation>();
    if (!gif->Open(settings.GifFile, error)) return cannotWrite(settings.GifFile, error);
  }

  Application->Initialize();
  Application->CreateForm(Form1);

  TFrameTrace trace(out);
  std::string gifError;
  {
    THeadlessDriver driver(Application->Native());
    TFramePlayer player(driver, trace, settings.Vertices, gif.get(), err);
    // The actions are the user's, so they happen while the program's event
    // loop runs; the loop ends when they do, as if the window were closed.
    driver.DuringLoop([&player, script] { player.Play(script); });
    Application->Run();
    gifError = player.AnimationError();
  }
  if (!trace.Flush() || trace.Failed()) {
    WriteText(err, "wirecube-frames: cannot write the frames to standard output: " + trace.FailureReason() + "\n");
    return 1;
  }
  // An animation that failed on the way stopped the run short: no picture
  // of where it stopped is written either.
  if (!gifError.empty()) return cannotWrite(settings.GifFile, gifError);
  if (!settings.PngFile.empty() && !WritePng(png, WindowPicture(), error)) {
    return cannotWrite(settings.PngFile, error);
  }
  if (gif) {
    // A script that draws no frame still gets the picture --png shows.
    if (gif->Frames() == 0 && !gif->AddFrame(WindowPicture(), error)) return cannotWrite(settings.GifFile, error);
    if (!gif->Finish(error)) return cannotWrite(settings.GifFile, error);
  }
  return 0;
}
