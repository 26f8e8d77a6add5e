// A language's description: the small UTF-8 file beside its data
// (data/<code>/language.toml; built as <code>.toml) that says what the
// program offers it as: its Russian name, the codes people know it by, its
// group, the alphabet its input is written in, its keyboard layout, and its
// place on the window's panel of original languages.
//
//   name = "Немецкий"
//   aliases = ["de", "german"]
//   group = "Западная Европа"
//   keyboard = { layout = "de", locale = 1031 }
//   panel = { column = 1, row = 7, button = "SpeedButton7Click" }
//
//   [alphabet]
//   code-page = 1252
//
// or an alphabet table of its own (see docs/language-data.md):
//
//   [alphabet]
//   letters = ["Ə ə", "Ğ ğ", "I ı", "İ i"]
//   same = { "Ä" = "Ə", "ä" = "ə" }
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/load_report.h"
#include "platform/code_page.h"

namespace mq {

// The groups of the language chooser, in the order it shows them.
const std::vector<std::string>& LanguageGroups();

struct PanelPlace {
  int column = 0;      // 1 to 3
  int row = 0;         // 1 to 12
  std::string button;  // the designer name of the button's click handler
};

struct LanguageDescription {
  std::string code;                  // "deutsch": the folder and file stem
  std::string name;                  // "Немецкий"
  std::vector<std::string> aliases;  // "de", "german"
  std::string group;                 // one of LanguageGroups()
  // The input alphabet: a Windows page (codePage) or the language's own
  // table (codePage 0).
  int codePage = 0;
  std::shared_ptr<const platform::CodePage> input;
  std::string xkbLayout = "us";  // the X keyboard layout
  unsigned localeId = 1033;      // the Windows locale of that layout
  std::optional<PanelPlace> panel;
  std::string file;  // where it was read
};

// A language code: lower-case Latin letters, digits, "-" and "_", at most
// 32 characters. Anything else (a path above all) is no code.
bool IsLanguageCode(std::string_view code);

// Reads a description. Every problem goes to `report` with `path` and its
// line; nothing is returned when any was found.
std::optional<LanguageDescription> ParseLanguageDescription(std::string_view text, const std::string& code,
                                                            const std::string& path, LoadReport& report);
// The same, reading the file.
std::optional<LanguageDescription> ReadLanguageDescription(const std::string& path, const std::string& code,
                                                           LoadReport& report);

}  // namespace mq
