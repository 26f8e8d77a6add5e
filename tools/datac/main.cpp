// morvalquine-datac: builds one language's engine files from its UTF-8
// sources.
//
//   morvalquine-datac [--code-page N] CODE SOURCE_DIR OUT_DIR
//
// Reads SOURCE_DIR/language.toml (the language's description) and
// SOURCE_DIR/CODE.{alf,lin,syl,ex} (the syllable and exceptions files are
// optional) and writes OUT_DIR/CODE.toml and OUT_DIR/CODE.{alf,lin,syl,ex}.
// Rule and exception sources may include shared files from anywhere under
// SOURCE_DIR's parent (data/common/ holds them), never from outside it. The
// input alphabet comes from the description unless --code-page gives it.
// Any source that cannot be converted stops the build with its file and
// line.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/languages/language_description.h"
#include "platform/code_page.h"
#include "tools/datac/converter.h"
#include "tools/datac/hidden_rules.h"

namespace {

using Converter = std::string (*)(std::string_view, const mq::datac::CodePages&, const std::string&,
                                  const mq::datac::IncludeReader&);

std::string ConvertAlphabet(std::string_view text, const mq::datac::CodePages& pages, const std::string& name,
                            const mq::datac::IncludeReader&) {
  return mq::datac::ConvertAlphabet(text, pages, name);
}

std::string ConvertSyllables(std::string_view text, const mq::datac::CodePages& pages, const std::string& name,
                             const mq::datac::IncludeReader&) {
  return mq::datac::ConvertSyllables(text, pages, name);
}

struct DataFile {
  const char* extension;
  Converter convert;
  bool required;
};

constexpr DataFile kFiles[] = {
    {".alf", ConvertAlphabet, true},
    {".lin", mq::datac::ConvertRules, true},
    {".syl", ConvertSyllables, false},
    {".ex", mq::datac::ConvertExceptions, false},
};

bool WriteFile(const std::filesystem::path& target, const std::string& bytes) {
  const std::filesystem::path temporary = target.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << temporary.string() << ": cannot write\n";
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::cerr << target.string() << ": " << error.message() << "\n";
    return false;
  }
  return true;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Resolves includes against the including file, inside the data root only.
mq::datac::IncludeReader MakeIncludeReader(const std::filesystem::path& sourceDir) {
  namespace fs = std::filesystem;
  const fs::path root = fs::weakly_canonical(sourceDir.parent_path());
  const fs::path languageDir = fs::weakly_canonical(sourceDir);
  return [root, languageDir](const std::string& path,
                             const std::string& from) -> std::optional<mq::datac::IncludedFile> {
    // Included files are named relative to the root; the language's own
    // files by their full path.
    fs::path base = fs::path(from).is_relative() ? (root / from).parent_path() : languageDir;
    std::error_code error;
    fs::path target = fs::weakly_canonical(base / path, error);
    if (error) return std::nullopt;
    auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (rootEnd != root.end() || !fs::is_regular_file(target, error)) return std::nullopt;
    return mq::datac::IncludedFile{ReadAll(target), fs::relative(target, root).string()};
  };
}

int Usage() {
  std::cerr << "usage: morvalquine-datac [--code-page N] CODE SOURCE_DIR OUT_DIR\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int argi = 1;
  int codePage = 0;
  if (argc > 2 && std::string(argv[1]) == "--code-page") {
    codePage = std::atoi(argv[2]);
    argi = 3;
  }
  if (argc - argi != 3) return Usage();
  const std::string code = argv[argi];
  const std::filesystem::path sourceDir = argv[argi + 1];
  const std::filesystem::path outDir = argv[argi + 2];

  mq::datac::CodePages pages{codePage, 1251};
  const std::filesystem::path descriptionPath = sourceDir / "language.toml";
  std::optional<std::string> description;
  if (std::filesystem::exists(descriptionPath)) {
    description = ReadAll(descriptionPath);
    mq::LoadReport report;
    const std::string shown = std::filesystem::absolute(descriptionPath).string();
    std::optional<mq::LanguageDescription> language = mq::ParseLanguageDescription(*description, code, shown, report);
    for (const mq::LoadProblem& problem : report.Problems()) std::cerr << problem.Text() << "\n";
    if (!language) return 1;
    if (codePage == 0) {
      pages.source = language->codePage;
      if (language->codePage == 0) pages.sourceTable = language->input;
    }
  } else if (codePage == 0) {
    std::cerr << descriptionPath.string() << ": missing; a language needs its description (or give --code-page)\n";
    return 2;
  }
  if (pages.sourceTable == nullptr && !mq::platform::IsSupportedCodePage(pages.source)) {
    std::cerr << "morvalquine-datac: code page " << pages.source << " is not supported\n";
    return 2;
  }
  const mq::datac::IncludeReader include = MakeIncludeReader(sourceDir);

  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  for (const DataFile& file : kFiles) {
    const std::filesystem::path source = sourceDir / (code + file.extension);
    if (!std::filesystem::exists(source)) {
      if (file.required) {
        std::cerr << source.string() << ": missing\n";
        return 1;
      }
      std::filesystem::remove(outDir / (code + file.extension), error);
      continue;
    }
    std::string built;
    try {
      built = file.convert(ReadAll(source), pages, std::filesystem::absolute(source).string(), include);
    } catch (const mq::datac::ConversionError& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
    // A rule that can never apply is worth a warning, not a failed build.
    if (std::string_view(file.extension) == ".lin") {
      for (const mq::datac::HiddenRule& hidden :
           mq::datac::FindHiddenRules(built, std::filesystem::absolute(source).string())) {
        std::cerr << mq::datac::HiddenRuleWarning(hidden) << "\n";
      }
    }
    if (!WriteFile(outDir / (code + file.extension), built)) return 1;
  }
  // The description goes with the built files, where the programs look for
  // the languages they offer.
  if (description && !WriteFile(outDir / (code + ".toml"), *description)) return 1;
  return 0;
}
