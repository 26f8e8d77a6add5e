// The tokeniser: input text to alternative symbol sequences, word by word.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/words/syllabite.h"
#include "platform/code_page.h"

namespace mq {
namespace {

// A word is compared with its upper-cased form byte by byte; a letter
// without case counts as capital. A capital letter standing alone is an
// initial or a name, not an abbreviation: its transcription is written
// with a capital only (J. → Дж., not ДЖ.). A word of letters that have no
// case at all (Georgian, Thai) is written as Russian writes names, with a
// capital.
bool HasNoCase(std::string_view word, const platform::CodePage& page) {
  return std::all_of(word.begin(), word.end(),
                     [&page](char c) { return page.Lower(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c); });
}

std::uint32_t CaseOf(std::string_view word, std::string_view upper, const platform::CodePage& page) {
  if (word == upper) {
    if (word.size() == 1 || (!word.empty() && HasNoCase(word, page))) return CaseCapitalized;
    return CaseUpper;
  }
  if (word[0] == upper[0]) return CaseCapitalized;
  return CaseLower;
}

// A capitalised word's transcription: as written when it is written with a
// capital first and small letters after (so capitals inside it stay), else
// its first letter and the rest in small letters.
std::string Capitalised(const std::string& form, const std::string& upper) {
  if (!form.empty() && form[0] == upper[0] && form != upper) return form;
  if (upper.empty()) return upper;
  return upper.substr(0, 1) + platform::LowerCyrillic(upper.substr(1));
}

// A ruler's or a century's number in capitals (II, VIII, XIV, up to
// XXXIX): Russian keeps it in Latin letters. Single letters are initials
// (George V., Malcolm X) and other capitals may be abbreviations, so only
// well-formed numerals of two letters or more count.
bool IsRomanNumeral(std::string_view word) {
  if (word.size() < 2) return false;
  std::size_t i = 0;
  auto run = [&](char letter, std::size_t most) {
    std::size_t n = 0;
    while (i < word.size() && word[i] == letter && n < most) ++i, ++n;
  };
  run('X', 3);
  if (word.substr(i) == "IX" || word.substr(i) == "IV") return true;
  run('V', 1);
  run('I', 3);
  return i == word.size();
}

void AppendCodes(std::vector<std::vector<Symbol>>& alternatives, std::size_t first, std::size_t last,
                 std::uint32_t base, std::string_view text) {
  for (std::size_t a = first; a < last; ++a) {
    std::vector<Symbol>& sequence = alternatives[a];
    for (char c : text) sequence.emplace_back(base | static_cast<unsigned char>(c));
  }
}

}  // namespace

void Syllabite::Tokenize(std::string_view text, Symbol2Collection& alternatives,
                         IdCollection* caseFlags, bool* truncated) const {
  std::vector<std::vector<Symbol>> arrays;
  TokenizeInto(text, arrays, caseFlags, truncated);
  alternatives.Clear();
  alternatives.SetStoring(true);
  alternatives.SetSorted(false);
  for (std::vector<Symbol>& array : arrays) {
    SymbolCollection& sequence = alternatives.AddNew();
    sequence.SetSorted(false);
    sequence.SetCapacity(static_cast<std::int32_t>(array.size()));
    for (Symbol& symbol : array) sequence.AddMoved(std::move(symbol));
  }
}

void Syllabite::TokenizeInto(std::string_view text, std::vector<std::vector<Symbol>>& alternatives,
                             IdCollection* caseFlags, bool* truncated) const {
  if (truncated != nullptr) *truncated = false;
  const std::string upper = input_page_->Upper(text);
  if (caseFlags != nullptr) {
    caseFlags->Clear();
    caseFlags->SetSorted(false);  // flags follow the words' order
  }
  const auto limit = std::clamp<std::size_t>(kMaxAlternativeSymbols / std::max<std::size_t>(text.size(), 1), 1,
                                             kMaxAlternatives);

  auto is_letter = [this](char c) { return alphabet_.IndexOf(c) >= 0; };
  // The first array keeps its room; most texts need no other. Room for a
  // symbol per byte and two word markers per word, so that a long text's
  // array is not grown and copied on the way.
  std::size_t expected = text.size() + 16;
  bool in_word = false;
  for (char c : text) {
    const bool letter = is_letter(c);
    if (letter && !in_word) expected += 2;
    in_word = letter;
  }
  alternatives.resize(1);
  alternatives[0].clear();
  alternatives[0].reserve(expected);
  std::size_t cursor = 0;
  // One (word, separator) pair per turn; only the first word can be empty,
  // and only the last separator.
  std::vector<int> outputs;
  std::vector<Symbol> letters;
  while (cursor < text.size()) {
    const std::size_t word_begin = cursor;
    while (cursor < text.size() && is_letter(text[cursor])) ++cursor;

    // The empty word in front of a leading separator is never an exception,
    // even when the file lists an empty key. A key of several words, when
    // one begins here, makes them one word.
    outputs.clear();
    if (cursor > word_begin && !phrases_.Empty()) {
      const PhraseIndex::Match phrase = phrases_.Longest(text, upper, word_begin, is_letter);
      if (phrase.outputs != nullptr) {
        outputs = *phrase.outputs;
        cursor = phrase.end;
      }
    }
    const std::size_t separator_begin = cursor;
    while (cursor < text.size() && !is_letter(text[cursor])) ++cursor;

    const std::string_view word = text.substr(word_begin, separator_begin - word_begin);
    const std::string_view upper_word = std::string_view(upper).substr(word_begin, word.size());
    const std::string_view separator = text.substr(separator_begin, cursor - separator_begin);
    const std::uint32_t flag = CaseOf(word, upper_word, *input_page_);
    if (caseFlags != nullptr) caseFlags->Add(flag);

    int index = 0;
    if (outputs.empty() && !word.empty() && FindException(upper_word, index)) {
      for (; index < exception_keys_.Count() &&
             input_page_->CompareInsensitive(exception_keys_.Get(index), upper_word) == 0;
           ++index) {
        outputs.push_back(static_cast<int>(exception_keys_.Tag(index)));
      }
    }
    std::vector<std::string> transcriptions;
    if (outputs.empty() && flag == CaseUpper && IsRomanNumeral(word)) {
      transcriptions.emplace_back(word);
    } else if (!outputs.empty()) {
      for (int output : outputs) {
        if (flag == CaseCapitalized) {
          transcriptions.push_back(Capitalised(exception_forms_.Get(output), exception_outputs_.Get(output)));
        } else {
          transcriptions.push_back(exception_outputs_.Get(output));
        }
      }
      // The capitalised forms are final: the word's group is kept as made.
      if (flag == CaseCapitalized && !transcriptions.empty() && caseFlags != nullptr) {
        caseFlags->Get(caseFlags->Count() - 1) = CaseUpper;
      }
    }

    const std::size_t before = alternatives.size();
    if (transcriptions.size() == 1) {
      // A single transcription is a word of its own, framed like any word.
      for (std::size_t a = 0; a < before; ++a) {
        std::vector<Symbol>& sequence = alternatives[a];
        sequence.emplace_back(SYM_WORD_BEGIN);
        for (char c : transcriptions[0]) sequence.emplace_back(SYM_PASS_FIXED | static_cast<unsigned char>(c));
        sequence.emplace_back(SYM_WORD_END);
      }
    } else if (transcriptions.size() > 1) {
      // Block b of `before` alternatives takes transcription b; block 0 is
      // the alternatives that existed before this word. Blocks stop at the
      // limit, the last one possibly part-filled.
      for (std::size_t b = 1; b < transcriptions.size(); ++b) {
        for (std::size_t a = 0; a < before; ++a) {
          if (alternatives.size() >= limit) {
            if (truncated != nullptr) *truncated = true;
            break;
          }
          alternatives.push_back(alternatives[a]);
        }
      }
      for (std::size_t b = 0; b < transcriptions.size(); ++b) {
        const std::size_t first = b * before;
        const std::size_t last = std::min(first + before, alternatives.size());
        if (first < last) AppendCodes(alternatives, first, last, SYM_PASS_FIXED, transcriptions[b]);
      }
    } else if (!word.empty()) {
      if (vowels_.empty()) {
        alphabet_.ToBorrowingSymbols(word, letters);
      } else {
        SymbolCollection symbols(false);
        symbols.AddMoved(Symbol(SYM_WORD_BEGIN));
        const int stressed = Syllabify(word, symbols);
        symbols.AddMoved(Symbol(SYM_WORD_END));
        MarkStress(symbols, stressed);
        letters.clear();
        for (int i = 1; i + 1 < symbols.Count(); ++i) letters.push_back(std::move(symbols[i]));
      }
      // Tables whose values spell nothing can leave a word without letters.
      // The first alternative (most often the only one) takes the word's
      // symbols themselves, the others copies.
      if (!letters.empty()) {
        for (std::size_t a = before; a-- > 0;) {
          std::vector<Symbol>& sequence = alternatives[a];
          sequence.emplace_back(SYM_WORD_BEGIN);
          if (a > 0) {
            sequence.insert(sequence.end(), letters.begin(), letters.end());
          } else {
            sequence.insert(sequence.end(), std::make_move_iterator(letters.begin()),
                            std::make_move_iterator(letters.end()));
          }
          sequence.emplace_back(SYM_WORD_END);
        }
      }
    }

    AppendCodes(alternatives, 0, alternatives.size(), SYM_PASS, separator);
  }
}

}  // namespace mq
