// The real morvalquine-cli binary on the test language.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace mq {
namespace {

using testing::ProcessResult;

ProcessResult Cli(std::vector<std::string> args, const std::string& input = "") {
  return testing::RunProcess(MQ_CLI_PATH, args, input);
}

std::vector<std::string> WithLanguage(std::vector<std::string> more) {
  std::vector<std::string> args{"-l", "english", "--data", MQ_TEST_LANGUAGE_DIR};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(CliTest, ArgumentsAreOneTextAndEveryLineIsPrinted) {
  ProcessResult r = Cli(WithLanguage({"Tess", "Kate"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Тесс Кейт\nТесс Кэйт\n");
  EXPECT_EQ(r.err, "");
}

TEST(CliTest, StandardInputLineByLine) {
  ProcessResult r = Cli(WithLanguage({}), "Tess\nKate\r\n\nMonotony, y\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Тесс\nКейт | Кэйт\n\nМанотани, и | Манотани, ы | Манотаны, и | Манотаны, ы\n");
}

TEST(CliTest, TabSeparatedOutput) {
  ProcessResult r = Cli(WithLanguage({"--tsv"}), "Kate\nTess\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Kate\tКейт\tКэйт\nTess\tТесс\n");
}

TEST(CliTest, ListShowsTheLanguageTable) {
  ProcessResult r = Cli({"--list"});
  EXPECT_EQ(r.status, 0);
  // Code, name, input alphabet, group and the other names, from the
  // descriptions in the data directory.
  EXPECT_NE(r.out.find("english\tАнглийский\twindows-1252\tЗападная Европа\ten,eng\n"), std::string::npos);
  EXPECT_NE(r.out.find("latvian\tЛатвийский\twindows-1257\tВосточная Европа\tlv,lav\n"), std::string::npos);
  EXPECT_NE(r.out.find("hellenic\tГреческий\twindows-1253\t"), std::string::npos);
}

TEST(CliTest, TraceNamesTheSourceLinesOfTheRules) {
  ProcessResult r = Cli(WithLanguage({"--trace"}), "Tess\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // [t]=[Т] is line 24 of tests/language/english.lin, [e,open=cl] line 11.
  EXPECT_NE(r.out.find("# Tess\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[t]=[Т]  english.lin:24"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[e,open=cl]=[Е]  english.lin:11"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nТесс\n"), std::string::npos) << r.out;
}

TEST(CliTest, AliasesAndNearestCodes) {
  for (const char* name : {"de", "german", "DE", "deutsch"}) {
    ProcessResult r = Cli({"-l", name, "Müller"});
    EXPECT_EQ(r.status, 0) << name << r.err;
    EXPECT_EQ(r.out, "Мюллер\n") << name;
  }
  ProcessResult typo = Cli({"-l", "deutch", "Müller"});
  EXPECT_EQ(typo.status, 2);
  EXPECT_NE(typo.err.find("did you mean deutsch"), std::string::npos) << typo.err;
}

TEST(CliTest, UsageErrors) {
  std::vector<std::vector<std::string>> cases{
      {},
      {"Tess"},
      {"-l"},
      {"--bogus", "-l", "english"},
      {"-l", "klingon", "Tess"},
      {"-l", "../tests/engine/language/english", "Tess"},
      {"-l", "/etc/passwd", "Tess"},
      {"-l", "english", "--jobs", "0"},
      {"-l", "english", "--jobs=many"},
      {"-l", "english", "-j"},
  };
  for (const auto& args : cases) {
    ProcessResult r = Cli(args);
    EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args.back());
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(r.out, "");
  }
  ProcessResult unknown = Cli({"-l", "klingon"});
  EXPECT_NE(unknown.err.find("unknown language \"klingon\""), std::string::npos);
}

TEST(CliTest, LanguageThatCannotBeLoaded) {
  ProcessResult missingDir = Cli({"-l", "english", "--data", "/nonexistent/morvalquine", "Tess"});
  EXPECT_EQ(missingDir.status, 1);
  EXPECT_NE(missingDir.err.find("/nonexistent/morvalquine"), std::string::npos);

  testing::TempDir empty;
  ProcessResult noFiles = Cli({"-l", "english", "--data", empty.Path().string(), "Tess"});
  EXPECT_EQ(noFiles.status, 1);
  EXPECT_NE(noFiles.err.find("Не могу найти файл с информацией об алфавите!"), std::string::npos);
  EXPECT_EQ(noFiles.out, "");
}

TEST(CliTest, BrokenRuleLinesAreReportedAndTheRestWorks) {
  testing::TempDir dir;
  std::filesystem::copy_file(std::filesystem::path(MQ_TEST_LANGUAGE_DIR) / "english.alf", dir.Path() / "english.alf");
  dir.Write("english.lin", "[t]=[\xD2]\r\n\r\n[s]=[\xD1]\r\n[$x;k]=[\xCA] @206\r\n");
  ProcessResult r = Cli({"-l", "english", "--data", dir.Path().string(), "ts"});
  // The other rules work; the run fails, naming every broken line.
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, "тс\n");
  EXPECT_NE(r.err.find(dir.File("english.lin") + ":2: Отсутствует [ в начале правила\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(dir.File("english.lin") + ":4: Ошибка при чтении правила"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("(исходная строка english.lin:206)"), std::string::npos) << r.err;
}

TEST(CliTest, InvalidUtf8IsNamedAndOtherLinesGoOn) {
  ProcessResult r = Cli(WithLanguage({}), "Tess\nT\xFF" "ess\nKate\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Тесс\n\nКейт | Кэйт\n");
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
}

// A long input goes through several threads; what comes out is what one
// thread gives, line for line, failures included.
TEST(CliTest, ThreadsKeepTheLinesInOrder) {
  const char* names[] = {"Tess", "Kate", "Monotony, y", "", "T\xFF" "ess", "Smith"};
  std::string input;
  for (int n = 0; n < 3000; ++n) input += std::string(names[(n * 7 + n / 5) % 6]) + "\n";
  ProcessResult one = Cli(WithLanguage({"--jobs", "1"}), input);
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 3000);
  for (const char* jobs : {"2", "5"}) {
    ProcessResult several = Cli(WithLanguage({"--jobs", jobs, "--tsv"}), input);
    ProcessResult several_plain = Cli(WithLanguage({"-j", jobs}), input);
    ProcessResult one_tsv = Cli(WithLanguage({"--jobs=1", "--tsv"}), input);
    EXPECT_EQ(several.status, 1);
    EXPECT_EQ(several.out, one_tsv.out) << jobs << " jobs";
    EXPECT_EQ(several.err, one_tsv.err) << jobs << " jobs";
    EXPECT_EQ(several_plain.out, one.out) << jobs << " jobs";
  }
}

// A program that writes a line into the pipe and waits for its answer gets
// it before sending more: the output goes out whenever it has caught up with
// the input, on one thread or several.
TEST(CliTest, AnswersEachLineBeforeTheInputEnds) {
  for (const char* jobs : {"1", "2"}) {
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
      execl(MQ_CLI_PATH, MQ_CLI_PATH, "-l", "english", "--data", MQ_TEST_LANGUAGE_DIR, "--jobs", jobs,
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    std::vector<std::string> answers;
    std::string pending;
    for (const char* name : {"Tess\n", "Kate\n"}) {
      ASSERT_EQ(write(in[1], name, std::strlen(name)), static_cast<ssize_t>(std::strlen(name)));
      // Waits at most ten seconds for the answer's line.
      while (pending.find('\n') == std::string::npos) {
        pollfd ready{out[0], POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 10000), 1) << "no answer to " << name << " on " << jobs << " threads";
        char buffer[256];
        const ssize_t r = read(out[0], buffer, sizeof buffer);
        ASSERT_GT(r, 0);
        pending.append(buffer, static_cast<std::size_t>(r));
      }
      answers.push_back(pending.substr(0, pending.find('\n')));
      pending.erase(0, pending.find('\n') + 1);
    }
    close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(answers, (std::vector<std::string>{"Тесс", "Кейт | Кэйт"})) << jobs << " threads";
  }
}

TEST(CliTest, ACutListIsReported) {
  std::string many;
  for (int i = 0; i < 14; ++i) many += "y ";
  ProcessResult r = Cli(WithLanguage({many}));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("cut"), std::string::npos) << r.err;
  EXPECT_FALSE(r.out.empty());
}

}  // namespace
}  // namespace mq
