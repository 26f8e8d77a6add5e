#include "ui/message_boxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace mq::ui {
namespace {

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void ShowProblems(QWidget* owner, const QString& title, const QString& heading, const LoadReport& report) {
  ProblemsDialog dialog(owner, title, heading, report);
  dialog.exec();
}

QString Quoted(const std::string& text) { return QStringLiteral("«%1»").arg(QString::fromStdString(text)); }

}  // namespace

ProblemsDialog::ProblemsDialog(QWidget* owner, const QString& title, const QString& heading, const LoadReport& report)
    : QDialog(owner) {
  setObjectName(QStringLiteral("ProblemsDialog"));
  setWindowTitle(title);
  setModal(true);
  setWindowModality(Qt::ApplicationModal);

  heading_ = new QLabel(heading, this);
  heading_->setTextFormat(Qt::PlainText);  // names and paths come from files
  heading_->setWordWrap(true);

  // Plain text, so that a path or a line can be selected and copied.
  list_ = new QPlainTextEdit(this);
  list_->setObjectName(QStringLiteral("Problems"));
  list_->setReadOnly(true);
  list_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  list_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  list_->setTabChangesFocus(true);
  QString lines;
  for (const LoadProblem& problem : report.Problems()) {
    if (!lines.isEmpty()) lines += QLatin1Char('\n');
    // One problem, one line: a line break inside a message would look like
    // a problem of its own.
    QString text = QString::fromStdString(problem.Text());
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    lines += text;
  }
  list_->setPlainText(lines);
  list_->setVisible(!report.Empty());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  resize(report.Empty() ? 480 : 720, report.Empty() ? 120 : 360);
  buttons->button(QDialogButtonBox::Ok)->setFocus();
}

QString ProblemsDialog::Heading() const { return heading_->text(); }

QStringList ProblemsDialog::Lines() const {
  QStringList lines;
  if (list_->document()->isEmpty()) return lines;
  for (QTextBlock block = list_->document()->begin(); block.isValid(); block = block.next()) lines += block.text();
  return lines;
}

QString LoadHeading(const std::string& languageName, LoadState state, std::size_t problemCount) {
  QString heading;
  switch (state) {
    case LoadState::WithoutLanguage:
    case LoadState::Empty:
      heading = QStringLiteral("Язык %1 не загружен: переводить с него нельзя.").arg(Quoted(languageName));
      break;
    case LoadState::PartlyLoaded:
      heading = QStringLiteral("Язык %1 загружен не полностью: то, в чём найдены ошибки, пропущено.")
                    .arg(Quoted(languageName));
      break;
    case LoadState::Loaded:
      heading = QStringLiteral("При загрузке языка %1 найдены ошибки.").arg(Quoted(languageName));
      break;
  }
  if (problemCount > 0) heading += QStringLiteral("\nОшибок: %1.").arg(problemCount);
  return heading;
}

void ShowLoadProblems(QWidget* owner, const LanguageDescription& language, LoadState state, const LoadReport& report) {
  if (report.Empty()) return;
  ShowProblems(owner, QStringLiteral("Morvalquine — %1").arg(QString::fromStdString(language.name)),
               LoadHeading(language.name, state, report.Problems().size()), report);
}

void ShowCatalogProblems(QWidget* owner, const std::string& dataDirectory, bool noLanguage, const LoadReport& report) {
  if (!noLanguage && report.Empty()) return;
  QString heading = noLanguage
                        ? QStringLiteral("В каталоге данных %1 нет ни одного языка.").arg(Quoted(dataDirectory))
                        : QStringLiteral("Не все описания языков удалось прочитать: эти языки не предлагаются.");
  if (!report.Empty()) heading += QStringLiteral("\nОшибок: %1.").arg(report.Problems().size());
  ShowProblems(owner, QStringLiteral("Morvalquine — языки"), heading, report);
}

void ShowGlobalError(const std::string& exceptionMessage) {
  ShowBox(nullptr, QMessageBox::NoIcon, QString::fromStdString(exceptionMessage), QStringLiteral("global error"));
}

void ShowException(QWidget* owner, const std::exception& exception) {
  ShowBox(owner, QMessageBox::Critical, QStringLiteral("Morvalquine"), QString::fromStdString(exception.what()));
}

}  // namespace mq::ui
