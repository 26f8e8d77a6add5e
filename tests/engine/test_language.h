// The test language (tests/language) in a private directory, so that a test
// can remove, lock or add files without touching the built copy.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"
#include "platform/file_read.h"
#include "tests/support/temp_dir.h"

namespace mq::testing {

class TestLanguage {
 public:
  static constexpr const char* kCode = "english";

  TestLanguage() {
    for (const char* ext : {".alf", ".lin", ".syl", ".ex"}) {
      std::filesystem::copy_file(std::filesystem::path(MQ_TEST_LANGUAGE_DIR) / (std::string(kCode) + ext),
                                 dir.Path() / (std::string(kCode) + ext));
    }
    platform::SetRetrySleeperForTesting([](auto) {});
  }
  ~TestLanguage() {
    platform::SetOpenBlockerForTesting(nullptr);
    platform::SetRetrySleeperForTesting(nullptr);
  }

  std::string File(const std::string& ext) const { return dir.File(std::string(kCode) + ext); }
  void Remove(const std::string& ext) const { std::filesystem::remove(File(ext)); }

  TempDir dir;
};

// The messages of a load's problems, without their files and lines.
inline std::vector<std::string> Messages(const LoadReport& report) {
  std::vector<std::string> messages;
  for (const LoadProblem& problem : report.Problems()) messages.push_back(problem.message);
  return messages;
}

}  // namespace mq::testing
