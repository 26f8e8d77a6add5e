// Standard input line by line, on one thread or several: the output of every
// line in input order, errors beside it, and the outcome of the whole.
#include "cli/line_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <string>

namespace mq::cli {
namespace {

struct RunResult {
  std::string out;
  std::string err;
  bool ok;
};

RunResult RunOn(const std::string& input, int jobs, const LineFunction& transcribe) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const bool ok = RunLines(in, out, err, jobs, transcribe);
  return {out.str(), err.str(), ok};
}

// Each line as "number:line", with more work for some lines than for
// others, so that threads finish their batches out of order.
std::atomic<unsigned> work_done{0};

LineOutput Numbered(const std::string& line, long number) {
  unsigned spin = 0;
  for (long k = 0; k < (number % 7) * 2000; ++k) spin = spin * 31 + static_cast<unsigned>(k);
  work_done.store(spin, std::memory_order_relaxed);
  LineOutput output;
  output.out = std::to_string(number) + ":" + line + "\n";
  return output;
}

TEST(LineRunnerTest, EveryLineInInputOrderWhateverTheThreads) {
  std::string input;
  std::string expected;
  for (int n = 1; n <= 5000; ++n) {
    input += "name" + std::to_string(n) + (n % 3 == 0 ? "\r\n" : "\n");
    expected += std::to_string(n) + ":name" + std::to_string(n) + "\n";
  }
  for (int jobs : {1, 2, 3, 8}) {
    const RunResult run = RunOn(input, jobs, Numbered);
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.out, expected) << jobs << " jobs";
    EXPECT_EQ(run.err, "");
  }
}

TEST(LineRunnerTest, EdgesOfTheInput) {
  const struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"\n", "1:\n"},
      {"last line without end", "1:last line without end\n"},
      {"a\n\nb\n", "1:a\n2:\n3:b\n"},
  };
  for (const auto& c : cases) {
    for (int jobs : {1, 2}) {
      const RunResult run = RunOn(c.input, jobs, Numbered);
      EXPECT_TRUE(run.ok);
      EXPECT_EQ(run.out, c.expected) << '"' << c.input << "\", " << jobs << " jobs";
    }
  }
}

// A line that fails has its message and its own output; the lines after it
// go on, and the whole run reports the failure. An exception that escapes
// the line's function is that line's failure.
TEST(LineRunnerTest, AFailedLineIsReportedAndTheOthersGoOn) {
  auto transcribe = [](const std::string& line, long number) -> LineOutput {
    if (line == "bad") return {"\n", "line " + std::to_string(number) + ": bad\n", false};
    if (line == "throw") throw std::runtime_error("thrown");
    return {line + "\n", "", true};
  };
  for (int jobs : {1, 2}) {
    std::string input;
    std::string expected;
    for (int n = 1; n <= 1000; ++n) {
      const std::string line = n == 400 ? "bad" : n == 700 ? "throw" : "ok" + std::to_string(n);
      input += line + "\n";
      expected += n == 400 || n == 700 ? "\n" : line + "\n";
    }
    const RunResult run = RunOn(input, jobs, transcribe);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.out, expected) << jobs << " jobs";
    EXPECT_EQ(run.err, "line 400: bad\nmorvalquine-cli: line 700: thrown\n") << jobs << " jobs";
  }
  EXPECT_TRUE(RunOn("fine\n", 2, transcribe).ok);
}

}  // namespace
}  // namespace mq::cli
