// The syllable file: any bytes as <code>.syl beside the test language's
// alphabet, rules and exceptions. The tables must read without leaving the
// buffer, and words that meet their keys (and keys that cover whole words,
// values that spell more or fewer letters than their keys, empty keys) must
// divide and translate. What loads must also write a cache that loads.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using mq::fuzz::ScratchDir;

// Words that begin with the word-start keys and end with the word-end keys
// (written back to front in the file), and some that are exactly a key.
std::string TextMeetingTheTables(const mq::Syllabite& words) {
  // One word of two readings (the y) at most, so that the text stays a few
  // lines whatever the tables do.
  std::string text = "Monotony Macbeth Tomson easte Tess ";
  const int prefixes = std::min(words.PrefixKeys().Count(), 10);
  const int suffixes = std::min(words.SuffixKeys().Count(), 10);
  for (int i = 0; i < prefixes; ++i) {
    text += words.PrefixKeys()[i] + "ton " + words.PrefixKeys()[i] + " ";
  }
  for (int i = 0; i < suffixes; ++i) {
    std::string ending = words.SuffixKeys()[i];
    std::reverse(ending.begin(), ending.end());
    text += "mono" + ending + " " + ending + " ";
    if (i < prefixes) text += words.PrefixKeys()[i] + "e" + ending + " ";
  }
  mq::fuzz::LimitReadings(text);
  return text + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mq::fuzz::QuietLoaders();
  const ScratchDir& dir = mq::fuzz::TestLanguageWithout(".syl");
  dir.Write("english.syl", mq::fuzz::AsText(data, size));

  mq::LinearMorvalquine engine(dir.Path().string());
  engine.LoadLanguage("english");
  MQ_FUZZ_CHECK(engine.State() == mq::LoadState::Loaded);
  const mq::Syllabite& words = engine.WordAnalyser;
  MQ_FUZZ_CHECK(words.PrefixKeys().Count() == words.PrefixValues().Count());
  MQ_FUZZ_CHECK(words.SuffixKeys().Count() == words.SuffixValues().Count());

  const std::string text = TextMeetingTheTables(words);
  mq::platform::StringList results;
  MQ_FUZZ_CHECK(engine.Translate(text, results));
  MQ_FUZZ_CHECK(results.Count() >= 1 && results.Count() <= mq::kMaxResultLines);

  const auto cached = mq::fuzz::ReloadedFromCache(engine, dir);
  if (cached == nullptr) return 0;  // tables the cache cannot hold
  MQ_FUZZ_CHECK(cached->WordAnalyser.PrefixKeys().Count() == words.PrefixKeys().Count());
  MQ_FUZZ_CHECK(cached->WordAnalyser.SuffixKeys().Count() == words.SuffixKeys().Count());
  MQ_FUZZ_CHECK(cached->WordAnalyser.Vowels() == words.Vowels());
  mq::platform::StringList cachedResults;
  MQ_FUZZ_CHECK(cached->Translate(text, cachedResults));
  MQ_FUZZ_CHECK(cachedResults.Count() == results.Count());
  return 0;
}
