// Data files that are not what they seem: a language code that is a path, a
// data directory nothing can be read from, and files that change between
// the loader's existence test and its open (removed, emptied, rewritten,
// replaced by a directory or by a FIFO). Loading ends, with the message the
// situation deserves, and never reads outside the data directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "platform/file_read.h"
#include "tests/engine/test_language.h"
#include "tests/support/result_lines.h"

namespace mq {
namespace {

using testing::Lines;
using testing::Messages;

const std::string kNoAlphabet = "Не могу найти файл с информацией об алфавите!";
const std::string kWordFiles =
    "Невозможно получить доступ к файлам исключений или слогоделения! Повторите попытку позднее.";
const std::string kRuleFile = "Невозможно получить доступ к файлам правил передачи! Повторите попытку позднее.";
const std::string kNoLetters = "В файле алфавита нет ни одной буквы";

// Runs `load` and gives up waiting after a minute: a read that blocks (a
// FIFO without a writer) is then unblocked by opening `fifo` for writing, so
// that the test fails instead of hanging.
bool FinishesWithoutHanging(const std::function<void()>& load, const std::string& fifo) {
  std::future<void> done = std::async(std::launch::async, load);
  if (done.wait_for(std::chrono::seconds(60)) == std::future_status::ready) {
    done.get();
    return true;
  }
  int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd >= 0) ::close(fd);
  done.wait();
  return false;
}

class HostileFilesTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetOpenBlockerForTesting(nullptr); }

  Lines Translated(LinearMorvalquine& engine, const std::string& text) {
    platform::StringList results;
    engine.Translate(text, results);
    return testing::ResultLines(results);
  }

  testing::TestLanguage language;
};

TEST_F(HostileFilesTest, LanguageCodeThatIsAPathNamesNoLanguage) {
  // A complete language one level above the data directory, and one in a
  // directory below it: neither is reachable through the code.
  std::filesystem::create_directory(language.dir.Path() / "data");
  std::filesystem::create_directory(language.dir.Path() / "data" / "sub");
  for (const char* ext : {".alf", ".lin", ".syl", ".ex"}) {
    std::filesystem::copy_file(language.File(ext), language.dir.Path() / "data" / "sub" / (std::string("english") + ext));
  }
  std::vector<std::string> opened;
  platform::SetOpenBlockerForTesting([&](const std::string& path) {
    opened.push_back(path);
    return false;
  });
  const std::string data = (language.dir.Path() / "data").string();
  const std::vector<std::string> codes{"../english", "sub/english", "./../english", language.File(""), "", ".", "..",
                                       std::string("english\0x", 9), "..\\english"};
  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    LinearMorvalquine engine(data);
    engine.LoadLanguage(code);
    EXPECT_EQ(Messages(engine.Report()), std::vector<std::string>{kNoAlphabet});
    EXPECT_EQ(engine.State(), LoadState::WithoutLanguage);
    EXPECT_EQ(engine.LanguageCode, "");
    EXPECT_EQ(engine.LoadCompiledCache(code), -1);
    platform::StringList results;
    EXPECT_FALSE(engine.Translate("Tess\r\n", results));
  }
  EXPECT_EQ(opened, std::vector<std::string>{});

  // The plain code still loads from the same directory.
  LinearMorvalquine engine(language.dir.Path().string());
  engine.LoadLanguage("english");
  EXPECT_EQ(engine.State(), LoadState::Loaded);
}

TEST_F(HostileFilesTest, DataDirectoryNothingCanBeReadFrom) {
  // Every open inside the directory is refused. (The command line's tests
  // take the permissions away for real.)
  {
    LinearMorvalquine builder(language.dir.Path().string());
    builder.LoadLanguage("english");
    language.dir.Write("english.bin", builder.CompiledImage());
  }
  const std::string prefix = language.dir.Path().string() + "/";
  int attempts = 0;
  platform::SetOpenBlockerForTesting([&](const std::string& path) {
    if (path.rfind(prefix, 0) != 0) return false;
    ++attempts;
    return true;
  });
  LinearMorvalquine engine(language.dir.Path().string());
  engine.LoadLanguage("english");
  // The cache is tried once, the syllable file five times; it fails the
  // word files, and the rule file is not tried.
  EXPECT_EQ(Messages(engine.Report()), std::vector<std::string>{kWordFiles});
  EXPECT_EQ(attempts, 1 + 5);
  EXPECT_EQ(engine.State(), LoadState::PartlyLoaded);
  // Without an alphabet nothing is a letter: the text comes back as typed.
  EXPECT_EQ(Translated(engine, "Tess Kate\r\n"), Lines{"Tess Kate\r\n"});
}

// What a file becomes between the loader's existence test and its open.
struct Change {
  const char* what;
  std::function<void(const std::string& path)> apply;
};

const Change kChanges[] = {
    {"removed", [](const std::string& path) { std::filesystem::remove(path); }},
    {"a directory",
     [](const std::string& path) {
       std::filesystem::remove(path);
       std::filesystem::create_directory(path);
     }},
    {"a FIFO",
     [](const std::string& path) {
       std::filesystem::remove(path);
       ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
     }},
    {"emptied", [](const std::string& path) { std::filesystem::resize_file(path, 0); }},
    {"a dangling link",
     [](const std::string& path) {
       std::filesystem::remove(path);
       std::filesystem::create_symlink(path + ".gone", path);
     }},
};

