// What loading a language found wrong: every problem with the file it is in,
// the line of that file and a message for the user in Russian. The loaders
// add to it; the front ends show it as they see fit (a dialog, standard
// error as "file:line: message").
#pragma once

#include <string>
#include <vector>

namespace mq {

struct LoadProblem {
  std::string file;     // the path as opened
  int line = 0;         // 1-based; 0 when the problem is the file as a whole
  std::string message;  // Russian, UTF-8

  // "file:line: message", or "file: message" without a line.
  std::string Text() const {
    return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
  }
  bool operator==(const LoadProblem&) const = default;
};

class LoadReport {
 public:
  void Add(std::string file, int line, std::string message) {
    problems_.push_back({std::move(file), line, std::move(message)});
  }
  const std::vector<LoadProblem>& Problems() const { return problems_; }
  bool Empty() const { return problems_.empty(); }
  void Clear() { problems_.clear(); }

 private:
  std::vector<LoadProblem> problems_;
};

}  // namespace mq
