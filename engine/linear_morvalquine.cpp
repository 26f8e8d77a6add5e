#include "engine/linear_morvalquine.h"

#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/input_section.h"
#include "engine/core/thread_scratch.h"
#include "engine/languages/language_catalog.h"
#include "platform/code_page.h"
#include "platform/collation.h"
#include "platform/file_read.h"

namespace mq {
namespace {

constexpr const char* kNoAlphabetFile = "Не могу найти файл с информацией об алфавите!";
constexpr const char* kNoRuleFile = "Не могу найти файл с правилами транскрипции!";
constexpr const char* kWordFilesLocked =
    "Невозможно получить доступ к файлам исключений или слогоделения! Повторите попытку позднее.";
constexpr const char* kRuleFileLocked =
    "Невозможно получить доступ к файлам правил передачи! Повторите попытку позднее.";

// Brings a word group back to the letter case the word had in the input.
void RestoreCase(std::string& group, std::uint32_t flag) {
  if (group.empty()) return;
  if (flag == CaseLower) {
    group = platform::LowerCyrillic(group);
  } else if (flag == CaseCapitalized) {
    char first = group[0];
    group = platform::LowerCyrillic(group);
    group[0] = first;
  }
}

// One variant as a text line: characters outside word groups as they are,
// each word group in the case of its word.
std::string AssembleLine(const SymbolCollection& variant, const IdCollection& flags) {
  std::string line;
  const std::int32_t n = variant.Count();
  line.reserve(static_cast<std::size_t>(n));
  std::int32_t m = 0;
  std::int32_t k = 0;
  std::string group;
  while (m < n) {
    while (m < n && variant[m].code != SYM_WORD_BEGIN) line.push_back(static_cast<char>(OutputChar(variant[m++].code)));
    ++m;  // the word-begin marker
    if (m < n) {
      group.clear();
      while (m < n && variant[m].code != SYM_WORD_END) group.push_back(static_cast<char>(OutputChar(variant[m++].code)));
      if (k < flags.Count()) RestoreCase(group, flags[k]);
      line += group;
      ++k;
    }
    ++m;  // the word-end marker
  }
  return line;
}

// Symbols' room kept for the next text between translations, per word
// array and in arrays.
constexpr std::size_t kKeptWordRoom = std::size_t{1} << 17;
constexpr std::size_t kKeptWordArrays = 16;

// The symbols go when a translation ends, however it ends; the room of a
// name's arrays stays for the next one, that of a long text's does not.
void TidyWordArrays(std::vector<std::vector<Symbol>>& words) {
  for (std::vector<Symbol>& word : words) {
    word.clear();
    if (word.capacity() > kKeptWordRoom) std::vector<Symbol>().swap(word);
  }
  if (words.size() > kKeptWordArrays) words.resize(kKeptWordArrays);
}

// A code is the stem of file names inside the data directory. One that is a
// path, or empty, or "." or "..", names no language: no file outside the
// directory is ever looked at.
bool IsPlainCode(std::string_view code) {
  return !code.empty() && code != "." && code != ".." &&
         code.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

LinearMorvalquine::LinearMorvalquine(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

std::string LinearMorvalquine::FileStem(const std::string& code) const {
  if (dataDirectory_.empty()) return code;
  return dataDirectory_ + "/" + code;
}

void LinearMorvalquine::SetInputPage(std::shared_ptr<const platform::CodePage> page) {
  if (page == nullptr) return;
  presetPage_ = std::move(page);
  WordAnalyser.SetInputPage(presetPage_);
}

void LinearMorvalquine::Problem(const std::string& file, const std::string& message) {
  report_.Add(file, 0, message);
}

bool LinearMorvalquine::ReadDescription(const std::string& code) {
  WordAnalyser.SetInputPage(presetPage_);
  if (!IsPlainCode(code)) return true;
  const std::string path = LanguageCatalog::DescriptionPath(dataDirectory_, code);
  if (path.empty()) return true;
  std::optional<LanguageDescription> language = ReadLanguageDescription(path, code, report_);
  if (!language) return false;
  WordAnalyser.SetInputPage(language->input);
  return true;
}

const LoadReport& LinearMorvalquine::LoadLanguage(const std::string& code) {
  report_.Clear();
  LanguageCode = code;
  state_ = LoadState::PartlyLoaded;  // until a loader finishes; an exception leaves it so
  if (!ReadDescription(code)) {
    LanguageCode.clear();
    state_ = LoadState::WithoutLanguage;
    return report_;
  }
  return LoadWithAlphabet(code);
}

const LoadReport& LinearMorvalquine::LoadLanguage(const LanguageDescription& language) {
  report_.Clear();
  LanguageCode = language.code;
  state_ = LoadState::PartlyLoaded;
  WordAnalyser.SetInputPage(language.input != nullptr ? language.input : presetPage_);
  return LoadWithAlphabet(language.code);
}

const LoadReport& LinearMorvalquine::LoadWithAlphabet(const std::string& code) {
  if (LoadCompiledCache(code) == 0) {
    state_ = LoadState::Loaded;
    return report_;
  }
  // A cache takes its alphabet only once every section has been read, so
  // the text files are read in the alphabet the load began with.
  return LoadTextFiles(code);
}

const LoadReport& LinearMorvalquine::LoadTextFiles(const std::string& code) {
  report_.Clear();
  LanguageCode = code;
  state_ = LoadState::PartlyLoaded;
  const std::string stem = FileStem(code);
  if (!IsPlainCode(code) || !platform::FileExists(stem + ".alf")) {
    Problem(stem + ".alf", kNoAlphabetFile);
    LanguageCode.clear();
    state_ = LoadState::WithoutLanguage;
    return report_;
  }
  if (!platform::FileExists(stem + ".lin")) {
    Problem(stem + ".lin", kNoRuleFile);
    LanguageCode.clear();
    state_ = LoadState::WithoutLanguage;
    return report_;
  }
  if (!WordAnalyser.Load(stem, &report_)) {
    Problem(stem + ".syl", kWordFilesLocked);
    return report_;
  }
  if (!RuleEngine.LoadRuleFile(stem + ".lin", &report_)) {
    Problem(stem + ".lin", kRuleFileLocked);
    return report_;
  }
  // A line the loaders had to leave out is a language not loaded whole.
  state_ = report_.Empty() ? LoadState::Loaded : LoadState::PartlyLoaded;
  return report_;
}

int LinearMorvalquine::LoadCompiledCache(const std::string& code) {
  const std::string path = FileStem(code) + ".bin";
  if (!IsPlainCode(code) || !platform::FileExists(path)) return -1;
  std::optional<std::string> image = platform::ReadFileOnce(path);
  if (!image) return -1;
  if (image->size() < CacheMagic.size() || std::memcmp(image->data(), CacheMagic.data(), CacheMagic.size()) != 0) {
    return -2;
  }
  std::size_t cursor = CacheMagic.size();
  if (WordAnalyser.LoadCompiled(image->data(), image->size(), cursor) != 0 ||
      RuleEngine.ReadSection(image->data(), image->size(), cursor) != 0) {
    return 1;
  }
  // Sections after the rules, each optional: a cache without them reads
  // text in the alphabet of the description and names its rules' file by
  // the code.
  if (std::shared_ptr<const platform::CodePage> page = ReadInputSection(image->data(), image->size(), cursor)) {
    WordAnalyser.SetInputPage(std::move(page));
  }
  if (RuleEngine.ReadSourceSection(image->data(), image->size(), cursor) != 0) {
    RuleEngine.SetSourceFiles({code + ".lin"});
  }
  return 0;
}

std::string LinearMorvalquine::CompiledImage() const {
  std::string image(CacheMagic);
  WordAnalyser.WriteCompiled(image);
  RuleEngine.WriteSection(image);
  WriteInputSection(image, WordAnalyser.InputPage());
  RuleEngine.WriteSourceSection(image);
  return image;
}

bool LinearMorvalquine::Translate(std::string_view text, platform::StringList& results, TranslateReport* report,
                                  TraceSink* trace) {
  if (LanguageCode.empty() || text.empty()) return false;
  results.SetCompare(platform::RussianCollation());
  results.SetDuplicates(platform::Duplicates::Ignore);
  results.SetSorted(true);

  // Every alternative as one contiguous array, all made before the search,
  // in arrays whose room the thread keeps between texts.
  ThreadScratch<std::vector<std::vector<Symbol>>> scratch(TidyWordArrays);
  std::vector<std::vector<Symbol>>& words = scratch.Get();
  IdCollection flags(false);
  bool truncated = false;
  WordAnalyser.TokenizeInto(text, words, &flags, &truncated);
  const std::size_t count = words.size();

  for (std::size_t a = 0; a < count; ++a) {
    std::vector<Symbol>& word = words[a];
    TranscribeResult result = RuleEngine.Transcribe(word.data(), static_cast<std::uint32_t>(word.size()), trace);
    // The word's symbols are not read again. They go now, last first, while
    // the last of them are still in the cache from the search.
    while (!word.empty()) word.pop_back();
    truncated = truncated || result.truncated;
    for (const SymbolCollection& variant : result.variants) {
      if (results.Count() >= kMaxResultLines) {
        truncated = true;
        break;
      }
      results.Add(AssembleLine(variant, flags));
    }
    if (results.Count() >= kMaxResultLines) {
      truncated = truncated || a + 1 < count;
      break;
    }
  }
  if (report != nullptr) report->truncated = truncated;
  return true;
}

}  // namespace mq
