#include "engine/words/syllabite.h"

#include <optional>

#include "platform/file_read.h"

namespace mq {

Syllabite::Syllabite() : input_page_(platform::SharedCodePage(1252)) {
  // Exception keys sort by the input page's case, whichever page it is.
  exception_keys_.SetCompare(
      [this](std::string_view a, std::string_view b) { return input_page_->CompareInsensitive(a, b); });
  exception_keys_.SetSorted(true);
  PrepareSyllableParams();
}

void Syllabite::SetInputPage(std::shared_ptr<const platform::CodePage> page) {
  if (page == nullptr || page == input_page_) return;
  input_page_ = std::move(page);
  // Keys already read were upper-cased in the old page's case: again in
  // the new one, then sorted and indexed.
  if (exception_keys_.Count() > 0) {
    exception_keys_.SetSorted(false);
    for (int i = 0; i < exception_keys_.Count(); ++i) exception_keys_.Set(i, input_page_->Upper(exception_keys_.Get(i)));
    exception_keys_.SetSorted(true);
  }
  IndexExceptions();
}

void Syllabite::ClearSyllableTables() {
  vowels_.clear();
  prefix_keys_.Clear();
  prefix_values_.Clear();
  suffix_keys_.Clear();
  suffix_values_.Clear();
}

bool Syllabite::Load(const std::string& stem, LoadReport* report) {
  ClearSyllableTables();

  const std::string syllable_path = stem + ".syl";
  if (platform::FileExists(syllable_path)) {
    std::optional<std::string> data = platform::ReadWholeFile(syllable_path);
    // A syllable file that another program holds fails the whole load, so
    // that the user is told to try again rather than get words without
    // syllables; the alphabet and the exceptions are then not read either.
    if (!data) return false;
    ParseSyllableFile(*data);
  }

  // The caller has checked that the alphabet file exists; a malformed one
  // leaves the alphabet as its loader leaves it.
  if (alphabet_.LoadFromFile(stem + ".alf") <= 0 && report != nullptr) {
    report->Add(stem + ".alf", 0, "В файле алфавита нет ни одной буквы");
  }
  alphabet_.Sort();
  PrepareSyllableParams();

  return LoadExceptions(stem, report);
}

}  // namespace mq
