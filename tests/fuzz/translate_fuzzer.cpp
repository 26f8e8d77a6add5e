// Translation of any bytes with real languages loaded: German from the built
// data, and the test language (syllables, stress, exceptions with several
// forms). The first byte chooses the language and whether the bytes go to
// the engine as they are or, when they are UTF-8, through the front ends'
// Unicode translation.
#include <cstdint>
#include <string>

#include "engine/linear_morvalquine.h"
#include "engine/unicode_translation.h"
#include "platform/code_page.h"
#include "platform/text_codec.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

mq::LinearMorvalquine& Loaded(const char* dir, const char* code) {
  auto* engine = new mq::LinearMorvalquine(dir);  // lives for the whole run
  engine->LoadLanguage(code);
  MQ_FUZZ_CHECK(engine->State() == mq::LoadState::Loaded && engine->Report().Empty());
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mq::fuzz::QuietLoaders();
  static mq::LinearMorvalquine& german = Loaded(MQ_DATA_DIR, "deutsch");
  static mq::LinearMorvalquine& test = Loaded(MQ_TEST_LANGUAGE_DIR, "english");
  if (size == 0) return 0;

  const std::uint8_t choice = data[0];
  mq::LinearMorvalquine& engine = (choice & 1) != 0 ? test : german;
  const std::string_view text = mq::fuzz::AsText(data + 1, size - 1);

  if ((choice & 2) != 0 && mq::platform::IsValidUtf8(text)) {
    mq::UnicodeTranslation translation = mq::TranslateUnicode(engine, text);
    MQ_FUZZ_CHECK(!translation.lines.empty());
    MQ_FUZZ_CHECK(translation.lines.size() <= static_cast<std::size_t>(mq::kMaxResultLines));
    for (const std::string& line : translation.lines) MQ_FUZZ_CHECK(mq::platform::IsValidUtf8(line));
  } else {
    mq::platform::StringList results;
    mq::TranslateReport report;
    MQ_FUZZ_CHECK(engine.Translate(text, results, &report) == !text.empty());
    if (!text.empty()) MQ_FUZZ_CHECK(results.Count() >= 1);
    MQ_FUZZ_CHECK(results.Count() <= mq::kMaxResultLines);
  }
  return 0;
}
