// Adding a language is a data change only: a copy of a language's folder
// under a new code, built the way the build builds every folder of data/,
// is offered by the command line and transcribes.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace mq {
namespace {

namespace fs = std::filesystem;

TEST(NewLanguageTest, ACopiedFolderIsOfferedAndTranscribes) {
  testing::TempDir root;
  const fs::path source = root.Path() / "data" / "schwaebisch";
  fs::create_directories(source);
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(MQ_SOURCE_DATA_DIR) / "deutsch")) {
    std::string name = entry.path().filename().string();
    if (name.rfind("deutsch.", 0) == 0) name = "schwaebisch" + name.substr(7);
    fs::copy_file(entry.path(), source / name);
  }
  const std::string out = (root.Path() / "out").string();
  testing::ProcessResult converted = testing::RunProcess(MQ_DATAC_PATH, {"schwaebisch", source.string(), out});
  ASSERT_EQ(converted.status, 0) << converted.err;
  testing::ProcessResult compiled =
      testing::RunProcess(MQ_COMPILE_PATH, {"schwaebisch", out, out + "/schwaebisch.bin"});
  ASSERT_EQ(compiled.status, 0) << compiled.err;

  testing::ProcessResult list = testing::RunProcess(MQ_CLI_PATH, {"--list", "--data", out});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("schwaebisch\tНемецкий\twindows-1252\t"), std::string::npos) << list.out;

  testing::ProcessResult run = testing::RunProcess(MQ_CLI_PATH, {"-l", "schwaebisch", "--data", out, "Müller"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Мюллер\n");
}

}  // namespace
}  // namespace mq
