// Syllable division and stress. Known word beginnings and endings are divided
// by the syllable tables; what lies between them by the vowel-and-consonant
// rule; the stressed vowel is counted from the end of the word.

#include <string>
#include <utility>
#include <vector>

#include "engine/words/syllabite.h"

namespace mq {
namespace {

bool IsSyllableMark(char c) { return c == '-' || c == '='; }

}  // namespace

void Syllabite::PrepareSyllableParams() {
  syllable_params_.clear();
  syllable_params_.reserve(2 * static_cast<std::size_t>(alphabet_.Count() + 1));
  for (int index = -1; index < alphabet_.Count(); ++index) {
    for (const bool last : {false, true}) {
      Symbol symbol = index >= 0 ? alphabet_.Entry(index).symbol : Symbol(SYM_UNKNOWN);
      symbol.AddParam(kParamOpen, last ? kOpenSyllableEnd : kOpenInside);
      symbol.AddParam(kParamStress, kStressNo);
      syllable_params_.push_back(std::move(symbol.params));
    }
  }
}

void Syllabite::AppendSyllable(std::string_view letters, SymbolCollection& out) const {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const bool last = i + 1 == letters.size();
    const int index = alphabet_.IndexOf(letters[i]);
    Symbol& symbol = out.AddNew();
    if (index >= 0) {
      symbol.code = alphabet_.Entry(index).symbol.code;
      symbol.aux = alphabet_.Entry(index).symbol.aux;
    } else {
      symbol.code = SYM_UNKNOWN;
    }
    symbol.params.Borrow(syllable_params_[2 * static_cast<std::size_t>(index + 1) + (last ? 1 : 0)]);
  }
}

void Syllabite::MarkSyllables(std::string_view marked, SymbolCollection& out) const {
  // Empty pieces (two marks in a row, a mark at either end) add nothing.
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= marked.size(); ++i) {
    if (i == marked.size() || IsSyllableMark(marked[i])) {
      if (i > begin) AppendSyllable(marked.substr(begin, i - begin), out);
      begin = i + 1;
    }
  }
}

void Syllabite::ApplyAffixTable(std::string_view text, int& position,
                                const platform::StringList& keys,
                                const platform::StringList& values,
                                SymbolCollection& out) const {
  const auto length = static_cast<int>(text.size());
  auto first_byte = [](const std::string& key) { return static_cast<unsigned char>(key[0]); };
  std::string accumulated;
  int k = 0;
  // The last byte of the text is never matched, so a key equal to the whole
  // text does not match.
  while (position < length) {
    const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(position - 1)]);
    // Keys stand in ascending order of their first byte, so this lands on
    // the first key, in file order, that can match here. An empty key can
    // never match: consuming nothing, it would match forever.
    while (k < keys.Count() && (keys.Get(k).empty() || first_byte(keys.Get(k)) < byte)) ++k;
    if (k == keys.Count() || first_byte(keys.Get(k)) != byte) break;

    const std::string& key = keys.Get(k);
    std::size_t j = 0;
    while (j < key.size() && position + static_cast<int>(j) < length &&
           key[j] == text[static_cast<std::size_t>(position - 1) + j]) {
      ++j;
    }
    if (j == key.size()) {
      position += static_cast<int>(key.size());
      accumulated += values.Get(k);
      k = 0;
    } else {
      ++k;
    }
  }
  MarkSyllables(accumulated, out);
}

int Syllabite::Syllabify(std::string_view word, SymbolCollection& W) const {
  const auto n = static_cast<int>(word.size());
  auto at = [word](int position) { return word[static_cast<std::size_t>(position - 1)]; };

  int p = 1;
  ApplyAffixTable(word, p, prefix_keys_, prefix_values_, W);

  // The word-end table is written back to front and matched on the
  // reversed word.
  const std::string reversed(word.rbegin(), word.rend());
  SymbolCollection ending(false);
  int q = 1;
  ApplyAffixTable(reversed, q, suffix_keys_, suffix_values_, ending);
  const int middle_end = n - (q - 1);

  // The stress counts vowels over the whole word, whatever the tables took;
  // with fewer vowels than StressFromEnd the leftmost vowel is stressed.
  int stressed = 0;
  int vowels_seen = 0;
  for (int i = n; i >= 1; --i) {
    if (!IsVowel(at(i))) continue;
    stressed = i;
    if (++vowels_seen == stress_from_end_) break;
  }

  // The middle: a consonant cluster between two vowels gives its first half
  // (rounded down) to the syllable before and the rest to the one after;
  // leading and trailing consonants join the first and the last syllable.
  // Syllables are appended directly rather than through a marked string, so
  // that a '-' or '=' that the alphabet counts as a letter is kept.
  int syllable_start = p;
  while (p <= middle_end) {
    while (p <= middle_end && !IsVowel(at(p))) ++p;
    if (p > middle_end) break;
    ++p;  // the vowel
    const int cluster_start = p;
    while (p <= middle_end && !IsVowel(at(p))) ++p;
    if (p > middle_end) break;  // the trailing consonants stay in this syllable
    p = cluster_start + (p - cluster_start) / 2;
    AppendSyllable(word.substr(static_cast<std::size_t>(syllable_start - 1),
                               static_cast<std::size_t>(p - syllable_start)),
                   W);
    syllable_start = p;
  }
  if (syllable_start <= middle_end) {
    AppendSyllable(word.substr(static_cast<std::size_t>(syllable_start - 1),
                               static_cast<std::size_t>(middle_end - syllable_start + 1)),
                   W);
  }

  // Back into the word's order. The ending's values were marked back to
  // front, so open=o stands on the first letter of each of its pieces.
  for (int i = ending.Count() - 1; i >= 0; --i) W.AddMoved(std::move(ending[i]));
  return stressed;
}

void Syllabite::MarkStress(SymbolCollection& W, int position) {
  if (position <= 0 || position >= W.Count()) return;
  SmbParamCollection& params = W[position].params;
  const std::int32_t index = params.IndexOf(SmbParams(kParamStress, kStressNo));
  if (index < 0) return;
  // Removed and added rather than overwritten, so that the parameters stay
  // in order even when the alphabet entry brought a stress=n of its own.
  params.Delete(index);
  W[position].AddParam(kParamStress, kStressYes);
}

}  // namespace mq
