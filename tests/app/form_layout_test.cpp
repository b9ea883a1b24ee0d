// The main window as loaded from its description: every component's place and initial value, the window, the tab order.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/FormDescription.h"
#include "platform/core/Resources.h"
#include "tests/app/main_window_fixture.h"

namespace {

struct TPlacement {
  const char* Name;
  TControl* (*Field)();
  const char* Class;
  const char* Parent;
  int Left, Top, Width, Height;
  const char* Caption;
  int TabOrder;  // -1: the control takes no focus and has none
  TNativeKind Kind;
};

void PrintTo(const TPlacement& p, std::ostream* os) { *os << p.Name; }

const TPlacement kPlacements[] = {
    {"Image1", []() -> TControl* { return Form1->Image1; }, "TImage", "Form1", 0, 0, 457, 545, "", -1, TNativeKind::Image},
    {"Panel1", []() -> TControl* { return Form1->Panel1; }, "TPanel", "Form1", 65, 448, 320, 97, "", 0, TNativeKind::Panel},
    {"Image2", []() -> TControl* { return Form1->Image2; }, "TImage", "Panel1", 9, 4, 73, 59, "", -1, TNativeKind::Image},
    {"Button2", []() -> TControl* { return Form1->Button2; }, "TButton", "Panel1", 8, 64, 75, 25, "Поехали!!!", 0,
     TNativeKind::Button},
    {"RadioGroup1", []() -> TControl* { return Form1->RadioGroup1; }, "TRadioGroup", "Panel1", 88, 8, 81, 81,
     "Вокруг чего", 1, TNativeKind::GroupBox},
    {"GroupBox1", []() -> TControl* { return Form1->GroupBox1; }, "TGroupBox", "Panel1", 248, 8, 65, 81, "Скорость", 2,
     TNativeKind::GroupBox},
    {"Button1", []() -> TControl* { return Form1->Button1; }, "TButton", "GroupBox1", 18, 16, 25, 25, "+", 0,
     TNativeKind::Button},
    {"Button3", []() -> TControl* { return Form1->Button3; }, "TButton", "GroupBox1", 17, 48, 25, 25, "-", 1,
     TNativeKind::Button},
    {"GroupBox2", []() -> TControl* { return Form1->GroupBox2; }, "TGroupBox", "Panel1", 176, 8, 65, 81, "Цвета", 3,
     TNativeKind::GroupBox},
    {"Button4", []() -> TControl* { return Form1->Button4; }, "TButton", "GroupBox2", 8, 16, 51, 25, "Фона", 0,
     TNativeKind::Button},
    {"Button5", []() -> TControl* { return Form1->Button5; }, "TButton", "GroupBox2", 8, 48, 49, 25, "Кубика", 1,
     TNativeKind::Button},
};

class LoadedControl : public MainWindowTest, public ::testing::WithParamInterface<TPlacement> {};

TEST_P(LoadedControl, StandsWhereTheDescriptionPutsItAndSoDoesItsNativeControl) {
  const TPlacement& p = GetParam();
  TControl* control = p.Field();
  ASSERT_NE(control, nullptr) << "the field is bound";
  EXPECT_EQ(Form1->FindComponent(p.Name), control);
  EXPECT_STREQ(control->ClassName(), p.Class);
  EXPECT_EQ(control->Owner(), Form1);
  ASSERT_NE(control->Parent(), nullptr);
  EXPECT_EQ(control->Parent()->Name(), p.Parent);
  EXPECT_EQ(control->Left(), p.Left);
  EXPECT_EQ(control->Top(), p.Top);
  EXPECT_EQ(control->Width(), p.Width);
  EXPECT_EQ(control->Height(), p.Height);
  EXPECT_EQ(control->Caption(), p.Caption);
  if (p.TabOrder >= 0) {
    EXPECT_EQ(control->TabOrder(), p.TabOrder);
  }
  EXPECT_TRUE(control->Enabled());

  const THeadlessControl& native = Native(control);
  EXPECT_EQ(native.Kind, p.Kind);
  EXPECT_EQ(native.Parent, control->Parent()->Handle()) << "null for the window's client area";
  EXPECT_EQ(native.Left, p.Left);
  EXPECT_EQ(native.Top, p.Top);
  EXPECT_EQ(native.Width, p.Width);
  EXPECT_EQ(native.Height, p.Height);
  EXPECT_EQ(native.Text, p.Caption);
  EXPECT_TRUE(native.Enabled);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, LoadedControl, ::testing::ValuesIn(kPlacements));

using LoadedWindow = MainWindowTest;

// The axis items share the group's height less its 13-pixel caption line,
// a row above the items and 4 at the bottom (81 - 13 - 5 = 63) evenly, 15
// rows each, in one column inset 8 from the left: of the 3 rows left over,
// 1 goes above the items.
TEST_F(LoadedWindow, AxisItemsShareTheGroupBelowItsCaption) {
  const int tops[] = {15, 30, 45, 60};
  for (int i = 0; i < 4; ++i) {
    const auto& item = *static_cast<const THeadlessControl*>(Form1->RadioGroup1->ItemHandle(i));
    EXPECT_EQ((std::vector<int>{item.Left, item.Top, item.Width, item.Height}), (std::vector<int>{8, tops[i], 71, 15}))
        << "item " << i;
  }
}

TEST_F(LoadedWindow, ComponentsAreCreatedInTheDescriptionsOrder) {
  std::vector<std::string> names;
  for (const TComponent* c : Form1->Components()) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Image1", "Panel1", "Image2", "Button2", "RadioGroup1", "GroupBox1",
                                             "Button1", "Button3", "GroupBox2", "Button4", "Button5", "Timer1",
                                             "ColorDialog1", "ColorDialog2"}));
}

