// The exceptions file: "key;transcription" per line, whole words with
// ready-made transcriptions.

#include <optional>
#include <string_view>

#include "engine/words/syllabite.h"
#include "platform/code_page.h"
#include "platform/file_read.h"

namespace mq {
namespace {

// Removes the control bytes and spaces (everything up to 0x20) at both ends.
std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool Syllabite::LoadExceptions(const std::string& stem, LoadReport* report) {
  exception_keys_.Clear();
  exception_outputs_.Clear();
  exception_forms_.Clear();
  phrases_.Clear();
  exception_index_.clear();

  const std::string path = stem + ".ex";
  if (!platform::FileExists(path)) return true;
  std::optional<std::string> data = platform::ReadWholeFile(path);
  if (!data) return false;

  platform::StringList lines;
  lines.SetText(*data);

  // Collected in file order and sorted once at the end; the stable sort
  // keeps the transcriptions of one key in file order.
  exception_keys_.SetSorted(false);
  for (int i = 0; i < lines.Count(); ++i) {
    std::string_view line = lines.Get(i);
    // The last ';' splits, so that a key may itself contain ';'.
    const std::size_t split = line.rfind(';');
    if (split == std::string_view::npos) {
      // An empty line (the file's last line end) is no entry at all.
      if (report != nullptr && !Trim(line).empty()) report->Add(path, i + 1, "Нет «;» между словом и его передачей");
      continue;
    }
    // The key is in the input's code page, the transcription in Windows-1251.
    const std::string_view form = Trim(line.substr(split + 1));
    const int output = exception_outputs_.Add(platform::UpperCyrillic(form));
    exception_forms_.Add(std::string(form));
    exception_keys_.Add(input_page_->Upper(Trim(line.substr(0, split))), output);
  }
  exception_keys_.SetSorted(true);
  IndexExceptions();
  return true;
}

void Syllabite::IndexExceptions() {
  phrases_.Build(exception_keys_, [this](char c) { return alphabet_.IndexOf(c) >= 0; });
  exception_index_.clear();
  const platform::CodePage& page = *input_page_;
  exception_index_.reserve(static_cast<std::size_t>(exception_keys_.Count()));
  // The keys are sorted: the first of equal keys is the one kept.
  for (int i = 0; i < exception_keys_.Count(); ++i) exception_index_.emplace(page.Upper(exception_keys_.Get(i)), i);
}

bool Syllabite::FindException(std::string_view upperWord, int& index) const {
  const auto found = exception_index_.find(upperWord);
  if (found == exception_index_.end()) return false;
  index = found->second;
  return true;
}

}  // namespace mq
