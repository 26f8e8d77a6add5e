// The alphabet file: any bytes as <code>.alf. The loader must count and read
// entries without leaving the buffer; the sorted alphabet must find every
// letter it holds and no other; what it holds must survive its cache section;
// and the whole language must translate its own letters with it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/alphabet.h"
#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using mq::fuzz::ScratchDir;

void CheckSortedAlphabet(const mq::Alphabet& alphabet) {
  for (int i = 1; i < alphabet.Count(); ++i) {
    MQ_FUZZ_CHECK(alphabet.Entry(i - 1).letter <= alphabet.Entry(i).letter);
  }
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const int index = alphabet.IndexOf(byte);
    bool present = false;
    for (int i = 0; i < alphabet.Count(); ++i) present = present || alphabet.Entry(i).letter == static_cast<signed char>(byte);
    MQ_FUZZ_CHECK(present == (index >= 0));
    if (index >= 0) MQ_FUZZ_CHECK(alphabet.Entry(index).letter == static_cast<signed char>(byte));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mq::fuzz::QuietLoaders();
  const ScratchDir& dir = mq::fuzz::TestLanguageWithout(".alf");
  const std::string path = dir.Write("english.alf", mq::fuzz::AsText(data, size));

  mq::Alphabet alphabet;
  const int count = alphabet.LoadFromFile(path);
  MQ_FUZZ_CHECK(count == alphabet.Count());
  alphabet.Sort();
  MQ_FUZZ_CHECK(count == alphabet.Count());
  CheckSortedAlphabet(alphabet);

  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte.push_back(static_cast<char>(b));
  std::vector<mq::Symbol> symbols;
  const int letters = alphabet.ToSymbols(every_byte, symbols);
  MQ_FUZZ_CHECK(symbols.size() == every_byte.size());
  int distinct = 0;
  for (int b = 0; b < 256; ++b) distinct += alphabet.IndexOf(static_cast<char>(b)) >= 0 ? 1 : 0;
  MQ_FUZZ_CHECK(letters == distinct);

  // What the alphabet holds reads back from its cache section.
  std::string section;
  alphabet.WriteSection(section);
  mq::Alphabet reread;
  std::size_t cursor = 0;
  MQ_FUZZ_CHECK(reread.ReadSection(section.data(), section.size(), cursor) == 0);
  MQ_FUZZ_CHECK(cursor == section.size());
  MQ_FUZZ_CHECK(reread.Count() == alphabet.Count());
  for (int i = 0; i < alphabet.Count(); ++i) {
    MQ_FUZZ_CHECK(reread.Entry(i).letter == alphabet.Entry(i).letter);
    MQ_FUZZ_CHECK(reread.Entry(i).symbol.code == alphabet.Entry(i).symbol.code);
    MQ_FUZZ_CHECK(reread.Entry(i).symbol.params.Count() == alphabet.Entry(i).symbol.params.Count());
  }

  // The whole language with this alphabet: a word of its first letters, and
  // its letters one by one (a word of all of them could have thousands of
  // readings, which is the variant search's business, not this target's).
  mq::LinearMorvalquine engine(dir.Path().string());
  engine.LoadLanguage("english");
  std::vector<std::string> texts{""};
  for (int i = 0; i < alphabet.Count() && i < 8; ++i) texts[0].push_back(static_cast<char>(alphabet.Entry(i).letter));
  for (int i = 0; i < alphabet.Count() && i < 48; ++i) {
    texts.push_back(std::string(1, static_cast<char>(alphabet.Entry(i).letter)) + ", ");
  }
  for (std::string& text : texts) {
    text += "\r\n";
    mq::platform::StringList results;
    MQ_FUZZ_CHECK(engine.Translate(text, results) == !engine.LanguageCode.empty());
    MQ_FUZZ_CHECK(results.Count() <= mq::kMaxResultLines);
  }
  return 0;
}