TEST_F(HostileFilesTest, FileChangedBetweenExistenceTestAndOpen) {
  struct Case {
    const char* ext;
    const char* change;
    std::vector<std::string> messages;
    LoadState state;
    Lines tess;  // "Tess Kate" afterwards
  };
  const Lines whole{"Тесс Кейт\r\n", "Тесс Кэйт\r\n"};
  const Lines no_letters{"Tess Kate\r\n"};
  const Lines without_rules{"____ Кейт\r\n", "____ Кэйт\r\n"};
  const Case cases[] = {
      // The cache falls back to the text files, silently.
      {".bin", "removed", {}, LoadState::Loaded, whole},
      {".bin", "a directory", {}, LoadState::Loaded, whole},
      {".bin", "a FIFO", {}, LoadState::Loaded, whole},
      {".bin", "emptied", {}, LoadState::Loaded, whole},
      {".bin", "a dangling link", {}, LoadState::Loaded, whole},
      // An alphabet that cannot be read leaves no letter: told, and the
      // language is not loaded whole.
      {".alf", "removed", {kNoLetters}, LoadState::PartlyLoaded, no_letters},
      {".alf", "a directory", {kNoLetters}, LoadState::PartlyLoaded, no_letters},
      {".alf", "a FIFO", {kNoLetters}, LoadState::PartlyLoaded, no_letters},
      {".alf", "emptied", {kNoLetters}, LoadState::PartlyLoaded, no_letters},
      // The optional files, present when looked for, fail the word files.
      {".syl", "removed", {kWordFiles}, LoadState::PartlyLoaded, no_letters},
      {".syl", "a FIFO", {kWordFiles}, LoadState::PartlyLoaded, no_letters},
      // The exceptions fail the word files, and the rule file is then not
      // read: letters without rules are gaps.
      {".ex", "a directory", {kWordFiles}, LoadState::PartlyLoaded, {"____ ____\r\n"}},
      {".ex", "a FIFO", {kWordFiles}, LoadState::PartlyLoaded, {"____ ____\r\n"}},
      // A rule file that cannot be read fails the rules; an empty one has
      // none. Either way only the exception words are transcribed.
      {".lin", "removed", {kRuleFile}, LoadState::PartlyLoaded, without_rules},
      {".lin", "a directory", {kRuleFile}, LoadState::PartlyLoaded, without_rules},
      {".lin", "a FIFO", {kRuleFile}, LoadState::PartlyLoaded, without_rules},
      {".lin", "a dangling link", {kRuleFile}, LoadState::PartlyLoaded, without_rules},
      {".lin", "emptied", {}, LoadState::Loaded, without_rules},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ext) + " " + c.change);
    testing::TestLanguage fresh;
    if (std::string(c.ext) == ".bin") {
      LinearMorvalquine builder(fresh.dir.Path().string());
      builder.LoadLanguage("english");
      fresh.dir.Write("english.bin", builder.CompiledImage());
    }
    const Change& change = *std::find_if(std::begin(kChanges), std::end(kChanges),
                                         [&](const Change& k) { return std::string(k.what) == c.change; });
    const std::string path = fresh.File(c.ext);
    bool changed = false;
    platform::SetOpenBlockerForTesting([&](const std::string& opened) {
      if (opened == path && !changed) {
        changed = true;
        change.apply(path);
      }
      return false;
    });
    LinearMorvalquine engine(fresh.dir.Path().string());
    EXPECT_TRUE(FinishesWithoutHanging([&] { engine.LoadLanguage("english"); }, path));
    platform::SetOpenBlockerForTesting(nullptr);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Messages(engine.Report()), c.messages);
    EXPECT_EQ(engine.State(), c.state);
    EXPECT_EQ(Translated(engine, "Tess Kate\r\n"), c.tess);
  }
}

TEST_F(HostileFilesTest, FifoIsNotReadAndDoesNotBlock) {
  const std::string fifo = language.dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::optional<std::string> whole = std::string("not read");
  std::optional<std::string> once = std::string("not read");
  EXPECT_TRUE(FinishesWithoutHanging([&] { whole = platform::ReadWholeFile(fifo); }, fifo));
  EXPECT_TRUE(FinishesWithoutHanging([&] { once = platform::ReadFileOnce(fifo); }, fifo));
  EXPECT_EQ(whole, std::nullopt);
  EXPECT_EQ(once, std::nullopt);

  // The same FIFO standing as the rule file from the start.
  language.Remove(".lin");
  ASSERT_EQ(::mkfifo(language.File(".lin").c_str(), 0600), 0);
  LinearMorvalquine engine(language.dir.Path().string());
  EXPECT_TRUE(FinishesWithoutHanging([&] { engine.LoadLanguage("english"); }, language.File(".lin")));
  EXPECT_EQ(Messages(engine.Report()), std::vector<std::string>{kRuleFile});
}

}  // namespace
}  // namespace mq
