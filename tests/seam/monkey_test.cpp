// A random user: sessions of clicks (on disabled buttons too), axis choices
// by mouse and keyboard, colour dialogs answered or cancelled, restarts and
// runs of ticks, through the real controls. After every step the window
// must agree with the rules the controls follow, kept here as a small model
// of their own:
// - the speed divisor stays within 20...300, in steps of 20: "+" takes 20
//   off, "-" adds 20;
// - a press at a limit greys that button out, until the other one is
//   pressed;
// - the axis: the chosen item, and only it, shows checked, and every frame
//   turns about it;
// - the focus is nowhere, or on an enabled control that takes it, and on
//   the checked item when it is in the radio group;
// - no frame before the first start, then exactly one frame at each tick:
//   where time is simulated, as many frames since the start as periods;
// - every frame in the colours last chosen with OK;
// - the same seed gives the same frames, where time is simulated.
//
// The seed is fixed, so that every run of the suite plays the same
// sessions. WIRECUBE_MONKEY_SEED (a number, or "random") and
// WIRECUBE_MONKEY_ACTIONS set the seed and the length of a session for the
// long runs by hand (see tests/README.md); every run prints its seed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "scene/Scene.h"
#include "tests/seam/SeamTest.h"

namespace {

constexpr std::uint64_t kFixedSeed = 20261215;

std::uint64_t Setting(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return otherwise;
  if (std::string(value) == "random") return std::random_device()();
  return std::strtoull(value, nullptr, 10);
}

// The axis a frame turned the cube about: the coordinate every vertex kept
// to the bit (0 for x, 1 for y, 2 for z), or 3 when none was kept, as in
// the compound turn.
int AxisKept(const TFigure& before, const TFigure& after) {
  for (int axis = 0; axis < 3; ++axis) {
    bool kept = true;
    for (int i = 0; i < before.Count; ++i) {
      const float* b = &before.Vertices[i].x;
      const float* a = &after.Vertices[i].x;
      kept = kept && std::memcmp(b + axis, a + axis, sizeof(float)) == 0;
    }
    if (kept) return axis;
  }
  return 3;
}

// Counts the fills and notes the line colour of every frame drawn.
class TFrameWatch : public ICanvasObserver {
 public:
  void CanvasFillRect(const TRect&, TColor color) override {
    ++Fills;
    Background = color;
  }
  void CanvasPenColor(TColor color) override { Lines = color; }
  void CanvasMoveTo(int, int) override {}
  void CanvasLineTo(int, int) override {}
  int Fills = 0;
  TColor Background = 0;
  TColor Lines = 0;
};

// What the rules say the window must show, kept apart from the program.
struct TModel {
  static constexpr int kFastest = 20;
  static constexpr int kSlowest = 300;
  static constexpr int kStep = 20;

  int Divisor = 180;
  bool PlusEnabled = true;
  bool MinusEnabled = true;
  bool Started = false;
  // Timer periods since the first start, where time is simulated.
  long long Periods = 0;
  TColor Background = clNavy;
  TColor Lines = clYellow;

  // A press of a speed button: at its limit it greys out; otherwise it
  // changes the speed, and the other button is pressed, so usable again.
  void Press(bool faster) {
    bool& own = faster ? PlusEnabled : MinusEnabled;
    bool& other = faster ? MinusEnabled : PlusEnabled;
    if (!own) return;
    if (Divisor == (faster ? kFastest : kSlowest)) {
      own = false;
      return;
    }
    Divisor += faster ? -kStep : kStep;
    other = true;
  }
  void Plus() { Press(true); }
  void Minus() { Press(false); }
};

class TMonkey {
 public:
  explicit TMonkey(std::uint64_t seed) : Random(seed) {
    TNotifyEvent draw = Form1->Timer1->OnTimer;
    Form1->Timer1->OnTimer = [this, draw](TObject* sender) {
      ASSERT_TRUE(Model.Started) << "a tick before the first start";
      // A real toolkit may tick between the dialog closing and the press
      // that opened it returning: the answer counts once the dialog has it.
      if (Answer.Dialog != nullptr && Answer.Dialog->Color() == Answer.Chosen) AnswerTaken();
      // The image makes its canvas at its first frame.
      Form1->Image1->Canvas()->SetObserver(&Watch);
      const int fills = Watch.Fills;
      const TFigure before = CubeFigure;
      draw(sender);
      ++Ticks;
      EXPECT_EQ(Watch.Fills, fills + 1) << "one frame at each tick";
      EXPECT_EQ(Watch.Background, Model.Background);
      EXPECT_EQ(Watch.Lines, Model.Lines);
      EXPECT_EQ(AxisKept(before, CubeFigure), Form1->RadioGroup1->ItemIndex()) << "the frame turned about another axis";
      const std::uint32_t* pixels = Form1->Image1->Canvas()->Pixels().Pixels.data();
      const size_t count = Form1->Image1->Canvas()->Pixels().Pixels.size();
      for (size_t i = 0; i < count; i += 97) Digest = Digest * 1099511628211u ^ pixels[i];
    };
  }
  ~TMonkey() {
    if (Form1->Image1->HasCanvas()) Form1->Image1->Canvas()->SetObserver(nullptr);
  }

