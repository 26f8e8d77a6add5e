// The command line given hostile input: a megabyte on one line and on many,
// NUL bytes and lone CRs inside a line, a word of ten thousand letters, a
// data directory that is no directory or holds nothing readable, a rule file
// that stops the load. It always ends, with its answer or a message and the
// exit status that says which.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace mq {
namespace {

using namespace std::string_literals;
using testing::ProcessResult;

constexpr std::size_t kMegabyte = 1 << 20;
const std::string kCut = "the list of variants was cut at its limit; more forms exist";

ProcessResult Cli(std::vector<std::string> args, const std::string& input = "") {
  return testing::RunProcess(MQ_CLI_PATH, args, input);
}

std::vector<std::string> TestLanguage(std::vector<std::string> more) {
  std::vector<std::string> args{"-l", "english", "--data", MQ_TEST_LANGUAGE_DIR};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::size_t Lines(const std::string& out) { return static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')); }

// `words` copies of `word`, separated by spaces.
std::string Words(const std::string& word, std::size_t words) {
  std::string text = word;
  for (std::size_t i = 1; i < words; ++i) text += " " + word;
  return text;
}

TEST(CommandLineTest, MegabyteOnOneLine) {
  // Ambiguous words: one output line, the forms joined by " | ", the cut
  // said on standard error.
  const std::size_t words = kMegabyte / 5;
  ProcessResult r = Cli(TestLanguage({}), Words("Kate y", words / 2) + "\n");
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 200);
  EXPECT_EQ(r.err, "morvalquine-cli: line 1: " + kCut + "\n");
  ASSERT_EQ(Lines(r.out), 1u);
  std::size_t forms = 0;
  std::size_t start = 0;
  for (std::size_t bar = 0; bar != std::string::npos; start = bar + 3, ++forms) {
    bar = r.out.find(" | ", start);
    const std::string form = r.out.substr(start, bar == std::string::npos ? r.out.size() - 1 - start : bar - start);
    std::size_t word = 0;
    std::size_t at = 0;
    for (std::size_t space = 0; space != std::string::npos; at = space + 1, ++word) {
      space = form.find(' ', at);
      const std::string piece = form.substr(at, space == std::string::npos ? std::string::npos : space - at);
      if (word % 2 == 0) {
        ASSERT_TRUE(piece == "Кейт" || piece == "Кэйт") << piece;
      } else {
        ASSERT_TRUE(piece == "и" || piece == "ы") << piece;
      }
    }
    EXPECT_EQ(word, words / 2 * 2);
  }
  EXPECT_GE(forms, 1u);

  // One reading only: the line comes back whole, every word transcribed.
  ProcessResult whole = Cli(TestLanguage({}), Words("Tess", words) + "\n");
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(whole.out, Words("Тесс", words) + "\n");
}

TEST(CommandLineTest, MegabyteOfLines) {
  std::string text;
  std::size_t names = 0;
  for (; text.size() < kMegabyte; ++names) text += names % 2 == 0 ? "Tess\n" : "Kate, Paris\r\n";
  ProcessResult r = Cli(TestLanguage({"--tsv"}), text);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(Lines(r.out), names);
  const std::string first = "Tess\tТесс\nKate, Paris\tКейт, Париж\tКэйт, Париж\nTess\tТесс\n";
  EXPECT_EQ(r.out.substr(0, first.size()), first);
}

TEST(CommandLineTest, NulBytesAndLoneCarriageReturnsInsideALine) {
  ProcessResult r = Cli(TestLanguage({}), "Tess\0Kate\rParis\n\r\n\0\n"s);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Тесс\0Кейт\rПариж | Тесс\0Кэйт\rПариж\n\n\0\n"s);
}

TEST(CommandLineTest, WordOfTenThousandLetters) {
  std::string word;
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    word += "ta";
    expected += "та";
  }
  ProcessResult argument = Cli(TestLanguage({word}));
  EXPECT_EQ(argument.status, 0);
  EXPECT_EQ(argument.out, expected + "\n");
  ProcessResult line = Cli(TestLanguage({}), word + "\n" + word + "\n");
  EXPECT_EQ(line.out, expected + "\n" + expected + "\n");

  ProcessResult ys = Cli(TestLanguage({std::string(10000, 'y')}));
  EXPECT_EQ(ys.status, 0);
  EXPECT_EQ(ys.err, "morvalquine-cli: " + kCut + "\n");
  EXPECT_GT(Lines(ys.out), 1u);
}

TEST(CommandLineTest, DataThatCannotBeRead) {
  testing::TempDir dir;
  // Every file of the language is a directory: found, and not readable.
  for (const char* ext : {".bin", ".alf", ".lin", ".syl", ".ex"}) {
    std::filesystem::create_directory(dir.Path() / (std::string("english") + ext));
  }
  const std::string file = dir.Write("file", "not a directory");
  struct Case {
    std::string data;
    std::string err;
  };
  const Case cases[] = {
      {dir.Path().string(),
       dir.File("english.syl") + ": Невозможно получить доступ к файлам исключений или слогоделения! Повторите попытку позднее.\n"},
      {file, "morvalquine-cli: " + file + ": no such directory\n"},
      {dir.File("missing"), "morvalquine-cli: " + dir.File("missing") + ": no such directory\n"},
      {(dir.Path() / "english.lin").string(),
       (dir.Path() / "english.lin" / "english.alf").string() + ": Не могу найти файл с информацией об алфавите!\n"},
  };
  for (const Case& c : cases) {
    ProcessResult r = Cli({"-l", "english", "--data", c.data, "Tess"});
    EXPECT_EQ(r.status, 1) << c.data;
    EXPECT_EQ(r.out, "") << c.data;
    EXPECT_EQ(r.err, c.err) << c.data;
  }
}

TEST(CommandLineTest, DataWithoutPermissions) {
  // Root reads whatever the permissions say, so as root the command line
  // runs as nobody.
  std::vector<std::string> prefix;
  std::string program = MQ_CLI_PATH;
  if (::geteuid() == 0) {
    program = "/usr/bin/setpriv";
    prefix = {"--reuid=nobody", "--regid=nogroup", "--clear-groups", MQ_CLI_PATH};
  }
  namespace fs = std::filesystem;
  testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  fs::create_directory(data);
  for (const char* ext : {".alf", ".lin", ".syl", ".ex"}) {
    fs::copy_file(std::string(MQ_TEST_LANGUAGE_DIR) + "/english" + ext, data / (std::string("english") + ext));
    fs::permissions(data / (std::string("english") + ext), fs::perms::owner_read | fs::perms::others_read);
  }
  const fs::perms searchable = fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(dir.Path(), searchable);
  fs::permissions(data, searchable);
  auto cli = [&] {
    std::vector<std::string> args = prefix;
    for (const char* arg : {"-l", "english", "--data", data.c_str(), "Tess"}) args.push_back(arg);
    return testing::RunProcess(program, args);
  };
  ProcessResult readable = cli();
  ASSERT_EQ(readable.status, 0) << readable.err;
  EXPECT_EQ(readable.out, "Тесс\n");

  // A directory that cannot be searched hides its files.
  fs::permissions(data, fs::perms::none);
  ProcessResult hidden = cli();
  EXPECT_EQ(hidden.status, 1);
  EXPECT_EQ(hidden.out, "");
  EXPECT_EQ(hidden.err, (data / "english.alf").string() + ": Не могу найти файл с информацией об алфавите!\n");

  // Files that are there and cannot be opened: the syllable file fails the
  // word files (after its retries).
  fs::permissions(data, searchable);
  fs::permissions(data / "english.syl", fs::perms::none);
  ProcessResult locked = cli();
  fs::permissions(data / "english.syl", fs::perms::owner_all);
  EXPECT_EQ(locked.status, 1);
  EXPECT_EQ(locked.out, "");
  EXPECT_EQ(locked.err, (data / "english.syl").string() +
                            ": Невозможно получить доступ к файлам исключений или слогоделения! Повторите попытку позднее.\n");
}

TEST(CommandLineTest, RuleWithoutInputCostsItsLineAndTheRunFails) {
  testing::TempDir dir;
  for (const char* ext : {".alf", ".syl", ".ex"}) {
    std::filesystem::copy_file(std::string(MQ_TEST_LANGUAGE_DIR) + "/english" + ext, dir.File(std::string("english") + ext));
  }
  dir.Write("english.lin", "[t]=[\xD2]\r\n[]=[\xD2]\r\n");
  ProcessResult r = Cli({"-l", "english", "--data", dir.Path().string(), "Tess"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Т___\n");
  EXPECT_EQ(r.err, dir.File("english.lin") + ":2: Пустая входная часть правила\n"
                   "morvalquine-cli: english: the language could not be loaded whole\n");
}

}  // namespace
}  // namespace mq
