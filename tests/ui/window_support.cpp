#include "tests/ui/window_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <fstream>
#include <stdexcept>

#include "engine/languages/language_catalog.h"
#include "platform/code_page.h"
#include "ui/message_boxes.h"

namespace mq::testing {

void PrintTo(const LayoutCall& call, std::ostream* out) {
  *out << call.call << "(" << call.identifier << ", handle " << call.handle << ", flags 0x" << std::hex << call.flags
       << std::dec << ")";
}

ui::KeyboardLayoutHandle RecordingKeyboardLayouts::LoadKeyboardLayout(const std::string& identifier,
                                                                      unsigned flags) {
  calls.push_back({"load", identifier, 0, flags});
  return kHandle;
}

ui::KeyboardLayoutHandle RecordingKeyboardLayouts::ActivateKeyboardLayout(ui::KeyboardLayoutHandle layout,
                                                                          unsigned flags) {
  calls.push_back({"activate", "", layout, flags});
  return layout;
}

ModalBoxCloser::ModalBoxCloser() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBox(); });
  timer_.start();
}

void ModalBoxCloser::CloseOpenBox() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return;
  if (auto* dialog = dynamic_cast<ui::ProblemsDialog*>(modal)) {
    boxes_.push_back({dialog->windowTitle(), dialog->Heading(), QMessageBox::NoIcon, {}, dialog->isModal(),
                      dialog->parentWidget() != nullptr, true, dialog->Lines()});
    dialog->accept();
    return;
  }
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) {
    // Not a message box: nothing the window should open. Close it so the
    // test goes on, and let the missing record fail it.
    modal->close();
    return;
  }
  boxes_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->isModal(),
                    box->parentWidget() != nullptr, false, {}});
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    box->reject();
  }
}

std::vector<LanguageDescription> ShippedLanguages() {
  LoadReport report;
  const LanguageCatalog catalog = LanguageCatalog::Read(MQ_SOURCE_DATA_DIR, &report);
  if (!report.Empty()) throw std::runtime_error("shipped descriptions: " + report.Problems()[0].Text());
  return catalog.Languages();
}

void CopyDescriptions(const std::filesystem::path& dir) {
  for (const LanguageDescription& language : ShippedLanguages()) {
    std::filesystem::copy_file(language.file, dir / (language.code + ".toml"),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// Only the text files: tests change them, and a compiled cache beside them
// would win over the change.
void CopyTestLanguage(const std::filesystem::path& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(MQ_TEST_LANGUAGE_DIR)) {
    if (entry.path().extension() == ".bin") continue;
    std::filesystem::copy_file(entry.path(), dir / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::copy_file(std::filesystem::path(MQ_SOURCE_DATA_DIR) / "english" / "language.toml",
                             dir / "english.toml", std::filesystem::copy_options::overwrite_existing);
}

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string Encode(const std::string& utf8, int codePage) {
  std::optional<std::string> bytes = platform::FromUtf8(utf8, codePage);
  if (!bytes) throw std::invalid_argument("not in code page " + std::to_string(codePage) + ": " + utf8);
  return *bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void WriteDescription(const std::filesystem::path& dir, const std::string& code, int codePage,
                      const Description& description) {
  std::string text = "name = " + Quoted(description.name) + "\n";
  text += "group = " + Quoted(description.group) + "\n";
  text += "aliases = [";
  for (std::size_t i = 0; i < description.aliases.size(); ++i) {
    text += (i > 0 ? ", " : "") + Quoted(description.aliases[i]);
  }
  text += "]\n";
  text += "keyboard = { layout = " + Quoted(description.layout) + ", locale = " + std::to_string(description.locale) +
          " }\n";
  if (description.panel) {
    text += "panel = { column = " + std::to_string(description.panel->column) +
            ", row = " + std::to_string(description.panel->row) + ", button = " + Quoted(description.panel->button) +
            " }\n";
  }
  text += "\n[alphabet]\ncode-page = " + std::to_string(codePage) + "\n";
  WriteBytes(dir / (code + ".toml"), text);
}

void WriteLanguage(const std::filesystem::path& dir, const std::string& code, int codePage,
                   const std::vector<std::pair<std::string, std::string>>& letters,
                   const std::optional<Description>& description) {
  const platform::CodePage& page = platform::GetCodePage(codePage);
  std::string alphabet;
  std::string rules;
  for (const auto& [letter, reading] : letters) {
    const std::string small = Encode(letter, codePage);
    const std::string capital = page.Upper(small);
    if (capital != small) alphabet += capital + "=" + small + "\r\n---\r\n";
    alphabet += small + "=" + small + "\r\n---\r\n";
    std::string output;
    const QString cyrillic = QString::fromStdString(reading);
    for (QChar c : cyrillic) {
      if (!output.empty()) output += ";";
      output += Encode(QString(c).toStdString(), 1251);
    }
    rules += "[" + small + "]=[" + output + "]\r\n";
  }
  WriteBytes(dir / (code + ".alf"), alphabet);
  WriteBytes(dir / (code + ".lin"), rules);

  if (description) {
    WriteDescription(dir, code, codePage, *description);
    return;
  }
  for (const LanguageDescription& shipped : ShippedLanguages()) {
    if (shipped.code != code) continue;
    WriteDescription(dir, code, codePage,
                     {shipped.name, shipped.group, shipped.aliases, shipped.panel, shipped.xkbLayout, shipped.localeId});
    return;
  }
  throw std::invalid_argument("no shipped language " + code + ": give its description");
}

void PrintTo(const ColouredRun& run, std::ostream* out) {
  *out << "{" << run.position << ", \"" << run.text.toStdString() << "\", rgb(" << qRed(run.colour) << ", "
       << qGreen(run.colour) << ", " << qBlue(run.colour) << ")}";
}

std::vector<ColouredRun> ColouredRuns(const QTextDocument& document) {
  std::vector<ColouredRun> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QBrush brush = fragment.charFormat().foreground();
      if (brush.style() == Qt::NoBrush) continue;
      const QRgb colour = brush.color().rgb();
      if (!runs.empty() && runs.back().colour == colour &&
          runs.back().position + runs.back().text.size() == fragment.position()) {
        runs.back().text += fragment.text();
      } else {
        runs.push_back({fragment.position(), fragment.text(), colour});
      }
    }
  }
  return runs;
}

}  // namespace mq::testing
