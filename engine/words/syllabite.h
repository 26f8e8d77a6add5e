// The word analyser of one language: its alphabet, its exception words with
// their ready-made transcriptions, and its syllable tables. It turns input
// text into symbol sequences for the transcriber, dividing ordinary words
// into syllables and marking the stressed vowel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/alphabet.h"
#include "engine/core/load_report.h"
#include "engine/core/symbol.h"
#include "engine/words/phrase_index.h"
#include "platform/code_page.h"
#include "platform/string_list.h"

namespace mq {

// How a word was capitalised in the input, so that the translate pipeline
// can give its Cyrillic form the same case.
inline constexpr std::uint32_t CaseLower = 0;         // first letter small
inline constexpr std::uint32_t CaseCapitalized = 1;   // first capital, another letter small
inline constexpr std::uint32_t CaseUpper = 10;        // every letter capital (or no letter)

// Every byte of an exception text is stored in a cache lowered by this
// offset; whatever writes caches must use the same value. A text holding the
// offset byte itself cannot be stored: it would become the zero that closes
// the text.
inline constexpr unsigned char kExceptionTextOffset = 0x07;

// Largest counts a "syla" section may declare.
inline constexpr std::int32_t kMaxVowelBytes = 1000;
inline constexpr std::int32_t kMaxAffixEntries = 10000;
inline constexpr std::int32_t kMaxExceptionEntries = 100000;
// Words with several listed transcriptions multiply the alternatives of a
// text; beyond this many, the further ones are not made.
inline constexpr std::int32_t kMaxAlternatives = 4096;
// Each alternative is a reading of the whole text, so a long text keeps
// fewer of them: at most this many symbols' worth, counted by the text's
// length, and at least one. Texts up to 256 bytes keep kMaxAlternatives.
inline constexpr std::size_t kMaxAlternativeSymbols = std::size_t{1} << 20;

inline constexpr int kDefaultStressFromEnd = 3;

class Syllabite {
 public:
  Syllabite();
  Syllabite(const Syllabite&) = delete;
  Syllabite& operator=(const Syllabite&) = delete;

  // --- the input alphabet ---

  // The code page (or the language's own table) that the input text and the
  // data files' source-language text are written in: its case mapping
  // upper-cases words and exception keys. Windows-1252 until set. Setting
  // another one sorts and indexes the exception keys again.
  void SetInputPage(std::shared_ptr<const platform::CodePage> page);
  const platform::CodePage& InputPage() const { return *input_page_; }
  const std::shared_ptr<const platform::CodePage>& SharedInputPage() const { return input_page_; }

  // --- loading (syllable_file.cpp, exceptions_file.cpp) ---

  // Reads stem.syl, stem.alf and stem.ex, where the stem is the language
  // code, possibly with a directory in front. A missing .syl or .ex is no
  // failure; false when one of them exists but cannot be read after the
  // usual retries. The alphabet's own outcome is not reported.
  // Problems of single lines go to `report`, when given.
  bool Load(const std::string& stem, LoadReport* report = nullptr);

  // Replaces the exception tables by the lines of stem.ex ("key;text"). A
  // line without ";" is left out and told in `report`.
  bool LoadExceptions(const std::string& stem, LoadReport* report = nullptr);

  // Appends the entries of one syllable table ("key value" lines up to an
  // empty line or the end of the buffer), advancing the cursor.
  static void ReadAffixTable(const char* buffer, std::size_t size, std::size_t& cursor,
                             platform::StringList& keys, platform::StringList& values);

  // --- compiled cache (compiled_section.cpp) ---

  // Reads the "alfa" section through the alphabet, then the "syla" section.
  // 0 on success with the cursor behind "syla"; 1 on failure.
  int LoadCompiled(const char* image, std::size_t size, std::size_t& cursor);

  // Appends the "alfa" and "syla" sections in the form LoadCompiled reads.
  // Throws std::invalid_argument, leaving `out` untouched, when the tables
  // hold something that would not read back the same: a text with a zero
  // byte, an exception text with the offset byte, or more entries than the
  // reader accepts.
  void WriteCompiled(std::string& out) const;

  // --- tokeniser (tokenizer.cpp) ---

  // Turns the whole text into one or more alternative symbol sequences (more
  // than one when an exception word has several transcriptions) and, when
  // asked, one case flag per word position. An exception key of several
  // words ("Tel Aviv") takes the words it spans as one word position, the
  // longest key first. Both collections are emptied and
  // put in insertion order first. At most kMaxAlternatives alternatives are
  // made (fewer for a long text, see kMaxAlternativeSymbols): the first ones
  // in block order; `truncated`, when given, tells whether any were left out.
  // The letters borrow their parameters from the analyser's tables (see
  // SmbParamCollection::Borrow): the alternatives must not outlive the
  // analyser, nor be kept across another load.
  void Tokenize(std::string_view text, Symbol2Collection& alternatives,
                IdCollection* caseFlags, bool* truncated = nullptr) const;
  // The same, each alternative as one array of symbols, the form the
  // variant search reads. The first array keeps the room it had.
  void TokenizeInto(std::string_view text, std::vector<std::vector<Symbol>>& alternatives,
                    IdCollection* caseFlags, bool* truncated = nullptr) const;

