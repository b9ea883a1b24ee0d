// Qt's colour dialog in the user's language, the program's own captions
// as stored. Each suite runs in a process of its own started in that
// language (see CMakeLists.txt): Qt takes the locale once, at start-up.
#include <QColorDialog>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/qt/tests/WidgetTest.h"

namespace {

struct TDialogWords {
  std::string Title;
  std::vector<std::string> Buttons;  // in the dialog's order
};

// What the colour dialog says, read from its widgets.
TDialogWords Shown() {
  TDialogWords words;
  WhenShown<QColorDialog>([&words](QColorDialog& dialog) {
    words.Title = dialog.windowTitle().toStdString();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      words.Buttons.push_back(button->text().toStdString());
    }
    dialog.reject();
  });
  Click(Form1->Button4);
  return words;
}

// The window's own words never change with the language.
void ExpectStoredCaptions() {
  EXPECT_EQ(WindowWidget()->windowTitle(), "=)");
  auto text = [](const TControl* control) { return static_cast<QPushButton*>(WidgetOf(control))->text(); };
  EXPECT_EQ(text(Form1->Button2), "Поехали!!!");
  EXPECT_EQ(text(Form1->Button4), "Фона");
  EXPECT_EQ(text(Form1->Button5), "Кубика");
  EXPECT_EQ(static_cast<QGroupBox*>(WidgetOf(Form1->RadioGroup1))->title(), "Вокруг чего");
}

void ExpectWords(const char* locale, const TDialogWords& expected) {
  ASSERT_EQ(QLocale().name().toStdString(), locale) << "started in another language: run it through ctest";
  const TDialogWords shown = Shown();
  EXPECT_EQ(shown.Title, expected.Title);
  EXPECT_EQ(shown.Buttons, expected.Buttons);
  ExpectStoredCaptions();
}

using RussianDesktop = WidgetTest;
using EnglishDesktop = WidgetTest;

// Qt's Russian keeps "OK" as it is.
TEST_F(RussianDesktop, TheColourDialogSpeaksRussian) {
  ExpectWords("ru_RU", {"Выбор цвета", {"&Взять цвет с экрана", "&Добавить к пользовательским цветам", "OK", "Отмена"}});
}

TEST_F(EnglishDesktop, TheColourDialogSpeaksEnglish) {
  ExpectWords("C", {"Select Color", {"&Pick Screen Color", "&Add to Custom Colors", "OK", "Cancel"}});
}

}  // namespace
