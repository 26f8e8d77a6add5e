// The exceptions file: any bytes as <code>.ex beside the test language's
// alphabet, rules and syllables. Lines split at their last ";", keys with
// several transcriptions multiply the alternatives of a text, and a text made
// of the keys themselves must translate with them. What loads must also
// write a cache that loads and translates the same.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using mq::fuzz::ScratchDir;

// The first keys as typed, one of them also in small letters and between
// other words. Few keys, so that words of several forms make tens of
// alternatives, not thousands.
std::string TextOfTheKeys(const mq::Syllabite& words) {
  std::string text = "Paris Kate ";
  const int keys = std::min(words.ExceptionKeys().Count(), 6);
  for (int i = 0; i < keys; ++i) text += words.ExceptionKeys()[i] + " ";
  if (keys > 0) {
    const std::string& key = words.ExceptionKeys()[keys - 1];
    text += mq::platform::GetCodePage(1252).Lower(key) + ", tess " + key + "\r\n";
  }
  mq::fuzz::LimitReadings(text);
  return text + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mq::fuzz::QuietLoaders();
  const ScratchDir& dir = mq::fuzz::TestLanguageWithout(".ex");
  dir.Write("english.ex", mq::fuzz::AsText(data, size));

  mq::LinearMorvalquine engine(dir.Path().string());
  engine.LoadLanguage("english");
  // A line without ";" is left out and told with its line; the language is
  // then loaded all but those lines.
  for (const mq::LoadProblem& problem : engine.Report().Problems()) {
    MQ_FUZZ_CHECK(problem.line > 0 && problem.file == (dir.Path() / "english.ex").string());
  }
  MQ_FUZZ_CHECK(engine.State() == (engine.Report().Empty() ? mq::LoadState::Loaded : mq::LoadState::PartlyLoaded));
  const mq::Syllabite& words = engine.WordAnalyser;
  for (int i = 0; i < words.ExceptionKeys().Count(); ++i) {
    const long output = words.ExceptionKeys().Tag(i);
    MQ_FUZZ_CHECK(output >= 0 && output < words.ExceptionOutputs().Count());
    if (i > 0) MQ_FUZZ_CHECK(words.InputPage().CompareInsensitive(words.ExceptionKeys()[i - 1], words.ExceptionKeys()[i]) <= 0);
  }

  const std::string text = TextOfTheKeys(words);
  mq::platform::StringList results;
  mq::TranslateReport report;
  MQ_FUZZ_CHECK(engine.Translate(text, results, &report));
  MQ_FUZZ_CHECK(results.Count() >= 1 && results.Count() <= mq::kMaxResultLines);

  const auto cached = mq::fuzz::ReloadedFromCache(engine, dir);
  if (cached == nullptr) return 0;  // a text the cache cannot hold
  MQ_FUZZ_CHECK(cached->WordAnalyser.ExceptionKeys().Count() == words.ExceptionKeys().Count());
  mq::platform::StringList cachedResults;
  MQ_FUZZ_CHECK(cached->Translate(text, cachedResults));
  if (!report.truncated) MQ_FUZZ_CHECK(cachedResults.Count() == results.Count());
  return 0;
}
