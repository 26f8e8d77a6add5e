// Drives the real window on the offscreen platform: the languages offered
// from the data directory's descriptions, their choice on the panel and in
// the chooser, the translate command and its display, the clear button, the
// check box, the problem dialogs and the message boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>

#include "engine/core/collection.h"
#include "platform/code_page.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/window_support.h"
#include "ui/language_chooser.h"
#include "ui/main_window.h"
#include "ui/widgets.h"

namespace mq::ui {
namespace {

using testing::ColouredRun;
using testing::LayoutCall;
using testing::RecordingKeyboardLayouts;

const QRgb kColour2 = qRgb(110, 20, 70);
const QRgb kColour3 = qRgb(165, 30, 105);

constexpr const char* kNoAlphabet = "Не могу найти файл с информацией об алфавите!";

// A language of no panel, written as data only.
const testing::Description kUzbek{"Узбекский", "Кавказ и Средняя Азия", {"uz", "o'zbek"}, std::nullopt, "uz", 1091};
const std::vector<std::pair<std::string, std::string>> kUzbekLetters = {
    {"b", "Б"}, {"e", "Е"}, {"k", "К"}, {"o", "У"}, {"z", "З"}};

// The shipped descriptions, the test language's data as English's.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    testing::CopyDescriptions(data.Path());
    testing::CopyTestLanguage(data.Path());
  }

  template <class Window = TForm1>
  Window& Open() {
    auto opened = std::make_unique<Window>(data.Path().string(), layouts);
    Window& result = *opened;
    window = std::move(opened);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return result;
  }

  LanguageButton* Button(const char* caption) const {
    for (LanguageButton* button : window->SpeedButtons) {
      if (button->text() == QString::fromUtf8(caption)) return button;
    }
    ADD_FAILURE() << "no language button " << caption;
    return nullptr;
  }

  void Choose(const char* caption) { QTest::mouseClick(Button(caption), Qt::LeftButton); }

  LanguageButton* DownButton() const {
    for (LanguageButton* button : window->SpeedButtons) {
      if (button->isChecked()) return button;
    }
    return nullptr;
  }

  // The chooser's entry of a language, by its name.
  QTreeWidgetItem* Entry(const char* name) const {
    const QList<QTreeWidgetItem*> found =
        window->Chooser->List->findItems(QString::fromUtf8(name), Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found) {
      if (window->Chooser->LanguageOf(item) != nullptr) return item;
    }
    return nullptr;
  }

  void ClickEntry(const char* name) {
    QTreeWidgetItem* item = Entry(name);
    ASSERT_NE(item, nullptr) << name;
    QTreeWidget* list = window->Chooser->List;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }

  std::string Highlighted() const {
    const LanguageDescription* language = window->Chooser->Highlighted();
    return language != nullptr ? language->code : std::string("(none)");
  }

  // The headings the chooser shows, and the languages under them, as
  // "heading: name, name".
  QStringList Shown() const {
    QStringList shown;
    const QTreeWidget* list = window->Chooser->List;
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
      const QTreeWidgetItem* heading = list->topLevelItem(g);
      if (heading->isHidden()) continue;
      QStringList names;
      for (int i = 0; i < heading->childCount(); ++i) {
        if (!heading->child(i)->isHidden()) names += heading->child(i)->text(0);
      }
      shown += heading->text(0) + ": " + names.join(", ");
    }
    return shown;
  }

  // Types into the chooser's find field, key by key. QTest types ASCII
  // only: the keys are sent as key events that carry their text.
  void Find(const QString& text) {
    QLineEdit* field = window->Chooser->Find;
    field->clear();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(field, &press);
      QApplication::sendEvent(field, &release);
    }
    ASSERT_EQ(field->text(), text);
  }

  void Type(const QString& text) {
    window->Memo2->setPlainText(text);
    window->Memo2->moveCursor(QTextCursor::End);
  }

  void Translate(const QString& text) {
    Type(text);
    QTest::mouseClick(window->Button1, Qt::LeftButton);
  }

  QString Input() const { return window->Memo2->toPlainText(); }
  QString Result() const { return window->Memo1->toPlainText(); }
  std::vector<ColouredRun> Colours() const { return testing::ColouredRuns(*window->Memo1->document()); }

  mq::testing::TempDir data;
  RecordingKeyboardLayouts layouts;
  testing::ModalBoxCloser boxes;
  std::unique_ptr<TForm1> window;
};

TEST_F(WindowTest, StartsWithEnglishLoadedAndTheLayoutUntouched) {
  TForm1& form = Open();
  for (LanguageButton* button : form.SpeedButtons) {
    EXPECT_EQ(button->isChecked(), button->text() == "Английский") << button->text().toStdString();
  }
  EXPECT_TRUE(form.CheckBox1->isChecked());
  ASSERT_NE(form.Engine, nullptr);
  EXPECT_EQ(form.Engine->LanguageCode, "english");
  EXPECT_EQ(form.Engine->State(), LoadState::Loaded);
  EXPECT_EQ(form.Engine->InputPage().Number(), 1252);
  EXPECT_EQ(form.ChosenLanguage, "english");
  EXPECT_EQ(Highlighted(), "english");
  EXPECT_EQ(form.CurrentLayout, "00000409");
  EXPECT_EQ(form.LayoutTable.at(1062), "00000426");
  EXPECT_EQ(form.LayoutTable.at(2068), "00000814");
  // The keyboard service learns the layouts from the descriptions.
  EXPECT_EQ(layouts.names.at("00000407"), "de");
  EXPECT_EQ(layouts.names.at("00000426"), "lv");
  EXPECT_TRUE(layouts.calls.empty());
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Английский");
  EXPECT_EQ(form.focusWidget(), form.Button1);
  EXPECT_TRUE(form.Memo2->toPlainText().isEmpty());
  EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
}