  void Play(std::uint64_t actions) {
    for (std::uint64_t i = 0; i < actions && !testing::Test::HasFatalFailure(); ++i) {
      Step();
      Check();
      if (testing::Test::HasFailure()) {
        ADD_FAILURE() << "after action " << i + 1 << ": " << Last;
        return;
      }
    }
  }

  std::uint64_t Digest = 14695981039346656037u;
  int Ticks = 0;

 private:
  int Pick(int below) { return static_cast<int>(Random() % static_cast<std::uint64_t>(below)); }

  TColor RandomColour() {
    return MakeColor(static_cast<std::uint8_t>(Pick(256)), static_cast<std::uint8_t>(Pick(256)),
                     static_cast<std::uint8_t>(Pick(256)));
  }

  // The dialog the next press will open: OK with a colour, or Cancel. The
  // colour counts once the dialog has closed (AnswerTaken); until then the
  // frames behind it keep the old one.
  void AnswerColourDialog(TColor& modelColour, TColorDialog* dialog) {
    if (Pick(3) == 0) {
      SeamTest::Driver().AnswerNextColorDialog(std::nullopt, nullptr, {});
      Last += " cancel";
      return;
    }
    const TColor chosen = RandomColour();
    SeamTest::Driver().AnswerNextColorDialog(chosen, nullptr, {});
    Answer = {&modelColour, dialog, chosen};
    Last += " ok " + std::to_string(chosen);
  }
  void AnswerTaken() {
    if (Answer.Colour != nullptr) *Answer.Colour = Answer.Chosen;
    Answer = {};
  }

  // A press of whatever button has the keyboard focus, as the model sees it.
  void PressFocused(bool space) {
    INativeControl* focused = SeamTest::Driver().Focused();
    Last = space ? "space" : "return";
    if (focused == Form1->Button1->Handle()) Model.Plus();
    else if (focused == Form1->Button3->Handle()) Model.Minus();
    else if (focused == Form1->Button2->Handle()) Model.Started = true;
    else if (focused == Form1->Button4->Handle()) AnswerColourDialog(Model.Background, Form1->ColorDialog1);
    else if (focused == Form1->Button5->Handle()) AnswerColourDialog(Model.Lines, Form1->ColorDialog2);
    SeamTest::Driver().PressKey(space ? TNativeKey::Space : TNativeKey::Return);
    AnswerTaken();
    // Space on a radio item chooses it, and Return there does nothing.
  }

