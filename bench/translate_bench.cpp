// Translation throughput on name lists, and how translation time grows with
// the length of the text and with the number of variants.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/unicode_translation.h"

namespace mq::bench {
namespace {

// Each name of the golden list translated on its own, as the command line
// does with a list of names.
void NamesPerSecond(benchmark::State& state, const std::string& code) {
  auto engine = LoadedEngine(code);
  const std::vector<std::string> names = GoldenNames(code);
  std::size_t lines = 0;
  for (auto _ : state) {
    for (const std::string& name : names) lines += TranslateUnicode(*engine, name).lines.size();
  }
  benchmark::DoNotOptimize(lines);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
}

// A text of state.range(0) words with one reading each.
void TextOfWords(benchmark::State& state) {
  auto engine = LoadedEngine("deutsch");
  const char* words[] = {"Müller", "Schmidt", "Berlin", "Hamburg", "Zeitz", "Würzburg", "Stuttgart", "Bach"};
  std::string text;
  for (std::int64_t i = 0; i < state.range(0); ++i) text += std::string(words[i % 8]) + " ";
  for (auto _ : state) benchmark::DoNotOptimize(TranslateUnicode(*engine, text).lines.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A text of state.range(0) words with two readings each (ö gives ё or е):
// 2^n lines, up to the limit.
void TextOfAmbiguousWords(benchmark::State& state) {
  auto engine = LoadedEngine("deutsch");
  std::string text;
  for (std::int64_t i = 0; i < state.range(0); ++i) text += "Köln ";
  std::size_t lines = 0;
  for (auto _ : state) lines = TranslateUnicode(*engine, text).lines.size();
  state.counters["lines"] = static_cast<double>(lines);
}

const bool kRegistered = [] {
  for (const char* code : {"english", "deutsch", "espanol", "francais", "polska"}) {
    if (GoldenNames(code).empty()) continue;
    benchmark::RegisterBenchmark((std::string("NamesPerSecond/") + code).c_str(), NamesPerSecond, std::string(code))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("TextOfWords", TextOfWords)
      ->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TextOfAmbiguousWords", TextOfAmbiguousWords)
      ->DenseRange(2, 14, 2)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace mq::bench