TEST_F(WindowTest, ControlsBearTheirCaptionsAndTheWindowFitsASmallScreen) {
  TForm1& form = Open();
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  // 1366 by 768, less a title bar and a panel of the desktop.
  EXPECT_LE(form.width(), 1366);
  EXPECT_LE(form.height(), 768 - 80);
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(239, 236, 221));
  EXPECT_EQ(form.font().pixelSize(), 16);

  struct Caption {
    QWidget* control;
    QString caption;
  };
  const std::vector<Caption> captions = {
      {form.Button4, "Очистить"},  {form.Button1, "Перевести"},
      {form.GroupBox1, "Транскрибировать с языка"}, {form.GroupBox2, "Все языки"},
      {form.Label1, "Оригинал"},   {form.Label2, "Перевод"},
      {form.Label3, "Не переключать раскладку"},
  };
  for (const Caption& expected : captions) {
    SCOPED_TRACE(expected.control->objectName().toStdString());
    QString caption;
    if (auto* button = qobject_cast<QAbstractButton*>(expected.control)) caption = button->text();
    if (auto* label = qobject_cast<QLabel*>(expected.control)) caption = label->text();
    if (auto* group = qobject_cast<QGroupBox*>(expected.control)) caption = group->title();
    EXPECT_EQ(caption, expected.caption);
  }
  // The chooser stands beside the original controls, wholly in the window,
  // its list most of the window's height.
  EXPECT_TRUE(form.rect().contains(form.GroupBox2->geometry()));
  for (QWidget* control : {static_cast<QWidget*>(form.Image1), static_cast<QWidget*>(form.Memo2),
                           static_cast<QWidget*>(form.Memo1), static_cast<QWidget*>(form.Button1),
                           static_cast<QWidget*>(form.GroupBox1)}) {
    EXPECT_FALSE(control->geometry().intersects(form.GroupBox2->geometry())) << control->objectName().toStdString();
  }
  EXPECT_GT(form.Chooser->List->height(), form.height() / 2);

  EXPECT_EQ(form.Button1->font().pixelSize(), 16);
  EXPECT_EQ(form.Memo1->font().pixelSize(), 16);
  EXPECT_EQ(form.Memo2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(form.Memo2->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_TRUE(form.Memo1->isReadOnly());
  EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_TRUE(form.Image1->Picture()->isValid());
  EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(WindowTest, ThePanelHoldsTheOriginalLanguagesInTheirPlaces) {
  TForm1& form = Open();
  std::vector<LanguageDescription> panel;
  for (const LanguageDescription& language : testing::ShippedLanguages()) {
    if (language.panel) panel.push_back(language);
  }
  ASSERT_EQ(panel.size(), 36u);
  ASSERT_EQ(form.SpeedButtons.size(), 36u);
  std::set<QString> names;
  for (std::size_t i = 0; i < panel.size(); ++i) {
    const LanguageDescription& language = panel[i];
    const LanguageButton* button = form.SpeedButtons[i];
    SCOPED_TRACE(language.code);
    EXPECT_EQ(button->text(), QString::fromStdString(language.name));
    EXPECT_EQ(button->parentWidget(), form.GroupBox1);
    EXPECT_EQ(button->objectName() + "Click", QString::fromStdString(language.panel->button));
    EXPECT_TRUE(button->Picture()->isValid());
    names.insert(button->objectName());
    // Column by column, twelve rows each, side by side without overlap.
    if (i % 12 != 0) {
      const LanguageButton* above = form.SpeedButtons[i - 1];
      EXPECT_EQ(button->x(), above->x());
      EXPECT_GE(button->y(), above->geometry().bottom());
    } else if (i > 0) {
      EXPECT_GE(button->x(), form.SpeedButtons[i - 12]->geometry().right());
      EXPECT_EQ(button->y(), form.SpeedButtons[i - 12]->y());
    }
    EXPECT_TRUE(form.GroupBox1->rect().contains(button->geometry()));
  }
  EXPECT_EQ(names.size(), 36u);
}

TEST_F(WindowTest, TheChooserListsEveryLanguageUnderItsGroupInTheGroupsOrder) {
  testing::WriteLanguage(data.Path(), "uzbek", 1252, kUzbekLetters, kUzbek);
  TForm1& form = Open();
  std::vector<LanguageDescription> languages = testing::ShippedLanguages();
  LanguageDescription uzbek;
  uzbek.code = "uzbek";
  uzbek.name = kUzbek.name;
  uzbek.group = kUzbek.group;
  languages.push_back(uzbek);

  // Each language once, under its own group.
  QTreeWidget* list = form.Chooser->List;
  std::size_t entries = 0;
  for (int g = 0; g < list->topLevelItemCount(); ++g) entries += static_cast<std::size_t>(list->topLevelItem(g)->childCount());
  EXPECT_EQ(entries, languages.size());
  for (const LanguageDescription& language : languages) {
    const QTreeWidgetItem* item = Entry(language.name.c_str());
    ASSERT_NE(item, nullptr) << language.code;
    ASSERT_NE(item->parent(), nullptr);
    EXPECT_EQ(item->parent()->text(0), QString::fromStdString(language.group)) << language.code;
    EXPECT_EQ(form.Chooser->LanguageOf(item)->code, language.code);
  }
  // The groups that have languages, in their order; a heading is not a
  // language.
  QStringList expected;
  for (const std::string& group : LanguageGroups()) {
    if (std::any_of(languages.begin(), languages.end(), [&](const LanguageDescription& l) { return l.group == group; })) {
      expected += QString::fromStdString(group);
    }
  }
  QStringList headings;
  for (int g = 0; g < list->topLevelItemCount(); ++g) {
    headings += list->topLevelItem(g)->text(0);
    EXPECT_EQ(form.Chooser->LanguageOf(list->topLevelItem(g)), nullptr);
  }
  EXPECT_EQ(headings, expected);
  EXPECT_TRUE(headings.contains("Кавказ и Средняя Азия"));
}

TEST_F(WindowTest, TabOrderAndStacking) {
  TForm1& form = Open();
  // The language panel is one stop, its button that is down; the arrow
  // keys move within it. The chooser's find field and list come next.
  LanguageButton* english = Button("Английский");
  const std::vector<QWidget*> expected = {form.Button1,       form.Memo1, form.Button4,   english,     form.Chooser->Find,
                                          form.Chooser->List, form.Memo2, form.CheckBox1, form.Button1};

  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Button1->setFocus();
  std::vector<QWidget*> visited = {QApplication::focusWidget()};
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);

  // Bottom to top: Label1 and Label2 under the picture, Label3 over it, the
  // fields, buttons, check box and group over everything.
  const QObjectList& children = form.children();
  auto level = [&children](QObject* control) { return children.indexOf(control); };
  EXPECT_LT(level(form.Label1), level(form.Image1));
  EXPECT_LT(level(form.Label2), level(form.Image1));
  EXPECT_LT(level(form.Image1), level(form.Label3));
  for (QWidget* control : {static_cast<QWidget*>(form.Memo2), static_cast<QWidget*>(form.Button4),
                           static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.Memo1),
                           static_cast<QWidget*>(form.CheckBox1), static_cast<QWidget*>(form.GroupBox1)}) {
    EXPECT_GT(level(control), level(form.Label3)) << control->objectName().toStdString();
  }
}