// The panel's bevel and colour, the group's single column, the window's
// frame and position are the only values the description may hold (see
// form_binding_errors_test.cpp); what shows of them is checked on every
// backend's screen.
TEST_F(LoadedWindow, PanelRadioGroupAndImagesHoldTheirInitialValues) {
  EXPECT_EQ(static_cast<const THeadlessControl*>(Form1->Panel1->Handle())->Kind, TNativeKind::Panel);

  const TRadioGroup& radio = *Form1->RadioGroup1;
  EXPECT_EQ(radio.Items(), (std::vector<std::string>{"X", "Y", "Z", "ZYX"}));
  EXPECT_EQ(radio.ItemIndex(), 3);
  for (int i = 0; i < 4; ++i) {
    const auto* item = static_cast<const THeadlessControl*>(radio.ItemHandle(i));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Kind, TNativeKind::RadioButton);
    EXPECT_EQ(item->Parent, radio.Handle());
    EXPECT_EQ(item->Text, radio.Items()[i]);
    EXPECT_EQ(item->Checked, i == 3) << "item " << i;
  }

  EXPECT_TRUE(Form1->Image1->Picture().Pixels.empty());
  EXPECT_EQ(Native(Form1->Image1).PresentCount, 0);
  EXPECT_FALSE(Form1->Image1->HasCanvas()) << "no picture until the first frame";
  EXPECT_EQ(Native(Form1->Image2).Shown.Pixels, Form1->Image2->Picture().Pixels) << "shown as decoded";
}

// The picture file as the description stores it.
std::string StoredPanelPicture() {
  const TFormNode root = ParseFormDescription(ResourceBytes("TFORM1"));
  for (const TFormNode& panel : root.Children) {
    for (const TFormNode& image : panel.Children) {
      if (image.Name != "Image2") continue;
      for (const TFormProperty& property : image.Properties) {
        if (property.Name == "Picture") return property.Value.Bytes;
      }
    }
  }
  return {};
}

