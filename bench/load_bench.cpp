// Language load time, from the compiled cache and from the text files.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "platform/code_page.h"

namespace mq::bench {
namespace {

void LoadFromCache(benchmark::State& state, const std::string& code) {
  const auto page = InputPageOf(code);
  for (auto _ : state) {
    LinearMorvalquine engine(MQ_DATA_DIR);
    engine.SetInputPage(page);
    benchmark::DoNotOptimize(engine.LoadCompiledCache(code));
  }
}

void LoadFromText(benchmark::State& state, const std::string& code) {
  const auto page = InputPageOf(code);
  for (auto _ : state) {
    LinearMorvalquine engine(MQ_DATA_DIR);
    engine.SetInputPage(page);
    engine.LoadTextFiles(code);
    benchmark::DoNotOptimize(engine.LanguageCode);
  }
}

const bool kRegistered = [] {
  for (const std::string& code : BuiltLanguages()) {
    benchmark::RegisterBenchmark(("LoadFromCache/" + code).c_str(), LoadFromCache, code)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("LoadFromText/" + code).c_str(), LoadFromText, code)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace mq::bench
