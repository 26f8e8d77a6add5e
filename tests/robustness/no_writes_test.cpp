// Loading and translating write nothing anywhere: the data directory and the
// current directory stay as they were (and, for the command line, its home
// and temporary directories), whether the language comes from its cache or
// its text files, and whether those files are sound or broken.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/unicode_translation.h"
#include "tests/engine/test_language.h"
#include "tests/support/run_process.h"

namespace mq {
namespace {

namespace fs = std::filesystem;

// Everything under a directory: names, kinds, sizes, contents, times and
// permissions.
struct Entry {
  std::string path;
  fs::file_type type;
  std::uintmax_t size;
  fs::file_time_type written;
  fs::perms permissions;
  std::string content;

  bool operator==(const Entry&) const = default;
};

std::vector<Entry> Snapshot(const fs::path& root) {
  std::vector<Entry> entries;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(root)) {
    const fs::file_status status = item.symlink_status();
    Entry entry{fs::relative(item.path(), root).string(), status.type(), 0, item.last_write_time(),
                status.permissions(), {}};
    if (status.type() == fs::file_type::regular) {
      entry.size = item.file_size();
      std::ifstream in(item.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      entry.content = bytes.str();
    }
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
  return entries;
}

std::vector<std::string> Names(const std::vector<Entry>& entries) {
  std::vector<std::string> names;
  for (const Entry& entry : entries) names.push_back(entry.path);
  return names;
}

// Makes a directory the current one for the lifetime of the object.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }
  ~CurrentDirectory() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

void LoadAndTranslate(const std::string& dataDirectory) {
  using namespace std::string_literals;
  LinearMorvalquine engine(dataDirectory);
  engine.LoadLanguage("english");
  for (const std::string& text : {"Tess Kate Monotony\r\n"s, "y y y y y y y y y y y y y y\r\n"s, "PARIS\0\r\r\n"s,
                                  "<<>> 12 ,;\r\n"s}) {
    platform::StringList results;
    engine.Translate(text, results);
  }
  TranslateUnicode(engine, "Kate Łódź 東京\nTess");
  (void)engine.LoadCompiledCache("english");
  engine.LoadTextFiles("english");
}

// Writes the compiled cache of the test language beside its text files.
void AddCache(const testing::TestLanguage& language) {
  LinearMorvalquine builder(language.dir.Path().string());
  builder.LoadLanguage("english");
  language.dir.Write("english.bin", builder.CompiledImage());
}

class NoWritesTest : public ::testing::Test {
 protected:
  testing::TempDir work;
};

TEST_F(NoWritesTest, EngineWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(const testing::TestLanguage&)> prepare;
  };
  const Case cases[] = {
      {"text files", [](const testing::TestLanguage&) {}},
      {"cache", AddCache},
      {"damaged cache",
       [](const testing::TestLanguage& language) {
         AddCache(language);
         std::string image = *platform::ReadWholeFile(language.File(".bin"));
         language.dir.Write("english.bin", image.substr(0, image.size() / 2));
       }},
      {"broken rule lines",
       [](const testing::TestLanguage& language) {
         language.dir.Write("english.lin", "[t]=[\xD2]\r\n[a]X\r\n\r\n[$x]=[A]\r\n");
       }},
      {"no rule file", [](const testing::TestLanguage& language) { language.Remove(".lin"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestLanguage language;
    c.prepare(language);
    const std::vector<Entry> data = Snapshot(language.dir.Path());
    {
      // The data in its own directory, the work directory current.
      CurrentDirectory current(work.Path());
      LoadAndTranslate(language.dir.Path().string());
    }
    {
      // The data in the current directory, where the window looks first.
      CurrentDirectory current(language.dir.Path());
      LoadAndTranslate("");
    }
    EXPECT_EQ(Snapshot(language.dir.Path()), data);
    EXPECT_EQ(Names(Snapshot(work.Path())), std::vector<std::string>{});
  }
}

TEST_F(NoWritesTest, CommandLineWritesNothing) {
  testing::TestLanguage language;
  AddCache(language);
  testing::TempDir home;
  testing::TempDir tmp;
  const std::vector<Entry> data = Snapshot(language.dir.Path());
  // The command line runs in the work directory, with its own home and
  // temporary directory.
  auto cli = [&](const std::vector<std::string>& args, const std::string& input) {
    std::vector<std::string> shell{"-c",
                                   "cd \"$1\" && export HOME=\"$2\" TMPDIR=\"$3\" && cli=\"$4\" && shift 4 && "
                                   "exec \"$cli\" \"$@\"",
                                   "sh",
                                   work.Path().string(),
                                   home.Path().string(),
                                   tmp.Path().string(),
                                   MQ_CLI_PATH};
    shell.insert(shell.end(), args.begin(), args.end());
    return testing::RunProcess("/bin/sh", shell, input);
  };
  const std::string dataDir = language.dir.Path().string();
  struct Run {
    std::vector<std::string> args;
    std::string input;
    int status;
  };
  const Run runs[] = {
      {{"-l", "english", "--data", dataDir, "Tess", "Kate"}, "", 0},
      {{"-l", "english", "--data", dataDir}, "Tess\nMonotony\r\n\xff\n", 1},
      {{"-l", "english", "--data", dataDir, "--trace", "--tsv"}, "Kate y\n", 0},
      {{"-l", "english", "--data", dataDir, "--data", "/nonexistent"}, "Tess\n", 1},
      {{"--list"}, "", 0},
      {{"-l", "deutsch", "--data", dataDir}, "Tess\n", 1},
  };
  for (const Run& run : runs) {
    testing::ProcessResult result = cli(run.args, run.input);
    EXPECT_EQ(result.status, run.status) << result.err;
  }
  EXPECT_EQ(Snapshot(language.dir.Path()), data);
  for (const testing::TempDir* dir : {&work, &home, &tmp}) {
    EXPECT_EQ(Names(Snapshot(dir->Path())), std::vector<std::string>{}) << dir->Path();
  }
}

}  // namespace
}  // namespace mq
