// Standard input line by line, on one thread or several: each line's
// output is written in input order whatever thread transcribed it.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace mq::cli {

// What one input line gives: the text for standard output and for standard
// error (each complete lines, or empty), and whether the line went through.
struct LineOutput {
  std::string out;
  std::string err;
  bool ok = true;
};

// Called with a line (without its line end) and its number, counted from 1.
// With several jobs it is called on several threads at once.
using LineFunction = std::function<LineOutput(const std::string& line, long number)>;

// Reads `in` to its end and writes every line's output, in input order.
// With `jobs` above 1, up to that many threads transcribe batches of lines
// at once while this thread writes; a batch goes out as soon as the input
// has nothing more to read at the moment, so that a line typed or piped in
// alone is answered without waiting for more. On one thread or several, the
// output is flushed whenever it has caught up with the input. False when a
// line did not go through.
bool RunLines(std::istream& in, std::ostream& out, std::ostream& err, int jobs, const LineFunction& transcribe);

}  // namespace mq::cli