struct LanguageCase {
  const char* caption;
  const char* code;
  int codePage;
  const char* layout;
  const char* reading;  // what the language's own test data makes of "a"
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.code; }

class LanguageChoiceTest : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoiceTest, LoadsItsOwnDataAndSwitchesTheLayoutWhenTheBoxIsUnchecked) {
  // Every language reads "a" differently, so the result shows whose data
  // was loaded.
  for (const LanguageCase& language :
       {LanguageCase{"", "francais", 1252, "", "ф"}, LanguageCase{"", "latvian", 1257, "", "л"},
        LanguageCase{"", "lithuanian", 1257, "", "т"}, LanguageCase{"", "slovene", 1250, "", "с"},
        LanguageCase{"", "norsk", 1257, "", "н"}, LanguageCase{"", "slovenska", 1250, "", "к"},
        LanguageCase{"", "hellenic", 1253, "", "г"}, LanguageCase{"", "vietnam", 1258, "", "в"},
        LanguageCase{"", "niderlands", 1252, "", "д"}}) {
    testing::WriteLanguage(data.Path(), language.code, language.codePage, {{"a", language.reading}});
  }
  TForm1& form = Open();
  QTest::mouseClick(form.Label3, Qt::LeftButton);
  ASSERT_FALSE(form.CheckBox1->isChecked());

  const LanguageCase& language = GetParam();
  Choose(language.caption);
  EXPECT_TRUE(Button(language.caption)->isChecked());
  EXPECT_FALSE(Button("Английский")->isChecked());
  ASSERT_NE(form.Engine, nullptr);
  EXPECT_EQ(form.Engine->LanguageCode, language.code);
  EXPECT_EQ(form.Engine->State(), LoadState::Loaded);
  EXPECT_EQ(form.ChosenLanguage, language.code);
  EXPECT_EQ(Highlighted(), language.code);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Morvalquine — ") + QString::fromUtf8(language.caption));
  EXPECT_EQ(form.CurrentLayout, language.layout);
  // The input is read in the alphabet the description gives.
  EXPECT_EQ(form.Engine->InputPage().Number(), language.codePage);
  EXPECT_EQ(layouts.calls, (std::vector<LayoutCall>{{"load", language.layout, 0, 0x11},
                                                    {"activate", "", RecordingKeyboardLayouts::kHandle, 0x8}}));
  EXPECT_TRUE(boxes.Boxes().empty());

  Translate("a");
  EXPECT_EQ(Result(), QString::fromUtf8(language.reading) + "\n\n");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageChoiceTest,
    ::testing::Values(LanguageCase{"Французский", "francais", 1252, "0000040C", "ф"},
                      LanguageCase{"Латвийский", "latvian", 1257, "00000426", "л"},
                      LanguageCase{"Литовский", "lithuanian", 1257, "00000427", "т"},
                      LanguageCase{"Словенский", "slovene", 1250, "00000424", "с"},
                      LanguageCase{"Норвежский", "norsk", 1257, "00000814", "н"},
                      LanguageCase{"Словацкий", "slovenska", 1250, "0000041B", "к"},
                      LanguageCase{"Греческий", "hellenic", 1253, "00000408", "г"},
                      LanguageCase{"Вьетнамский", "vietnam", 1258, "00000409", "в"},
                      LanguageCase{"Голладский", "niderlands", 1252, "00000413", "д"}));

