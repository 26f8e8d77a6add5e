// Shared pieces of the benchmarks: the built languages and their name lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"

namespace mq::bench {

// Codes of the languages built into the data directory, in table order.
std::vector<std::string> BuiltLanguages();
// The input alphabet of a built language, from its description.
std::shared_ptr<const platform::CodePage> InputPageOf(const std::string& code);

// A loaded engine (from its compiled cache when there is one); its input
// code page is made current.
std::unique_ptr<LinearMorvalquine> LoadedEngine(const std::string& code);

// The names of a language's golden list, UTF-8.
std::vector<std::string> GoldenNames(const std::string& code);

}  // namespace mq::bench
