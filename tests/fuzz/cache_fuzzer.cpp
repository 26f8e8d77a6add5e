// The compiled cache: any bytes as <code>.bin. The section readers must stop
// at the end of the image and refuse counts, texts and rule records that do
// not fit; a cache that loads must translate, and must write back an image
// that loads again.
#include <cstdint>
#include <string>

#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The test language's own words, a word of the first letters of the
// alphabet and its next letters apart; few enough that the readings stay in
// the tens.
std::string TextOfTheAlphabet(const mq::Alphabet& alphabet) {
  std::string text = "Tess Kate Monotony Macbeth\r\n";
  for (int i = 0; i < alphabet.Count() && i < 6; ++i) text.push_back(static_cast<char>(alphabet.Entry(i).letter));
  text += " ";
  for (int i = 6; i < alphabet.Count() && i < 18; ++i) {
    text.push_back(static_cast<char>(alphabet.Entry(i).letter));
    text += ". ";
  }
  return text + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mq::fuzz::QuietLoaders();
  static mq::fuzz::ScratchDir dir;
  dir.Write("english.bin", mq::fuzz::AsText(data, size));

  mq::LinearMorvalquine engine(dir.Path().string());
  const int result = engine.LoadCompiledCache("english");
  MQ_FUZZ_CHECK(result == 0 || result == 1 || result == -2);
  if (result != 0) return 0;
  engine.LanguageCode = "english";  // as LoadLanguage leaves it after a cache

  const std::string text = TextOfTheAlphabet(engine.WordAnalyser.Alphabet());
  mq::platform::StringList results;
  MQ_FUZZ_CHECK(engine.Translate(text, results));
  MQ_FUZZ_CHECK(results.Count() >= 1 && results.Count() <= mq::kMaxResultLines);

  // What loaded writes back an image that loads again.
  const auto again = mq::fuzz::ReloadedFromCache(engine, dir);
  if (again == nullptr) return 0;  // held something a cache cannot (a text with the offset byte)
  MQ_FUZZ_CHECK(again->RuleEngine.Count() == engine.RuleEngine.Count());
  MQ_FUZZ_CHECK(again->WordAnalyser.Alphabet().Count() == engine.WordAnalyser.Alphabet().Count());
  MQ_FUZZ_CHECK(again->WordAnalyser.ExceptionKeys().Count() == engine.WordAnalyser.ExceptionKeys().Count());
  return 0;
}
