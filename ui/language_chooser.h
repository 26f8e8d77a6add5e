// The chooser of every language on offer, beside the panel of the original
// ones: a find field over a list of the languages under their groups. Typing
// in the field keeps the languages whose Russian name, code or other name
// holds the text and highlights the best match; Enter or a click chooses.
// Up and Down in the field move the highlight, Escape empties the field.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/languages/language_description.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace mq::ui {

// How well a language answers a search text, letter case and "ё" aside:
// 0 not at all; 1 every word of the text is somewhere in its name, code or
// other names; 2 a word of its name begins with the text; 3 its name, code or
// another name begins with it; 4 it is the name, the code or another name.
// An empty text answers every language with 1.
int SearchRank(const LanguageDescription& language, const QString& text);

class LanguageChooser final : public QWidget {
 public:
  // The languages are not copied: they must outlive the chooser.
  LanguageChooser(const std::vector<LanguageDescription>& languages, QWidget* parent);

  QLineEdit* Find = nullptr;
  QTreeWidget* List = nullptr;

  // Called when the user chooses a language here.
  std::function<void(const LanguageDescription&)> OnChoose;

  // Marks the chosen language (chosen here or elsewhere) and highlights it;
  // OnChoose is not called. An unknown code marks none.
  void ShowChosen(const std::string& code);
  // The language Enter would choose now, or nullptr.
  const LanguageDescription* Highlighted() const;
  // The language a list entry stands for; nullptr for a group's heading.
  const LanguageDescription* LanguageOf(const QTreeWidgetItem* item) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Filter(const QString& text);
  void MoveHighlight(int step);
  void Reveal(QTreeWidgetItem* item);
  void Embolden();
  void ChooseHighlighted();
  QTreeWidgetItem* ItemOf(const std::string& code) const;
  // The entries of the languages the filter leaves, in the list's order.
  std::vector<QTreeWidgetItem*> VisibleLanguages() const;

  const std::vector<LanguageDescription>& languages_;
  std::vector<QTreeWidgetItem*> items_;  // one per language, in the order of languages_
  std::string chosen_;
};

}  // namespace mq::ui
