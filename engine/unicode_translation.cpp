#include "engine/unicode_translation.h"

#include "platform/string_list.h"
#include "platform/text_codec.h"

namespace mq {

UnicodeTranslation TranslateUnicode(LinearMorvalquine& engine, std::string_view utf8, TraceSink* trace) {
  UnicodeTranslation translation;
  const Alphabet& alphabet = engine.WordAnalyser.Alphabet();
  platform::EngineText text = platform::ToEngineText(
      utf8, engine.InputPage(), [&alphabet](unsigned char b) { return alphabet.IndexOf(static_cast<char>(b)) >= 0; });
  text.bytes += "\r\n";

  platform::StringList results;
  TranslateReport report;
  if (!engine.Translate(text.bytes, results, &report, trace)) return translation;
  translation.truncated = report.truncated;
  translation.lines.reserve(static_cast<std::size_t>(results.Count()));
  for (int i = 0; i < results.Count(); ++i) {
    std::string line = platform::FromEngineText(results[i], text);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    translation.lines.push_back(std::move(line));
  }
  return translation;
}

}  // namespace mq
