// What the window tests need around the real window: a keyboard-layout
// service that records its calls, something that closes the modal boxes and
// problem dialogs the window opens (and remembers them), language data and
// descriptions written on the spot, and a reading of the colours in the
// result field.
#pragma once

#include <QMessageBox>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/languages/language_description.h"
#include "ui/keyboard_layout.h"

class QTextDocument;

namespace mq::testing {

struct LayoutCall {
  std::string call;        // "load" or "activate"
  std::string identifier;  // of a load
  ui::KeyboardLayoutHandle handle = 0;  // of an activation
  unsigned flags = 0;

  bool operator==(const LayoutCall&) const = default;
};

void PrintTo(const LayoutCall& call, std::ostream* out);

class RecordingKeyboardLayouts final : public ui::KeyboardLayouts {
 public:
  static constexpr ui::KeyboardLayoutHandle kHandle = 41;

  ui::KeyboardLayoutHandle LoadKeyboardLayout(const std::string& identifier, unsigned flags) override;
  ui::KeyboardLayoutHandle ActivateKeyboardLayout(ui::KeyboardLayoutHandle layout, unsigned flags) override;
  void SetLayoutNames(ui::LayoutNames given) override { names = std::move(given); }

  std::vector<LayoutCall> calls;
  ui::LayoutNames names;
};

struct ShownBox {
  QString title;
  QString text;  // a problem dialog's heading
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  bool modal = false;
  bool owned = false;     // has an owner window
  bool problems = false;  // a problem dialog, not a message box
  QStringList lines;      // a problem dialog's problems
};

// While it exists, every modal message box and problem dialog that opens is
// recorded and closed with its OK button.
class ModalBoxCloser {
 public:
  ModalBoxCloser();
  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

 private:
  void CloseOpenBox();

  QTimer timer_;
  std::vector<ShownBox> boxes_;
};

// The shipped languages' descriptions, read from the sources.
std::vector<LanguageDescription> ShippedLanguages();

// Writes the description of every shipped language into dir, as the built
// data holds them (<code>.toml), without any of their data.
void CopyDescriptions(const std::filesystem::path& dir);

// Copies the built test language ("english") into dir, with the shipped
// English description.
void CopyTestLanguage(const std::filesystem::path& dir);

// What a description written by a test says.
struct Description {
  std::string name;
  std::string group = "другие";
  std::vector<std::string> aliases;
  std::optional<PanelPlace> panel;
  std::string layout = "us";
  unsigned locale = 1033;
};

// Writes <code>.toml into dir: the description with the code page as its
// input alphabet.
void WriteDescription(const std::filesystem::path& dir, const std::string& code, int codePage,
                      const Description& description);

// Writes <code>.alf and <code>.lin into dir: each (letter, reading) pair
// makes the letter (UTF-8, one character of the code page, small) and its
// capital letters of the alphabet, read by one rule as the reading (UTF-8
// Cyrillic, one or more letters). With them goes the description, or else
// the shipped language's own, both with the code page as input alphabet.
void WriteLanguage(const std::filesystem::path& dir, const std::string& code, int codePage,
                   const std::vector<std::pair<std::string, std::string>>& letters,
                   const std::optional<Description>& description = std::nullopt);

// A stretch of the result field in one colour other than the default.
struct ColouredRun {
  int position = 0;
  QString text;
  QRgb colour = 0;

  bool operator==(const ColouredRun&) const = default;
};

void PrintTo(const ColouredRun& run, std::ostream* out);

std::vector<ColouredRun> ColouredRuns(const QTextDocument& document);

}  // namespace mq::testing
