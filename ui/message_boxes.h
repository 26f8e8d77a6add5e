// The window's message boxes: the problems of a language load, the
// translate command's "global error" and the box for an exception nothing
// else caught. Every one is modal with a single OK button and returns when
// it is closed.
#pragma once

#include <QDialog>
#include <QStringList>
#include <exception>
#include <string>

#include "engine/core/load_report.h"
#include "engine/languages/language_description.h"
#include "engine/linear_morvalquine.h"

class QLabel;
class QPlainTextEdit;

namespace mq::ui {

// Every problem of one load in one dialog: a heading that says what was
// loaded and how it ended, then the problems as "file:line: message", one a
// line, in a list that scrolls however many there are.
class ProblemsDialog final : public QDialog {
 public:
  ProblemsDialog(QWidget* owner, const QString& title, const QString& heading, const LoadReport& report);

  QString Heading() const;
  // The listed problems, one a line.
  QStringList Lines() const;

 private:
  QLabel* heading_ = nullptr;
  QPlainTextEdit* list_ = nullptr;
};

// The heading of the dialog for a load of `languageName` that ended in
// `state` with `problemCount` problems.
QString LoadHeading(const std::string& languageName, LoadState state, std::size_t problemCount);

// Shows the problems of loading `language` in one dialog; nothing when the
// report is empty.
void ShowLoadProblems(QWidget* owner, const LanguageDescription& language, LoadState state, const LoadReport& report);

// Shows what reading the languages' descriptions in `dataDirectory` found:
// the descriptions left out, and that there is no language at all when
// `noLanguage`. Nothing when there is nothing to say.
void ShowCatalogProblems(QWidget* owner, const std::string& dataDirectory, bool noLanguage, const LoadReport& report);

// The translate command's box: no owner window, "global error" as its text
// and the exception's message as its title.
void ShowGlobalError(const std::string& exceptionMessage);

// The box for an exception that left a handler: the program's name as the
// title and the exception's message as the text.
void ShowException(QWidget* owner, const std::exception& exception);

}  // namespace mq::ui
