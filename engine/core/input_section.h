// The "inpt" section of a compiled cache: the input alphabet the cache was
// built with (a Windows page, or the language's own table), so that a cache
// reads text the way its text files were read.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/code_page.h"

namespace mq {

void WriteInputSection(std::string& out, const platform::CodePage& page);

// The page, and the cursor behind the section; nullptr and the cursor
// unmoved when no such section stands at the cursor or it is damaged.
std::shared_ptr<const platform::CodePage> ReadInputSection(const char* image, std::size_t size, std::size_t& cursor);

}  // namespace mq
