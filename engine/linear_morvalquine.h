// The facade of one loaded language: its word analyser and its rule engine,
// language loading, and the translation of a whole text into result lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/load_report.h"
#include "engine/languages/language_description.h"
#include "engine/rules/transcriber.h"
#include "engine/words/syllabite.h"
#include "platform/code_page.h"
#include "platform/string_list.h"

namespace mq {

// The first bytes of a compiled cache: exactly these 25 ASCII characters.
inline constexpr std::string_view CacheMagic = "morvalquine binary 1.1 in";

// More than this many result lines are not produced: a text with many
// ambiguous words would otherwise need memory and time without bound.
inline constexpr int kMaxResultLines = 4096;

// How the last LoadLanguage ended.
enum class LoadState {
  Empty,            // never loaded
  Loaded,           // from the cache, or every text file read
  WithoutLanguage,  // the alphabet or the rule file is missing
  PartlyLoaded,     // a file exists but could not be read; some data is missing
};

struct TranslateReport {
  bool truncated = false;  // the list was cut at a limit: more forms exist
};

class LinearMorvalquine {
 public:
  // Data files are looked up as dataDirectory/<code>.<ext>; an empty
  // directory means the current directory.
  explicit LinearMorvalquine(std::string dataDirectory = "");
  LinearMorvalquine(const LinearMorvalquine&) = delete;
  LinearMorvalquine& operator=(const LinearMorvalquine&) = delete;

  // Loads a language from its compiled cache, or else from its text files,
  // reading its input alphabet from its description (<code>.toml) when the
  // data directory has one. Returns the report of the load: every problem
  // with its file and line; the outcome is State() (and LanguageCode, empty
  // when the alphabet or rule file is missing). A code that is a path (or
  // empty, "." or "..") names no file of the data directory: it loads as a
  // language whose alphabet file is missing.
  const LoadReport& LoadLanguage(const std::string& code);
  // The same with a description read already (the front ends hold them).
  const LoadReport& LoadLanguage(const LanguageDescription& language);

  // The problems of the last load.
  const LoadReport& Report() const { return report_; }

  // The input alphabet of a language that has no description; Windows-1252
  // unless set. A description or a cache that names its alphabet wins.
  void SetInputPage(std::shared_ptr<const platform::CodePage> page);
  // The alphabet the loaded language's text is read in.
  const platform::CodePage& InputPage() const { return WordAnalyser.InputPage(); }

  // Turns the text (8-bit, in the language's input code page) into result
  // lines (Windows-1251), added to `results`, which is switched to sorted
  // mode with duplicates ignored. False, with results untouched, when no
  // language is loaded or the text is empty. Several threads may translate
  // with one loaded language at once.
  bool Translate(std::string_view text, platform::StringList& results,
                 TranslateReport* report = nullptr, TraceSink* trace = nullptr);

  // The text-file half of LoadLanguage: reads <code>.alf, .lin, .syl and
  // .ex even when a compiled cache is present (for the cache compiler).
  const LoadReport& LoadTextFiles(const std::string& code);

  // -1: no cache file or it cannot be opened; -2: cannot be read whole or
  // does not begin with CacheMagic; 1: a section failed; 0: loaded.
  int LoadCompiledCache(const std::string& code);

  // The compiled cache image of what is loaded now, in the form
  // LoadCompiledCache reads.
  std::string CompiledImage() const;

  const std::string& DataDirectory() const { return dataDirectory_; }
  LoadState State() const { return state_; }

  std::string LanguageCode;
  TransCriber RuleEngine;
  Syllabite WordAnalyser;

 private:
  std::string FileStem(const std::string& code) const;
  // Takes the input alphabet from the language's description, if the data
  // directory has one. False when it has one that cannot be read.
  bool ReadDescription(const std::string& code);
  const LoadReport& LoadWithAlphabet(const std::string& code);
  void Problem(const std::string& file, const std::string& message);

  std::string dataDirectory_;
  LoadState state_ = LoadState::Empty;
  LoadReport report_;
  std::shared_ptr<const platform::CodePage> presetPage_ = platform::SharedCodePage(1252);
};

}  // namespace mq
