#include "engine/languages/language_catalog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <tuple>

namespace mq {
namespace {

constexpr std::string_view kBuiltSuffix = ".toml";
constexpr std::string_view kSourceName = "language.toml";

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::size_t GroupRank(const std::string& group) {
  const std::vector<std::string>& groups = LanguageGroups();
  return static_cast<std::size_t>(std::find(groups.begin(), groups.end(), group) - groups.begin());
}

}  // namespace

std::string LanguageCatalog::DescriptionPath(const std::string& directory, const std::string& code) {
  namespace fs = std::filesystem;
  if (!IsLanguageCode(code)) return {};
  std::error_code error;
  const fs::path base = directory.empty() ? fs::path(".") : fs::path(directory);
  const fs::path built = base / (code + std::string(kBuiltSuffix));
  if (fs::is_regular_file(built, error)) return built.string();
  const fs::path source = base / code / std::string(kSourceName);
  if (fs::is_regular_file(source, error)) return source.string();
  return {};
}

LanguageCatalog LanguageCatalog::Read(const std::string& directory, LoadReport* report) {
  namespace fs = std::filesystem;
  LanguageCatalog catalog;
  LoadReport local;
  LoadReport& problems = report != nullptr ? *report : local;
  std::error_code error;
  const fs::path base = directory.empty() ? fs::path(".") : fs::path(directory);
  std::map<std::string, std::string> found;  // code -> path, in code order
  for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    std::error_code kind;
    if (it->is_regular_file(kind) && path.extension() == kBuiltSuffix) {
      const std::string code = path.stem().string();
      if (IsLanguageCode(code)) found.emplace(code, path.string());
    } else if (it->is_directory(kind) && fs::is_regular_file(path / std::string(kSourceName), kind)) {
      const std::string code = path.filename().string();
      if (IsLanguageCode(code)) found.emplace(code, (path / std::string(kSourceName)).string());
    }
  }

  std::vector<LanguageDescription> read;
  for (const auto& [code, path] : found) {
    if (std::optional<LanguageDescription> language = ReadLanguageDescription(path, code, problems)) {
      read.push_back(std::move(*language));
    }
  }
  // A folder's name is its code and cannot clash. An alias that is another
  // language's code, or that an earlier language (by code) has, is dropped
  // and told: a copied description offers the copy under its code at once.
  std::map<std::string, std::string> owner;  // code or alias, lower case -> code
  for (const LanguageDescription& language : read) owner.emplace(Lower(language.code), language.code);
  for (LanguageDescription& language : read) {
    std::vector<std::string> kept;
    for (const std::string& alias : language.aliases) {
      const auto [taken, added] = owner.emplace(Lower(alias), language.code);
      if (!added && taken->second != language.code) {
        problems.Add(language.file, 0, "другое имя «" + alias + "» уже занято языком «" + taken->second + "»; оно пропущено");
        continue;
      }
      kept.push_back(alias);
    }
    language.aliases = std::move(kept);
  }
  // One button per place of the panel: a place taken already is left to
  // the language that has it, and the other one is offered beside the panel.
  std::map<std::pair<int, int>, std::string> places;
  for (LanguageDescription& language : read) {
    if (!language.panel) continue;
    const auto [taken, added] = places.emplace(std::make_pair(language.panel->column, language.panel->row), language.code);
    if (!added) {
      problems.Add(language.file, 0, "место на панели занято языком «" + taken->second + "»; язык предложен в общем списке");
      language.panel.reset();
    }
  }
  catalog.languages_ = std::move(read);

  std::stable_sort(catalog.languages_.begin(), catalog.languages_.end(),
                   [](const LanguageDescription& a, const LanguageDescription& b) {
                     auto key = [](const LanguageDescription& l) {
                       return std::make_tuple(l.panel ? 0 : 1, l.panel ? l.panel->column : 0, l.panel ? l.panel->row : 0,
                                              GroupRank(l.group), l.name);
                     };
                     return key(a) < key(b);
                   });
  return catalog;
}

const LanguageDescription* LanguageCatalog::Find(std::string_view codeOrAlias) const {
  const std::string wanted = Lower(codeOrAlias);
  for (const LanguageDescription& language : languages_) {
    if (language.code == wanted) return &language;
  }
  for (const LanguageDescription& language : languages_) {
    for (const std::string& alias : language.aliases) {
      if (Lower(alias) == wanted) return &language;
    }
  }
  return nullptr;
}

std::vector<std::string> LanguageCatalog::Nearest(std::string_view unknown, std::size_t count) const {
  const std::string wanted = Lower(unknown);
  std::vector<std::pair<std::size_t, std::string>> scored;
  for (const LanguageDescription& language : languages_) {
    std::size_t best = EditDistance(wanted, language.code);
    for (const std::string& alias : language.aliases) best = std::min(best, EditDistance(wanted, Lower(alias)));
    // A prefix is as good as a near miss: "deu" for deutsch, "port" for portuguese.
    if (!wanted.empty() && language.code.rfind(wanted, 0) == 0) best = std::min<std::size_t>(best, 1);
    scored.emplace_back(best, language.code);
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> nearest;
  for (const auto& [distance, code] : scored) {
    if (nearest.size() >= count) break;
    nearest.push_back(code);
  }
  return nearest;
}

std::string LayoutIdentifier(unsigned localeId) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", localeId);
  return text;
}

}  // namespace mq
