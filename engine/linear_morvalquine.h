// The facade of one loaded language: its word analyser and its rule engine,
// language loading, and the translation of a whole text into result lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/rules/transcriber.h"
#include "engine/words/syllabite.h"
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

  // Loads a language from its compiled cache, or else from its text files.
  // Problems are shown through the platform's message sink; the outcome is
  // seen in LanguageCode (empty when the alphabet or rule file is missing).
  // A code that is a path (or empty, "." or "..") names no file of the data
  // directory: it loads as a language whose alphabet file is missing.
  void LoadLanguage(const std::string& code);

  // Turns the text (8-bit, in the language's input code page) into result
  // lines (Windows-1251), added to `results`, which is switched to sorted
  // mode with duplicates ignored. False, with results untouched, when no
  // language is loaded or the text is empty. Several threads may translate
  // with one loaded language at once.
  bool Translate(std::string_view text, platform::StringList& results,
                 TranslateReport* report = nullptr, TraceSink* trace = nullptr);

  // The text-file half of LoadLanguage: reads <code>.alf, .lin, .syl and
  // .ex even when a compiled cache is present (for the cache compiler).
  void LoadTextFiles(const std::string& code);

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

  std::string dataDirectory_;
  LoadState state_ = LoadState::Empty;
};

}  // namespace mq