std::uint32_t LittleEndian(const std::string& bytes, size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST_F(LoadedWindow, PanelPictureIsABlackAndWhite8BitBitmap) {
  const std::string bmp = StoredPanelPicture();
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(LittleEndian(bmp, 2, 4), bmp.size());
  EXPECT_EQ(LittleEndian(bmp, 14, 4), 40u) << "an info header";
  const std::uint32_t width = LittleEndian(bmp, 18, 4);
  const std::uint32_t height = LittleEndian(bmp, 22, 4);
  EXPECT_EQ(width, 72u);
  EXPECT_EQ(height, 57u);
  EXPECT_EQ(LittleEndian(bmp, 28, 2), 8u) << "bits per pixel";
  EXPECT_EQ(LittleEndian(bmp, 30, 4), 0u) << "uncompressed";
  const std::uint32_t paletteSize = LittleEndian(bmp, 46, 4);
  EXPECT_EQ(paletteSize, 256u);
  const std::uint32_t pixelsAt = LittleEndian(bmp, 10, 4);
  ASSERT_EQ(pixelsAt, 54u + 4 * 256);
  const size_t rowSize = (width + 3) / 4 * 4;
  ASSERT_EQ(bmp.size(), pixelsAt + rowSize * height);

  std::set<std::uint32_t> colours;
  for (size_t row = 0; row < height; ++row) {
    for (size_t x = 0; x < width; ++x) {
      const auto index = static_cast<unsigned char>(bmp[pixelsAt + row * rowSize + x]);
      colours.insert(LittleEndian(bmp, 54 + 4 * index, 3));
    }
  }
  EXPECT_EQ(colours, (std::set<std::uint32_t>{0x000000, 0xFFFFFF})) << "black and white, both used";
}

TEST_F(LoadedWindow, TimerAndDialogsHoldTheirInitialValues) {
  EXPECT_FALSE(Form1->Timer1->Enabled());
  EXPECT_EQ(Form1->Timer1->Interval(), 100);
  EXPECT_TRUE(Form1->Timer1->OnTimer) << "bound, though off";
  EXPECT_TRUE(Headless().Timers.empty()) << "no native timer while it is off";
  EXPECT_EQ(Form1->Timer1->Owner(), Form1);

  EXPECT_EQ(Form1->ColorDialog1->Color(), clNavy);
  EXPECT_EQ(Form1->ColorDialog2->Color(), clYellow);
  for (const TColorDialog* dialog : {Form1->ColorDialog1, Form1->ColorDialog2}) {
    EXPECT_EQ(dialog->Owner(), Form1);
    for (TColor custom : dialog->CustomColors()) EXPECT_EQ(custom, clWhite) << "no custom colours";
  }
}

TEST_F(LoadedWindow, WindowHasItsStoredPropertiesAndShowsThemResolved) {
  EXPECT_EQ(Form1->Name(), "Form1");
  EXPECT_EQ(Form1->Caption(), "=)");
  EXPECT_EQ(Form1->ClientWidth(), 457);
  EXPECT_EQ(Form1->ClientHeight(), 545);
  EXPECT_EQ(Form1->Left(), 418);
  EXPECT_EQ(Form1->Top(), 106);
  EXPECT_EQ(Form1->Color(), clBtnFace);
  EXPECT_EQ(Form1->Font().Name, "MS Sans Serif");
  EXPECT_EQ(Form1->Font().Height, -11);
  EXPECT_EQ(Form1->Font().Color, clWindowText);
  EXPECT_EQ(Form1->PixelsPerInch(), 96);
  EXPECT_EQ(Form1->TextHeight(), 13);
  EXPECT_EQ(Application->MainForm(), Form1);

  Form1->Show();
  const THeadlessWindow& window = Window();
  EXPECT_TRUE(window.Visible);
  EXPECT_EQ(window.Caption, "=)");
  EXPECT_EQ(window.ClientWidth, 457);
  EXPECT_EQ(window.ClientHeight, 545);
  EXPECT_EQ(window.Left, 418);
  EXPECT_EQ(window.Top, 106);
  EXPECT_EQ(window.Color, Headless().SystemColor(scBtnFace));
  EXPECT_EQ(window.Font.Name, "MS Sans Serif");
  EXPECT_EQ(window.Font.Height, -11);
  EXPECT_EQ(window.Font.Color, Headless().SystemColor(scWindowText));
}

// On a screen too small for the designed position the frame is moved just
// enough to fit (client 457×545 in a 3, 26, 3, 3 frame: 463×574); where the
// system places windows itself it is given no position at all.
TEST_F(LoadedWindow, FrameIsFittedIntoTheWorkAreaOrLeftToTheSystem) {
  Headless().WorkArea = {0, 0, 800, 600};
  Form1->Show();
  EXPECT_EQ(Window().Left, 337);
  EXPECT_EQ(Window().Top, 26);
  Headless().WorkArea = {0, 0, 1920, 1040};

  Headless().PlacedBySystem = true;
  delete Form1;
  Application->CreateForm(Form1);
  Form1->Show();
  EXPECT_FALSE(Window().Positioned);
  Headless().PlacedBySystem = false;
}

// The panel comes first on the window; inside it the start button, the
// radio group's items, then the speed group before the colour group, by tab
// order rather than by position.
TEST_F(LoadedWindow, FocusMovesThroughTheControlsInTabOrder) {
  Form1->Show();
  std::vector<INativeControl*> focusable;
  for (INativeControl* control : Window().TabChain) {
    const TNativeKind kind = static_cast<THeadlessControl*>(control)->Kind;
    if (kind == TNativeKind::Button || kind == TNativeKind::RadioButton) focusable.push_back(control);
  }
  const TRadioGroup& radio = *Form1->RadioGroup1;
  EXPECT_EQ(focusable, (std::vector<INativeControl*>{Form1->Button2->Handle(), radio.ItemHandle(0),
                                                     radio.ItemHandle(1), radio.ItemHandle(2), radio.ItemHandle(3),
                                                     Form1->Button1->Handle(), Form1->Button3->Handle(),
                                                     Form1->Button4->Handle(), Form1->Button5->Handle()}));
}

}  // namespace
