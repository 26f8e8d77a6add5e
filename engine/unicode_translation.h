// Translation of Unicode text, as the window and the command line hold it:
// the text goes into the engine in the language's code page, the result
// lines come back as UTF-8, and everything the engine does not transcribe
// comes back exactly as typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/linear_morvalquine.h"

namespace mq {

struct UnicodeTranslation {
  std::vector<std::string> lines;  // sorted, UTF-8, without the final line end
  bool truncated = false;          // more forms exist than were listed
};

// Translates `utf8` (its lines joined by LF or CR LF) with the loaded
// language, in the input alphabet it was loaded with. Every line of the text
// is followed by a line end, as the window passes it on.
UnicodeTranslation TranslateUnicode(LinearMorvalquine& engine, std::string_view utf8, TraceSink* trace = nullptr);

}  // namespace mq
