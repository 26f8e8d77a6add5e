// The alphabet of a source language: which bytes are letters, and which
// symbol each letter becomes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/symbol.h"

namespace mq {

// One alphabet entry. Letters compare as signed 8-bit values, so bytes from
// 128 up order before the ASCII range.
class AlphaRule {
 public:
  bool operator==(const AlphaRule& other) const;
  bool operator!=(const AlphaRule& other) const { return !(*this == other); }
  bool operator<(const AlphaRule& other) const;
  bool operator<=(const AlphaRule& other) const;
  bool operator>(const AlphaRule& other) const;
  bool operator>=(const AlphaRule& other) const;

  bool operator==(char byte) const { return letter == static_cast<signed char>(byte); }
  bool operator!=(char byte) const { return letter != static_cast<signed char>(byte); }
  bool operator<(char byte) const { return letter < static_cast<signed char>(byte); }
  bool operator<=(char byte) const { return letter <= static_cast<signed char>(byte); }
  bool operator>(char byte) const { return letter > static_cast<signed char>(byte); }
  bool operator>=(char byte) const { return letter >= static_cast<signed char>(byte); }

  signed char letter = 0;
  Symbol symbol;
};

class Alphabet {
 public:
  Alphabet() { index_.fill(-1); }

  // Reads an alphabet file. Returns the number of entries, or -1 when the
  // file is missing or cannot be opened (after the usual retries) or read;
  // the alphabet is then empty.
  int LoadFromFile(const std::string& path);

  // Reads an "alfa" section of a cache image at the cursor. 0 on success,
  // the cursor behind the section; 1 on failure. A wrong tag leaves the
  // alphabet and the cursor as they were; a damaged or cut-short section
  // leaves the alphabet empty.
  int ReadSection(const char* buffer, std::size_t size, std::size_t& cursor);
  // Writes the section in the form ReadSection reads.
  void WriteSection(std::string& out) const;

  // Puts the entries in ascending order of letter (heap sort, not stable).
  void Sort();

  // Position of an entry with this letter, or -1. Requires Sort().
  int IndexOf(char letter) const;

  // One symbol per byte of `text`: the letter's symbol, or SYM_UNKNOWN for a
  // byte that is not a letter. Returns how many bytes were letters. An empty
  // alphabet gives SYM_UNKNOWN symbols throughout.
  int ToSymbols(std::string_view text, std::vector<Symbol>& out) const;
  // The same, but the letters borrow their entries' parameters (see
  // SmbParamCollection::Borrow): they must not outlive the alphabet, nor be
  // kept across a change of it.
  int ToBorrowingSymbols(std::string_view text, std::vector<Symbol>& out) const;

  int Count() const { return static_cast<int>(rules_.size()); }
  const AlphaRule& Entry(int index) const { return rules_[static_cast<std::size_t>(index)]; }
  bool Empty() const { return rules_.empty(); }
  void Clear() {
    rules_.clear();
    Reindex();
  }

 private:
  int FillSymbols(std::string_view text, std::vector<Symbol>& out, bool borrow) const;
  // The halving search over the entries, whose answers Reindex records.
  int Search(char letter) const;
  // Fills the table from the entries; every change to them calls it.
  void Reindex();

  std::vector<AlphaRule> rules_;
  // IndexOf of every byte: the tokeniser asks it for every byte of the
  // input, several times, and the halving search took a good part of the
  // time of a short name.
  std::array<std::int32_t, 256> index_;
};

}  // namespace mq