  void Step() {
    ISeamDriver& driver = SeamTest::Driver();
    switch (Pick(12)) {
      case 0:
        Last = "start";
        Model.Started = true;
        driver.Click(*Form1->Button2);
        break;
      case 1:
      case 2:
        Last = "plus";
        Model.Plus();
        driver.Click(*Form1->Button1);
        break;
      case 3:
      case 4:
        Last = "minus";
        Model.Minus();
        driver.Click(*Form1->Button3);
        break;
      case 5: {
        const int item = Pick(4);
        Last = "axis " + std::to_string(item);
        driver.ClickItem(*Form1->RadioGroup1, item);
        break;
      }
      case 6: {
        const bool background = Pick(2) == 0;
        Last = background ? "background" : "cube";
        AnswerColourDialog(background ? Model.Background : Model.Lines,
                           background ? Form1->ColorDialog1 : Form1->ColorDialog2);
        driver.Click(background ? *Form1->Button4 : *Form1->Button5);
        AnswerTaken();
        break;
      }
      case 7: {
        const TNativeKey keys[] = {TNativeKey::Tab, TNativeKey::ShiftTab, TNativeKey::Up,
                                 TNativeKey::Down, TNativeKey::Left, TNativeKey::Right};
        const int key = Pick(6);
        Last = "key " + std::to_string(key);
        driver.PressKey(keys[key]);
        break;
      }
      case 8: PressFocused(Pick(2) == 0); break;
      default: {
        const int periods = 1 + Pick(5);
        Last = "tick " + std::to_string(periods);
        if (Model.Started) Model.Periods += periods;
        driver.LetTimePass(100 * periods);
      }
    }
  }

  void Check() {
    EXPECT_EQ(SpeedDivisor, Model.Divisor);
    EXPECT_TRUE(SpeedDivisor >= TModel::kFastest && SpeedDivisor <= TModel::kSlowest &&
                SpeedDivisor % TModel::kStep == 0)
        << SpeedDivisor;
    EXPECT_EQ(Form1->Button1->Enabled(), Model.PlusEnabled);
    EXPECT_EQ(Form1->Button3->Enabled(), Model.MinusEnabled);
    EXPECT_EQ(Form1->ColorDialog1->Color(), Model.Background);
    EXPECT_EQ(Form1->ColorDialog2->Color(), Model.Lines);
    EXPECT_EQ(Form1->Timer1->Enabled(), Model.Started);
    if (SeamTest::Driver().TimeIsSimulated()) {
      EXPECT_EQ(Ticks, Model.Periods) << "frames since the start";
    }
    CheckAxis();
    CheckFocus();
  }

  void CheckAxis() {
    const int item = Form1->RadioGroup1->ItemIndex();
    EXPECT_TRUE(item >= 0 && item < 4) << item;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(SeamTest::Driver().ShowsChecked(*Form1->RadioGroup1, i), i == item) << "item " << i;
    }
  }

  void CheckFocus() {
    INativeControl* focused = SeamTest::Driver().Focused();
    if (focused == nullptr) return;
    for (const TButton* button : {Form1->Button2, Form1->Button1, Form1->Button3, Form1->Button4, Form1->Button5}) {
      if (focused == button->Handle()) {
        EXPECT_TRUE(button->Enabled()) << "the focus is on a disabled button";
        return;
      }
    }
    EXPECT_EQ(focused, Form1->RadioGroup1->ItemHandle(Form1->RadioGroup1->ItemIndex()))
        << "the focus is neither on a button nor on the checked item";
  }

  std::mt19937_64 Random;
  TModel Model;
  struct {
    TColor* Colour = nullptr;
    TColorDialog* Dialog = nullptr;
    TColor Chosen = 0;
  } Answer;
  TFrameWatch Watch;
  std::string Last;
};

using Monkey = SeamTest;

TEST_F(Monkey, RandomSessionsKeepEveryRule) {
  const std::uint64_t seed = Setting("WIRECUBE_MONKEY_SEED", kFixedSeed);
  // Simulated time runs thousands of actions in moments; real widgets and
  // dialogs are given a short session.
  const std::uint64_t actions = Setting("WIRECUBE_MONKEY_ACTIONS", Driver().TimeIsSimulated() ? 4000 : 150);
  std::printf("monkey seed %llu, %llu actions\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(actions));
  RecordProperty("seed", std::to_string(seed));

  std::uint64_t digest = 0;
  {
    TMonkey monkey(seed);
    monkey.Play(actions);
    digest = monkey.Digest;
    std::printf("monkey ticks %d\n", monkey.Ticks);
  }
  if (HasFailure() || !Driver().TimeIsSimulated()) return;

  // The same seed on a new window: the same frames.
  TearDown();
  SetUp();
  TMonkey again(seed);
  again.Play(actions);
  EXPECT_EQ(again.Digest, digest) << "seed " << seed << " played twice gave other frames";
}

}  // namespace