TEST_F(WindowTest, EveryPanelButtonChoosesItsOwnLanguage) {
  TForm1& form = Open();
  QTest::mouseClick(form.Label3, Qt::LeftButton);
  int buttons = 0;
  for (const LanguageDescription& language : testing::ShippedLanguages()) {
    if (!language.panel) continue;
    ++buttons;
    SCOPED_TRACE(language.code);
    layouts.calls.clear();
    boxes.Clear();
    Choose(language.name.c_str());
    EXPECT_EQ(form.ChosenLanguage, language.code);
    ASSERT_NE(form.ChosenDescription(), nullptr);
    EXPECT_EQ(form.ChosenDescription()->name, language.name);
    EXPECT_EQ(DownButton(), Button(language.name.c_str()));
    EXPECT_EQ(Highlighted(), language.code);
    EXPECT_EQ(layouts.calls,
              (std::vector<LayoutCall>{{"load", LayoutIdentifier(language.localeId), 0, 0x11},
                                       {"activate", "", RecordingKeyboardLayouts::kHandle, 0x8}}));
    // Only English has data here: every other choice says so, once.
    if (language.code == "english") {
      EXPECT_TRUE(boxes.Boxes().empty());
    } else {
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_TRUE(boxes.Boxes()[0].problems);
      EXPECT_TRUE(boxes.Boxes()[0].text.contains(QString::fromStdString("«" + language.name + "»")));
    }
  }
  EXPECT_EQ(buttons, 36);
}

TEST_F(WindowTest, WithTheBoxCheckedTheLayoutIsLeftAlone) {
  testing::WriteLanguage(data.Path(), "francais", 1252, {{"a", "ф"}});
  TForm1& form = Open();
  Choose("Французский");
  EXPECT_EQ(form.Engine->LanguageCode, "francais");
  EXPECT_TRUE(layouts.calls.empty());
}

TEST_F(WindowTest, ClickingTheChosenButtonAgainLoadsTheLanguageIntoAFreshEngine) {
  TForm1& form = Open();
  // A language file changed in between is read anew.
  testing::WriteLanguage(data.Path(), "english", 1252, {{"a", "я"}});
  Choose("Английский");
  EXPECT_TRUE(Button("Английский")->isChecked());
  ASSERT_NE(form.Engine, nullptr);
  Translate("a");
  EXPECT_EQ(Result(), "я\n\n");
}

TEST_F(WindowTest, Label3TogglesTheCheckBox) {
  TForm1& form = Open();
  QTest::mouseClick(form.Label3, Qt::LeftButton);
  EXPECT_FALSE(form.CheckBox1->isChecked());
  QTest::mouseClick(form.Label3, Qt::LeftButton);
  EXPECT_TRUE(form.CheckBox1->isChecked());
}

TEST_F(WindowTest, TranslateButtonListsEveryVariantAndColoursWhereTheyDiffer) {
  Open();
  Translate("Kate");
  // Each entry keeps the input's line end and gets one more line break.
  EXPECT_EQ(Result(), "Кейт\n\nКэйт\n\n");
  EXPECT_EQ(Colours(), (std::vector<ColouredRun>{{0, "Кейт", kColour2}, {6, "Кэйт", kColour2}}));
  EXPECT_EQ(Input(), "Kate");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WindowTest, OneResultLineIsNotColoured) {
  Open();
  Translate("Tess, Paris!");
  EXPECT_EQ(Result(), "Тесс, Париж!\n\n");
  EXPECT_TRUE(Colours().empty());
}

TEST_F(WindowTest, ThreeLinesDifferingInTwoWordsTakeTwoColours) {
  // An exception with three forms of two words each.
  std::ofstream(data.File("english.ex"), std::ios::binary)
      << "Ben;\xCA\xE5\xE9\xF2 \xCB\xE8\r\n"   // Кейт Ли
         "Ben;\xCA\xFD\xE9\xF2 \xCB\xE8\r\n"   // Кэйт Ли
         "Ben;\xCA\xFD\xE9\xF2 \xCB\xF3\r\n";  // Кэйт Лу
  Open();
  Translate("BEN");
  EXPECT_EQ(Result(), "КЕЙТ ЛИ\n\nКЭЙТ ЛИ\n\nКЭЙТ ЛУ\n\n");
  EXPECT_EQ(Colours(), (std::vector<ColouredRun>{{0, "КЕЙТ", kColour2},
                                                 {5, "ЛИ", kColour3},
                                                 {9, "КЭЙТ", kColour2},
                                                 {14, "ЛИ", kColour3},
                                                 {18, "КЭЙТ", kColour2},
                                                 {23, "ЛУ", kColour3}}));
}

TEST_F(WindowTest, MultiLineInputKeepsItsLineBreaksInEveryEntry) {
  Open();
  Translate("Tess\ny");
  EXPECT_EQ(Result(), "Тесс\nи\n\nТесс\nы\n\n");
  EXPECT_EQ(Colours(), (std::vector<ColouredRun>{{5, "и", kColour2}, {13, "ы", kColour2}}));
}

struct EnterCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

void PrintTo(const EnterCase& c, std::ostream* out) {
  *out << (c.key == Qt::Key_Enter ? "keypad Enter" : "Return");
  if (c.modifiers & Qt::ShiftModifier) *out << " with Shift";
  if (c.modifiers & Qt::ControlModifier) *out << " with Ctrl";
}

