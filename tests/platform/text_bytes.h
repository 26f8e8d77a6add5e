// Helpers for tests that work on 8-bit text: write the text in UTF-8 in the
// test, get the bytes of the code page under test.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace mq::platform::testutil {

inline std::string Bytes(std::string_view utf8, int code_page = 1251) {
  auto bytes = FromUtf8(utf8, code_page);
  if (!bytes) {
    throw std::invalid_argument("test text is not in code page " + std::to_string(code_page) + ": " +
                                std::string(utf8));
  }
  return *bytes;
}

}  // namespace mq::platform::testutil
