// Named symbols of the rule sources. The engine reads special symbols as
// numbers: a separator between words is SYM_PASS plus its byte, a literal
// character its code. The sources may name them instead, and the converter
// writes the numbers:
//
//   {space}    the space between words             (input side)
//   {hyphen}   the hyphen between words            (input side)
//   {sep:C}    the character C between words       (input side)
//   {char:C}   the code of the character C         (either side)
//
// C is one character, any at all ({char:;}, {sep:.}, {char:}}); its byte is
// taken in the side's code page. A name stands for a whole symbol: it opens
// the side or follows a ";", and the side ends or a ";" or "," (a parameter
// list) follows it. A "{" always opens a name.
#pragma once

#include "platform/code_page.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mq::datac {

enum class RuleSide { kInput, kOutput };

// The "]" that closes a side whose text begins at `from`, passing over the
// character of "{char:" and "{sep:" (which may be "]" itself); npos when
// there is none.
std::size_t FindSideEnd(std::string_view line, std::size_t from);

// Replaces the names of one side's UTF-8 text by their numbers. `page` is the
// side's code page. False, with what is wrong in `problem`, for an unknown
// or malformed name.
bool ExpandNamedSymbols(std::string_view side, RuleSide which, const platform::CodePage& page, std::string& out,
                        std::string& problem);

}  // namespace mq::datac
