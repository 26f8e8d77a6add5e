// Every language a data directory offers, read from the descriptions in it:
// built data holds <code>.toml beside the language's files, the sources
// hold data/<code>/language.toml. Nothing else lists languages, so adding a
// folder under data/ is all it takes to offer a new one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/load_report.h"
#include "engine/languages/language_description.h"

namespace mq {

class LanguageCatalog {
 public:
  LanguageCatalog() = default;

  // Reads every description in `directory`. A description that cannot be
  // read, or that claims a code or alias another language has, is left out
  // and told in `report`.
  static LanguageCatalog Read(const std::string& directory, LoadReport* report = nullptr);

  // The original panel's languages in its order (column by column), then
  // the others by group and name.
  const std::vector<LanguageDescription>& Languages() const { return languages_; }
  bool Empty() const { return languages_.empty(); }

  // The language of a code or an alias, letter case ignored; nullptr when
  // none has it.
  const LanguageDescription* Find(std::string_view codeOrAlias) const;
  // Up to `count` codes nearest to an unknown one (by edit distance over the
  // codes and aliases), nearest first.
  std::vector<std::string> Nearest(std::string_view unknown, std::size_t count = 3) const;

  // The path of a language's description in `directory`, or empty.
  static std::string DescriptionPath(const std::string& directory, const std::string& code);

 private:
  std::vector<LanguageDescription> languages_;
};

// The language the program starts with.
inline constexpr std::string_view kDefaultLanguage = "english";

// "00000409" for locale 1033: the keyboard-layout identifier text.
std::string LayoutIdentifier(unsigned localeId);

}  // namespace mq