class EnterTest : public WindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, TranslatesTheTextAsItWasThenTheLineBreakGoesIn) {
  TForm1& form = Open();
  Type("Tess");
  QTest::keyClick(form.Memo2, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(Result(), "Тесс\n\n");
  EXPECT_EQ(Input(), "Tess\n");

  // With the caret inside the text the order shows: the translation has the
  // words on one line, the field has the break between them afterwards.
  Type("Tess y");
  QTextCursor caret = form.Memo2->textCursor();
  caret.setPosition(4);
  form.Memo2->setTextCursor(caret);
  QTest::keyClick(form.Memo2, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(Result(), "Тесс и\n\nТесс ы\n\n");
  EXPECT_EQ(Input(), "Tess\n y");
  EXPECT_EQ(form.Memo2->textCursor().position(), 5);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterTest,
                         ::testing::Values(EnterCase{Qt::Key_Return, Qt::NoModifier},
                                           EnterCase{Qt::Key_Enter, Qt::KeypadModifier},
                                           EnterCase{Qt::Key_Return, Qt::ShiftModifier},
                                           EnterCase{Qt::Key_Return, Qt::ControlModifier}));

struct RoundTripCase {
  const char* caption;
  const char* code;
  int codePage;
  std::vector<std::pair<std::string, std::string>> letters;
  const char* input;
  const char* expected;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.code; }

class UnicodeRoundTripTest : public WindowTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(UnicodeRoundTripTest, WhatIsNotTranscribedComesBackAsTyped) {
  const RoundTripCase& language = GetParam();
  testing::WriteLanguage(data.Path(), language.code, language.codePage, language.letters);
  Open();
  Choose(language.caption);
  Translate(QString::fromUtf8(language.input));
  EXPECT_EQ(Result(), QString::fromUtf8(language.expected) + "\n\n");
  EXPECT_EQ(Input(), QString::fromUtf8(language.input));
  EXPECT_TRUE(boxes.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, UnicodeRoundTripTest,
    ::testing::Values(
        RoundTripCase{"Польский", "polska", 1257,
                      {{"ł", "Л"}, {"ó", "О"}, {"d", "Д"}, {"ź", "ЗЬ"}},
                      "Łódź — Привет 😀 日本\n½ «ok»",
                      "Лодзь — Привет 😀 日本\n½ «ok»"},
        RoundTripCase{"Греческий", "hellenic", 1253,
                      {{"α", "А"}, {"θ", "Ф"}, {"ή", "И"}, {"ν", "Н"}},
                      "Αθήνα, Привет 😀",
                      "Афина, Привет 😀"},
        RoundTripCase{"Вьетнамский", "vietnam", 1258,
                      {{"đ", "Д"}, {"à", "А"}, {"c", "К"}, {"m", "М"}, {"a", "А"}, {"u", "У"}},
                      "Đà, Cà Mau — Привет 😀",
                      "Да, Ка Мау — Привет 😀"}));

TEST_F(WindowTest, AmpersandsGetTheirSpacesInTheInputField) {
  Open();
  Translate("Kate&Tess");
  EXPECT_EQ(Input(), "Kate & Tess");
  EXPECT_EQ(Result(), "Кейт & Тесс\n\nКэйт & Тесс\n\n");

  Translate("&Tess&");
  EXPECT_EQ(Input(), "&Tess & ");
  EXPECT_EQ(Result(), "&Тесс & \n\n");
}

TEST_F(WindowTest, PastedStyleNamesGoOnlyOnce) {
  Open();
  const QString names = QStringLiteral("ОбычныйТерминСписокопределенийАдресЦитатыФорматированныйконецформыначалоформы");
  Translate("Tess" + names + " " + names);
  EXPECT_EQ(Input(), "Tess " + names);
  EXPECT_EQ(Result(), "Тесс " + names + "\n\n");
}

TEST_F(WindowTest, ClearEmptiesBothFieldsAndKeepsTheLanguage) {
  TForm1& form = Open();
  Translate("Kate");
  ASSERT_FALSE(Result().isEmpty());
  const LinearMorvalquine* engine = form.Engine.get();
  QTest::mouseClick(form.Button4, Qt::LeftButton);
  EXPECT_TRUE(Input().isEmpty());
  EXPECT_TRUE(Result().isEmpty());
  EXPECT_EQ(form.Engine.get(), engine);
  EXPECT_EQ(form.Engine->LanguageCode, "english");
  // An empty input translates to nothing.
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_TRUE(Result().isEmpty());
}

TEST_F(WindowTest, ALanguageWithoutItsFilesIsToldInOneDialogAndMarkedNotLoaded) {
  TForm1& form = Open();
  Choose("Немецкий");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const testing::ShownBox& box = boxes.Boxes()[0];
  EXPECT_TRUE(box.problems);
  EXPECT_TRUE(box.modal);
  EXPECT_TRUE(box.owned);
  EXPECT_TRUE(box.title.contains("Немецкий"));
  EXPECT_TRUE(box.text.contains("«Немецкий»"));
  EXPECT_TRUE(box.text.contains("не загружен"));
  EXPECT_EQ(box.lines, QStringList{QString::fromStdString(data.Path().string() + "/deutsch.alf: ") + kNoAlphabet});
  EXPECT_EQ(form.Engine->State(), LoadState::WithoutLanguage);
  EXPECT_EQ(form.ChosenLanguage, "deutsch");
  EXPECT_EQ(DownButton(), Button("Немецкий"));
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Немецкий (не загружен)");

  // Translating says why there is nothing, and opens nothing more.
  Translate("Kate");
  EXPECT_TRUE(Result().contains("«Немецкий»"));
  EXPECT_TRUE(Result().contains("не загружен"));
  EXPECT_EQ(boxes.Boxes().size(), 1u);

  Choose("Английский");
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Английский");
  Translate("Kate");
  EXPECT_EQ(Result(), "Кейт\n\nКэйт\n\n");
}

TEST_F(WindowTest, BrokenRuleLinesGiveOneDialogNamingEveryFileAndLine) {
  testing::WriteLanguage(data.Path(), "francais", 1252, {{"a", "а"}, {"b", "б"}});
  // Two good rules around thirty broken lines of three kinds (no "[", no
  // "]=[", nothing on the input side), and an exception without ";".
  std::string rules = "[a]=[\xE0]\r\n";
  for (int i = 0; i < 30; ++i) {
    rules += i % 3 == 0 ? "a]=[\xE0]\r\n" : i % 3 == 1 ? "[b]\xE1\r\n" : "[]=[\xE1]\r\n";
  }
  rules += "[b]=[\xE1]\r\n";
  std::ofstream(data.File("francais.lin"), std::ios::binary) << rules;
  std::ofstream(data.File("francais.ex"), std::ios::binary) << "abba\r\n";
  TForm1& form = Open();
  Choose("Французский");

  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const testing::ShownBox& box = boxes.Boxes()[0];
  EXPECT_TRUE(box.problems);
  EXPECT_TRUE(box.text.contains("«Французский»"));
  EXPECT_TRUE(box.text.contains("не полностью"));
  ASSERT_EQ(box.lines.size(), 31);
  // Every line "file:line: message", each broken line once.
  const QString lin = QString::fromStdString(data.Path().string() + "/francais.lin:");
  const QString ex = QString::fromStdString(data.Path().string() + "/francais.ex:1: ");
  std::set<int> lines;
  for (const QString& line : box.lines) {
    SCOPED_TRACE(line.toStdString());
    if (line.startsWith(ex)) {
      EXPECT_GT(line.size(), ex.size());
      continue;
    }
    ASSERT_TRUE(line.startsWith(lin));
    const QString rest = line.mid(lin.size());
    const int colon = rest.indexOf(": ");
    ASSERT_GT(colon, 0);
    lines.insert(rest.left(colon).toInt());
    EXPECT_GT(rest.size(), colon + 2);
  }
  std::set<int> expected;
  for (int line = 2; line <= 31; ++line) expected.insert(line);
  EXPECT_EQ(lines, expected);

  EXPECT_EQ(form.Engine->State(), LoadState::PartlyLoaded);
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Французский (загружен не полностью)");
  // What did load translates.
  Translate("ab");
  EXPECT_EQ(Result(), "аб\n\n");
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(WindowTest, WithoutEnglishDataTheFirstLoadSaysSo) {
  std::filesystem::remove(data.File("english.alf"));
  TForm1& form = Open();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_TRUE(boxes.Boxes()[0].problems);
  EXPECT_EQ(boxes.Boxes()[0].lines,
            QStringList{QString::fromStdString(data.Path().string() + "/english.alf: ") + kNoAlphabet});
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Английский (не загружен)");
}

TEST_F(WindowTest, WithoutAnyLanguageTheWindowSaysSoOnceAndTranslatesNothing) {
  std::filesystem::remove_all(data.Path());
  std::filesystem::create_directory(data.Path());
  TForm1& form = Open();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_TRUE(boxes.Boxes()[0].problems);
  EXPECT_TRUE(boxes.Boxes()[0].text.contains(QString::fromStdString(data.Path().string())));
  EXPECT_TRUE(form.SpeedButtons.empty());
  EXPECT_EQ(form.Chooser->List->topLevelItemCount(), 0);
  EXPECT_EQ(form.ChosenDescription(), nullptr);
  EXPECT_EQ(form.windowTitle(), "Morvalquine (нет языков)");
  Translate("Kate");
  EXPECT_FALSE(Result().isEmpty());
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(WindowTest, UnreadableDescriptionsAreToldInOneDialogAndLeftOut) {
  // An unknown group, and a description that is no TOML at all.
  std::ofstream(data.File("zulu.toml"), std::ios::binary)
      << "name = \"Зулу\"\ngroup = \"Южная Африка\"\n\n[alphabet]\ncode-page = 1252\n";
  std::ofstream(data.File("xhosa.toml"), std::ios::binary) << "name = \"Коса\n";
  TForm1& form = Open();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const testing::ShownBox& box = boxes.Boxes()[0];
  EXPECT_TRUE(box.problems);
  ASSERT_EQ(box.lines.size(), 2);
  EXPECT_TRUE(box.lines.filter(QString::fromStdString(data.Path().string() + "/zulu.toml:2: ")).size() == 1);
  EXPECT_TRUE(box.lines.filter(QString::fromStdString(data.Path().string() + "/xhosa.toml:1: ")).size() == 1);
  EXPECT_EQ(Entry("Зулу"), nullptr);
  EXPECT_EQ(form.Catalog.Languages().size(), testing::ShippedLanguages().size());
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Английский");
}

TEST_F(WindowTest, AFurtherLanguageIsChosenInTheChooserAndTranslates) {
  // Adding a language takes its data and its description, nothing more.
  testing::WriteLanguage(data.Path(), "uzbek", 1252, kUzbekLetters, kUzbek);
  TForm1& form = Open();
  EXPECT_EQ(form.SpeedButtons.size(), 36u);
  EXPECT_EQ(layouts.names.at("00000443"), "uz");
  QTest::mouseClick(form.Label3, Qt::LeftButton);

  ClickEntry("Узбекский");
  EXPECT_EQ(form.ChosenLanguage, "uzbek");
  ASSERT_NE(form.Engine, nullptr);
  EXPECT_EQ(form.Engine->State(), LoadState::Loaded);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(DownButton(), nullptr);
  EXPECT_EQ(Highlighted(), "uzbek");
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Узбекский");
  EXPECT_EQ(form.CurrentLayout, "00000443");
  EXPECT_EQ(layouts.calls, (std::vector<LayoutCall>{{"load", "00000443", 0, 0x11},
                                                    {"activate", "", RecordingKeyboardLayouts::kHandle, 0x8}}));
  Translate("Bek Ozbek");
  EXPECT_EQ(Result(), "Бек Узбек\n\n");

  // Back on the panel: its button is down again, the chooser follows.
  Choose("Английский");
  EXPECT_EQ(DownButton(), Button("Английский"));
  EXPECT_EQ(Highlighted(), "english");
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Английский");
}

TEST_F(WindowTest, ChoosingAnOriginalLanguageInTheChooserPutsItsButtonDown) {
  testing::WriteLanguage(data.Path(), "francais", 1252, {{"a", "ф"}});
  TForm1& form = Open();
  ClickEntry("Французский");
  EXPECT_EQ(form.ChosenLanguage, "francais");
  EXPECT_EQ(DownButton(), Button("Французский"));
  EXPECT_EQ(form.windowTitle(), "Morvalquine — Французский");
  Translate("a");
  EXPECT_EQ(Result(), "ф\n\n");
  // A click on the heading of a group chooses nothing.
  const LinearMorvalquine* engine = form.Engine.get();
  QTreeWidget* list = form.Chooser->List;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(Entry("Французский")->parent()).center());
  EXPECT_EQ(form.ChosenLanguage, "francais");
  EXPECT_EQ(form.Engine.get(), engine);
}

struct FindCase {
  const char* typed;
  const char* code;
};

void PrintTo(const FindCase& c, std::ostream* out) { *out << c.typed; }

class TypeToFindTest : public WindowTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(TypeToFindTest, TypingHighlightsTheLanguageAndEnterChoosesIt) {
  testing::WriteLanguage(data.Path(), "uzbek", 1252, kUzbekLetters, kUzbek);
  TForm1& form = Open();
  const FindCase& wanted = GetParam();
  Find(QString::fromUtf8(wanted.typed));
  EXPECT_EQ(Highlighted(), wanted.code);
  QTest::keyClick(form.Chooser->Find, Qt::Key_Return);
  EXPECT_EQ(form.ChosenLanguage, wanted.code);
  const LanguageDescription* chosen = form.Catalog.Find(wanted.code);
  ASSERT_NE(chosen, nullptr);
  // Only Uzbek has data here; the others are chosen all the same.
  EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Morvalquine — ") + QString::fromStdString(chosen->name)))
      << form.windowTitle().toStdString();
  EXPECT_EQ(DownButton(), chosen->panel ? Button(chosen->name.c_str()) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypeToFindTest,
    ::testing::Values(FindCase{"узб", "uzbek"},                  // the beginning of the name
                      FindCase{"УЗБЕКСКИЙ", "uzbek"},            // letter case aside
                      FindCase{"UZ", "uzbek"},                   // another name
                      FindCase{"o'zbek", "uzbek"},               // another name, whole
                      FindCase{"pt", "portuguese"},              // a whole other name before a beginning ("pt-BR")
                      FindCase{"JA", "hepbern"},                 // the same ("ja-foreign", "ja-kunrei")
                      FindCase{"polska", "polska"},              // the code
                      FindCase{"хепб", "hepbern"},               // a word inside the name
                      FindCase{"китайский уэйд", "chineeseweid"},  // words anywhere
                      FindCase{"  иврит ", "hebrew"}));          // spaces around

TEST_F(WindowTest, TheFindFieldKeepsTheMatchesAndEscapeBringsTheWholeListBack) {
  testing::WriteLanguage(data.Path(), "uzbek", 1252, kUzbekLetters, kUzbek);
  TForm1& form = Open();
  const QStringList whole = Shown();
  Find("узб");
  EXPECT_EQ(Shown(), QStringList{"Кавказ и Средняя Азия: Узбекский"});

  // Nothing found: Enter chooses nothing.
  Find("zzz");
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Highlighted(), "(none)");
  const LinearMorvalquine* engine = form.Engine.get();
  QTest::keyClick(form.Chooser->Find, Qt::Key_Return);
  EXPECT_EQ(form.ChosenLanguage, "english");
  EXPECT_EQ(form.Engine.get(), engine);

  QTest::keyClick(form.Chooser->Find, Qt::Key_Escape);
  EXPECT_TRUE(form.Chooser->Find->text().isEmpty());
  EXPECT_EQ(Shown(), whole);
  EXPECT_EQ(Highlighted(), "english");

  // Choosing on the panel a language the find text hides shows it again.
  Find("узб");
  Choose("Польский");
  EXPECT_EQ(Shown(), whole);
  EXPECT_EQ(Highlighted(), "polska");
}

TEST_F(WindowTest, ArrowKeysMoveTheHighlightOverLanguagesOnly) {
  TForm1& form = Open();
  QTreeWidget* list = form.Chooser->List;
  ASSERT_GE(list->topLevelItemCount(), 2);
  const QTreeWidgetItem* first = list->topLevelItem(0);
  const QTreeWidgetItem* second = list->topLevelItem(1);
  const std::string lastOfFirst = form.Chooser->LanguageOf(first->child(first->childCount() - 1))->code;
  const std::string firstOfSecond = form.Chooser->LanguageOf(second->child(0))->code;
  const std::string secondOfSecond = form.Chooser->LanguageOf(second->child(1))->code;

  // In the find field: Down and Up move among the languages the text leaves.
  Find("");
  list->setCurrentItem(first->child(first->childCount() - 1));
  QTest::keyClick(form.Chooser->Find, Qt::Key_Down);
  EXPECT_EQ(Highlighted(), firstOfSecond);
  QTest::keyClick(form.Chooser->Find, Qt::Key_Down);
  EXPECT_EQ(Highlighted(), secondOfSecond);
  QTest::keyClick(form.Chooser->Find, Qt::Key_Up);
  QTest::keyClick(form.Chooser->Find, Qt::Key_Up);
  EXPECT_EQ(Highlighted(), lastOfFirst);

  // In the list: the heading between two groups is passed over, and Enter
  // chooses.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(Highlighted(), firstOfSecond);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(Highlighted(), lastOfFirst);
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(form.Chooser->LanguageOf(list->currentItem()), form.Chooser->LanguageOf(first->child(0)));
  QTest::keyClick(list, Qt::Key_End);
  QTest::keyClick(list, Qt::Key_Return);
  const QTreeWidgetItem* lastGroup = list->topLevelItem(list->topLevelItemCount() - 1);
  EXPECT_EQ(form.ChosenLanguage, form.Chooser->LanguageOf(lastGroup->child(lastGroup->childCount() - 1))->code);
}

TEST_F(WindowTest, TwoLanguagesClaimingOnePanelPlaceGetOneButton) {
  testing::WriteDescription(data.Path(), "avar", 1252,
                            {"Аварский", "Кавказ и Средняя Азия", {}, PanelPlace{1, 1, "SpeedButton99Click"}});
  TForm1& form = Open();
  EXPECT_EQ(form.SpeedButtons.size(), 36u);
  std::set<std::pair<int, int>> places;
  for (const LanguageButton* button : form.SpeedButtons) places.emplace(button->x(), button->y());
  EXPECT_EQ(places.size(), 36u);
  // Both are offered in the chooser.
  EXPECT_NE(Entry("Аварский"), nullptr);
  EXPECT_NE(Entry("Английский"), nullptr);
}

// A window whose translation fails the way a misused collection does.
class FailingWindow final : public TForm1 {
 public:
  using TForm1::TForm1;

 protected:
  UnicodeTranslation TranslateText(const std::string&) override { throw CollectionError("Неверный Индекс 7"); }
};

TEST_F(WindowTest, AnExceptionWhileTranslatingShowsGlobalError) {
  FailingWindow& form = Open<FailingWindow>();
  const QString names = QStringLiteral("ОбычныйТерминСписокопределенийАдресЦитатыФорматированныйконецформыначалоформы");
  Translate("Kate&Tess" + names);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const testing::ShownBox& box = boxes.Boxes()[0];
  EXPECT_EQ(box.title, "Неверный Индекс 7");
  EXPECT_EQ(box.text, "global error");
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
  EXPECT_TRUE(box.modal);
  EXPECT_FALSE(box.owned);
  EXPECT_TRUE(Result().isEmpty());
  // What ran before the translation stays done.
  EXPECT_EQ(form.Memo2->toPlainText(), "Kate & Tess");
}

TEST_F(WindowTest, ACutListIsSaidUnderTheLines) {
  Open();
  // Thirteen words of two readings each: 8192 forms, more than are listed.
  Translate("y y y y y y y y y y y y y");
  const QStringList entries = Result().split("\n\n");
  ASSERT_EQ(entries.size(), kMaxResultLines + 1);
  EXPECT_EQ(entries.front(), "и и и и и и и и и и и и и");
  EXPECT_EQ(entries.back(), QString("Показаны не все варианты: их больше %1.").arg(kMaxResultLines));

  Translate("Kate");
  EXPECT_FALSE(Result().contains("Показаны"));

  // A long text of such words is cut sooner; the note gives the number
  // listed.
  QString text = "y";
  for (int i = 1; i < 2000; ++i) text += " y";
  Translate(text);
  const QStringList cut = Result().split("\n\n");
  ASSERT_GT(cut.size(), 2);
  ASSERT_LT(cut.size(), kMaxResultLines + 1);
  EXPECT_EQ(cut.back(), QString("Показаны не все варианты: их больше %1.").arg(cut.size() - 1));
}

TEST_F(WindowTest, ScreenshotAfterATranslationWithSeveralVariants) {
  testing::WriteLanguage(data.Path(), "uzbek", 1252, kUzbekLetters, kUzbek);
  TForm1& form = Open();
  Find("uz");
  Translate("Kate Monotony y");
  ASSERT_EQ(Result().count("\n\n"), 8);
  QApplication::processEvents();
  const QPixmap shot = form.grab();
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(QDir().mkpath(MQ_SCREENSHOT_DIR));
  const QString file = QStringLiteral(MQ_SCREENSHOT_DIR "/window.png");
  ASSERT_TRUE(shot.save(file, "PNG"));
  const QImage saved(file);
  EXPECT_EQ(saved.size(), shot.size());
  EXPECT_EQ(saved.size() / shot.devicePixelRatio(), form.size());
}

}  // namespace
}  // namespace mq::ui
