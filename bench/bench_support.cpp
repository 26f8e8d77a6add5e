#include "bench/bench_support.h"

#include <filesystem>
#include <fstream>

#include "engine/languages/language_catalog.h"
#include "platform/code_page.h"

namespace mq::bench {

std::vector<std::string> BuiltLanguages() {
  std::vector<std::string> codes;
  const LanguageCatalog catalog = LanguageCatalog::Read(MQ_DATA_DIR);
  for (const LanguageDescription& language : catalog.Languages()) {
    codes.push_back(language.code);
  }
  return codes;
}

std::unique_ptr<LinearMorvalquine> LoadedEngine(const std::string& code) {
  auto engine = std::make_unique<LinearMorvalquine>(MQ_DATA_DIR);
  engine->LoadLanguage(code);
  return engine;
}

std::shared_ptr<const platform::CodePage> InputPageOf(const std::string& code) {
  LoadReport report;
  const std::optional<LanguageDescription> language =
      ReadLanguageDescription(LanguageCatalog::DescriptionPath(MQ_DATA_DIR, code), code, report);
  return language ? language->input : platform::SharedCodePage(1252);
}

std::vector<std::string> GoldenNames(const std::string& code) {
  std::vector<std::string> names;
  std::ifstream in(std::filesystem::path(MQ_GOLDEN_DIR) / (code + ".tsv"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    names.push_back(line.substr(0, line.find('\t')));
  }
  return names;
}

}  // namespace mq::bench