  // --- syllable division (syllable_division.cpp) ---

  // Appends the symbols of `word` (letters only, as typed) to W, divided
  // into syllables. Returns the 1-based position of the stressed vowel in
  // the word, or 0 when the word has no vowel.
  int Syllabify(std::string_view word, SymbolCollection& W) const;

  // Matches table keys at `position` (1-based) of `text`, first matching key
  // in table order, again and again; appends the symbols of the matched
  // values to `out` and moves `position` past the matched bytes. The last
  // byte of the text is never matched.
  void ApplyAffixTable(std::string_view text, int& position, const platform::StringList& keys,
                       const platform::StringList& values, SymbolCollection& out) const;

  // Appends the symbols of a text whose syllables are separated by '-' or
  // '=', with the open/stress parameters of each syllable.
  void MarkSyllables(std::string_view marked, SymbolCollection& out) const;

  // Turns stress=n into stress=y on W[position] (W[0] being the word begin).
  // Does nothing when that symbol does not exist or carries no stress=n,
  // which happens only with tables whose values spell fewer letters than
  // their keys: the word is then left without a stressed vowel.
  static void MarkStress(SymbolCollection& W, int position);

  // --- accessors ---

  const platform::StringList& PrefixKeys() const { return prefix_keys_; }
  const platform::StringList& PrefixValues() const { return prefix_values_; }
  const platform::StringList& SuffixKeys() const { return suffix_keys_; }
  const platform::StringList& SuffixValues() const { return suffix_values_; }
  const std::string& Vowels() const { return vowels_; }
  const mq::Alphabet& Alphabet() const { return alphabet_; }
  int StressFromEnd() const { return stress_from_end_; }
  // Only a cache carries this value; the text files leave the default.
  void SetStressFromEnd(int value) { stress_from_end_ = value; }
  const platform::StringList& ExceptionKeys() const { return exception_keys_; }
  const platform::StringList& ExceptionOutputs() const { return exception_outputs_; }
  const platform::StringList& ExceptionForms() const { return exception_forms_; }
  unsigned char CacheByte() const { return cache_byte_; }

 private:
  bool IsVowel(char byte) const { return vowels_.find(byte) != std::string::npos; }
  // Appends one syllable: open=cl on all its symbols but the last, open=o on
  // the last, stress=n on all.
  void AppendSyllable(std::string_view letters, SymbolCollection& out) const;
  // Makes syllable_params_ for the alphabet as it now is; called whenever
  // the alphabet changes.
  void PrepareSyllableParams();
  void ParseSyllableFile(const std::string& data);
  int ReadSyllableSection(const char* image, std::size_t size, std::size_t& cursor);
  void ClearSyllableTables();
  // Indexes the exception keys, those of one word by their upper-case form
  // and those of several words by their first word; after the alphabet and
  // the exceptions are loaded.
  void IndexExceptions();
  // Whether an exception key equals the upper-cased word, and the first
  // such key in `index`.
  bool FindException(std::string_view upperWord, int& index) const;

  platform::StringList prefix_keys_;
  platform::StringList prefix_values_;
  platform::StringList suffix_keys_;     // written back to front
  platform::StringList suffix_values_;   // written back to front
  std::string vowels_;                   // empty: no syllable division
  mq::Alphabet alphabet_;
  // The parameters a letter carries inside a syllable, made once per
  // alphabet entry rather than once per letter of every word: its entry's
  // parameters with open=cl (even slot) or open=o (odd slot), and
  // stress=n. Slots 0 and 1 stand for a byte that is no letter. The letters
  // of a text share these few sets instead of each holding its own.
  std::vector<SmbParamCollection> syllable_params_;
  int stress_from_end_ = kDefaultStressFromEnd;
  // Upper-cased keys, sorted; each tag is the index of its transcription in
  // exception_outputs_. Several entries may share a key.
  platform::StringList exception_keys_;
  platform::StringList exception_outputs_;
  // The transcriptions as written, letter case kept, parallel to
  // exception_outputs_: a capitalised word takes the capitals written inside
  // its transcription (Улан-Батор, Ким Ир Сен, Ростов-на-Дону).
  platform::StringList exception_forms_;
  // The keys that span several words, by their first word.
  PhraseIndex phrases_;
  // Every key upper-cased, and the index of its first entry. Hashing a word
  // costs less than halving the sorted keys with a case-insensitive
  // comparison, and most words are no exception.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, int, TextHash, std::equal_to<>> exception_index_;
  std::shared_ptr<const platform::CodePage> input_page_;
  // Kept only so that a cache written back carries what it was read with.
  unsigned char cache_byte_ = 0;
};

}  // namespace mq
