// The real morvalquine-datac on a small tree of sources with a shared part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace mq {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DatacBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root.Path() / "data" / "japan");
    std::filesystem::create_directories(root.Path() / "data" / "common");
    root.Write("data/japan/language.toml", "name = \"Японский\"\ngroup = \"Восточная Азия\"\n[alphabet]\ncode-page = 1252\n");
    root.Write("data/japan/japan.alf", "a=a\n---\nk=k\n---\n");
    root.Write("data/common/kana.lin", "# shared by the romanisations\n[k;a]=[К;А]\n");
    root.Write("secret.lin", "[a]=[А]\n");
  }
  testing::ProcessResult Convert() {
    return testing::RunProcess(MQ_DATAC_PATH, {"japan", root.File("data/japan"), root.File("out")});
  }
  testing::TempDir root;
};

TEST_F(DatacBinaryTest, IncludesASharedPartFromTheDataRoot) {
  root.Write("data/japan/japan.lin", "[a]=[А]\n@include ../common/kana.lin\n");
  testing::ProcessResult r = Convert();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Slurp(root.File("out/japan.lin")), "[a]=[\xC0] @1\r\n[k;a]=[\xCA;\xC0] @common/kana.lin:2\r\n");
}

TEST_F(DatacBinaryTest, RefusesIncludesFromOutsideTheDataRoot) {
  root.Write("data/japan/japan.lin", "@include ../../secret.lin\n");
  testing::ProcessResult r = Convert();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot include \"../../secret.lin\""), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(root.File("out/japan.lin")));
}

TEST_F(DatacBinaryTest, ABrokenLineStopsTheBuildAtItsFileAndLine) {
  struct Case {
    std::string file;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"data/japan/japan.lin", "[a]=[А]\n[$x;a]=[А]\n", "data/japan/japan.lin:2: a \"$\" without its digit"},
      {"data/common/kana.lin", "[k;a]=[К;#]\n", "common/kana.lin:1: a \"#\" without its digit"},
      {"data/japan/japan.alf", "a=a\n---\nka=k\n---\n", "data/japan/japan.alf:3: the letter before \"=\""},
  };
  for (const Case& c : cases) {
    SetUp();  // every case starts from the sound tree
    root.Write("data/japan/japan.lin", "[a]=[А]\n@include ../common/kana.lin\n");
    root.Write(c.file, c.text);
    std::filesystem::remove_all(root.File("out"));
    testing::ProcessResult r = Convert();
    EXPECT_EQ(r.status, 1) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(root.File("out/japan.lin"))) << c.file;
  }
}

TEST_F(DatacBinaryTest, AMissingRuleFileStopsTheBuild) {
  testing::ProcessResult r = Convert();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("japan.lin: missing"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace mq
