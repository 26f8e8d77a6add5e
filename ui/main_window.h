// The program's one window: the input and result fields, the translate and
// clear buttons, the panel of the original languages' buttons, the chooser
// of every language beside it and the check box that keeps the keyboard
// layout as it is.
//
// The languages are those whose descriptions the data directory holds. A
// language with a panel place has its button there; every language is in
// the chooser, under its group.
//
// The window owns one engine at a time. Choosing a language destroys it,
// builds a new one and loads the language into it; the problems of the load
// are shown in one dialog, the title names the language and says when it did
// not load whole; the keyboard layout follows unless CheckBox1 is checked.
#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/languages/language_catalog.h"
#include "engine/linear_morvalquine.h"
#include "engine/unicode_translation.h"
#include "ui/keyboard_layout.h"
#include "ui/message_boxes.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSvgRenderer;
class QTextEdit;

namespace mq::ui {

class LanguageButton;
class LanguageChooser;
class PictureBox;

class TForm1 : public QWidget {
 public:
  // Language data is read from dataDirectory (the current directory when
  // empty). The keyboard-layout service is not owned and must outlive the
  // window.
  TForm1(std::string dataDirectory, KeyboardLayouts& keyboardLayouts, QWidget* parent = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Controls, by their designer names. They belong to the window.
  PictureBox* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;  // the input
  QPushButton* Button4 = nullptr;   // "Очистить"
  QLabel* Label2 = nullptr;
  QPushButton* Button1 = nullptr;  // "Перевести"
  QTextEdit* Memo1 = nullptr;      // the result
  QCheckBox* CheckBox1 = nullptr;  // checked: the keyboard layout stays as it is
  QLabel* Label3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // the panel
  // The panel's buttons, in the panel's order (column by column).
  std::vector<LanguageButton*> SpeedButtons;
  QGroupBox* GroupBox2 = nullptr;  // around the chooser
  LanguageChooser* Chooser = nullptr;

  // The languages on offer, read once at start-up.
  LanguageCatalog Catalog;
  std::string ChosenLanguage;
  std::unique_ptr<LinearMorvalquine> Engine;
  // Keyboard-layout identifier ("00000409") of every locale identifier of
  // the languages; filled once at start-up.
  std::map<unsigned, std::string> LayoutTable;
  std::string CurrentLayout;

  // Handlers. A language chosen on the panel or in the chooser goes through
  // LanguageButtonClick.
  void FormCreate();
  void LanguageButtonClick(const LanguageDescription& language);
  void ApplyLanguage();
  void Label3Click();
  void Button4Click();
  void Button1Click();
  void Memo3KeyDown(QKeyEvent* event);

  // The chosen language; nullptr when the data directory offers none.
  const LanguageDescription* ChosenDescription() const { return chosenLanguage_ ? &*chosenLanguage_ : nullptr; }
  // Whether the chosen language is loaded so that it can translate (whole
  // or in part).
  bool LanguageUsable() const;
  // The panel button of a language; nullptr for a language without one.
  LanguageButton* PanelButton(const std::string& code) const;

 protected:
  // Translates the input's lines (UTF-8, lines joined by CR LF, without the
  // final line end) with the current engine.
  virtual UnicodeTranslation TranslateText(const std::string& linesText);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildPanel();
  void ShowChoice();
  void ListResults(const UnicodeTranslation& translation);
  void ListNote(const QString& note);

  std::string dataDirectory_;
  KeyboardLayouts& keyboardLayouts_;
  LoadReport catalogReport_;  // what reading the descriptions found
  std::optional<LanguageDescription> chosenLanguage_;
  QButtonGroup* panel_ = nullptr;

  // Pictures, shared by the controls that show them.
  std::unique_ptr<QSvgRenderer> headerPicture_;
  std::vector<std::unique_ptr<QSvgRenderer>> languagePictures_;  // one per panel column
};

}  // namespace mq::ui
