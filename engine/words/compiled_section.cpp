// The "syla" section of a compiled cache, after the alphabet's "alfa":
//
//   "syla", cache byte, StressFromEnd, L, L vowel bytes,
//   P, P x (key, value), S, S x (key, value), E, E x (key, transcription)
//
// Integers are 32-bit signed little-endian; texts close with a zero byte.
// Exception texts are stored with every byte lowered by kExceptionTextOffset.

#include <cstring>
#include <stdexcept>

#include "engine/words/syllabite.h"
#include "platform/code_page.h"

namespace mq {
namespace {

constexpr char kSectionTag[4] = {'s', 'y', 'l', 'a'};

// Reads a zero-terminated text; false when the image ends before the zero.
bool ReadText(const char* image, std::size_t size, std::size_t& cursor, std::string& text,
              unsigned char shift) {
  if (cursor >= size) return false;
  const void* zero = std::memchr(image + cursor, '\0', size - cursor);
  if (zero == nullptr) return false;
  const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(zero) - image);
  text.assign(image + cursor, end - cursor);
  for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) + shift);
  cursor = end + 1;
  return true;
}

// Reads `count` pairs of texts into two parallel lists.
bool ReadPairs(const char* image, std::size_t size, std::size_t& cursor, std::int32_t count,
               platform::StringList& keys, platform::StringList& values) {
  std::string key;
  std::string value;
  for (std::int32_t i = 0; i < count; ++i) {
    if (!ReadText(image, size, cursor, key, 0) || !ReadText(image, size, cursor, value, 0)) {
      return false;
    }
    keys.Add(key);
    values.Add(value);
  }
  return true;
}

void WriteText(std::string& out, std::string_view text, unsigned char shift) {
  for (char c : text) {
    const auto stored = static_cast<unsigned char>(static_cast<unsigned char>(c) - shift);
    if (stored == 0) {
      throw std::invalid_argument(shift == 0 ? "cache text holds a zero byte"
                                             : "exception text holds the cache offset byte");
    }
    out.push_back(static_cast<char>(stored));
  }
  out.push_back('\0');
}

void WriteCount(std::string& out, std::size_t count, std::int32_t limit) {
  if (count > static_cast<std::size_t>(limit)) {
    throw std::invalid_argument("too many entries for a cache section");
  }
  WriteInt32(out, static_cast<std::int32_t>(count));
}

void WritePairs(std::string& out, const platform::StringList& keys,
                const platform::StringList& values) {
  WriteCount(out, static_cast<std::size_t>(keys.Count()), kMaxAffixEntries);
  for (int i = 0; i < keys.Count(); ++i) {
    WriteText(out, keys.Get(i), 0);
    WriteText(out, values.Get(i), 0);
  }
}

}  // namespace

int Syllabite::LoadCompiled(const char* image, std::size_t size, std::size_t& cursor) {
  // The alphabet's outcome is not examined: a damaged "alfa" leaves the
  // cursor where it stopped, and the tag test below then fails.
  alphabet_.ReadSection(image, size, cursor);
  alphabet_.Sort();
  PrepareSyllableParams();
  return ReadSyllableSection(image, size, cursor);
}

int Syllabite::ReadSyllableSection(const char* image, std::size_t size, std::size_t& cursor) {
  if (cursor > size || size - cursor < sizeof kSectionTag ||
      std::memcmp(image + cursor, kSectionTag, sizeof kSectionTag) != 0) {
    return 1;
  }
  cursor += sizeof kSectionTag;
  ClearSyllableTables();
  exception_keys_.Clear();
  exception_outputs_.Clear();
  exception_forms_.Clear();
  phrases_.Clear();
  exception_index_.clear();

  // Every failure leaves the language without syllable division; whatever
  // the lists received stays until the next load replaces it.
  auto fail = [this] {
    vowels_.clear();
    return 1;
  };

  if (cursor >= size) return fail();
  cache_byte_ = static_cast<unsigned char>(image[cursor++]);
  std::int32_t stress_from_end;
  std::int32_t vowel_count;
  if (!ReadInt32(image, size, cursor, stress_from_end)) return fail();
  stress_from_end_ = stress_from_end;
  if (!ReadInt32(image, size, cursor, vowel_count)) return fail();
  if (vowel_count < 0 || vowel_count > kMaxVowelBytes) return fail();
  if (size - cursor < static_cast<std::size_t>(vowel_count)) return fail();
  vowels_.assign(image + cursor, static_cast<std::size_t>(vowel_count));
  cursor += static_cast<std::size_t>(vowel_count);

  // A negative count reads no entries.
  std::int32_t count;
  if (!ReadInt32(image, size, cursor, count) || count > kMaxAffixEntries ||
      !ReadPairs(image, size, cursor, count, prefix_keys_, prefix_values_)) {
    return fail();
  }
  if (!ReadInt32(image, size, cursor, count) || count > kMaxAffixEntries ||
      !ReadPairs(image, size, cursor, count, suffix_keys_, suffix_values_)) {
    return fail();
  }
  if (!ReadInt32(image, size, cursor, count) || count > kMaxExceptionEntries) return fail();

  // Collected unsorted and sorted once; sorted again on failure too, so that
  // the key list never stays out of order.
  exception_keys_.SetSorted(false);
  std::string key;
  std::string output;
  bool complete = true;
  for (std::int32_t i = 0; i < count; ++i) {
    if (!ReadText(image, size, cursor, key, kExceptionTextOffset) ||
        !ReadText(image, size, cursor, output, kExceptionTextOffset)) {
      complete = false;
      break;
    }
    // Caches hold the transcriptions as written; older ones in capitals,
    // which read the same.
    exception_forms_.Add(output);
    exception_keys_.Add(key, exception_outputs_.Add(platform::UpperCyrillic(output)));
  }
  exception_keys_.SetSorted(true);
  IndexExceptions();
  return complete ? 0 : fail();
}

void Syllabite::WriteCompiled(std::string& out) const {
  std::string section;
  alphabet_.WriteSection(section);
  section.append(kSectionTag, sizeof kSectionTag);
  section.push_back(static_cast<char>(cache_byte_));
  WriteInt32(section, stress_from_end_);
  WriteCount(section, vowels_.size(), kMaxVowelBytes);
  section += vowels_;
  WritePairs(section, prefix_keys_, prefix_values_);
  WritePairs(section, suffix_keys_, suffix_values_);
  WriteCount(section, static_cast<std::size_t>(exception_keys_.Count()), kMaxExceptionEntries);
  for (int i = 0; i < exception_keys_.Count(); ++i) {
    WriteText(section, exception_keys_.Get(i), kExceptionTextOffset);
    WriteText(section, exception_forms_.Get(static_cast<int>(exception_keys_.Tag(i))),
              kExceptionTextOffset);
  }
  out += section;
}

}  // namespace mq
