// morvalquine-cli: the command-line front end.
//
//   morvalquine-cli -l CODE [--data DIR] [--tsv] [--trace] [--jobs N] [TEXT...]
//   morvalquine-cli --list
//
// With TEXT, transcribes the words as one input and prints every result
// line, sorted. Without, transcribes standard input line by line, one output
// line per input line: the variants joined by " | ", or with --tsv the input
// and its variants separated by tabs. Long inputs are transcribed on
// several threads; the output keeps the input's order.
//
// Exit status: 0 success; 1 the language cannot be loaded, or some input
// could not be processed; 2 bad usage.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/line_runner.h"
#include "cli/trace_printer.h"
#include "engine/languages/language_catalog.h"
#include "engine/linear_morvalquine.h"
#include "engine/unicode_translation.h"
#include "platform/code_page.h"
#include "platform/data_location.h"
#include "platform/text_codec.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: morvalquine-cli -l CODE [--data DIR] [--tsv] [--trace] [--jobs N] [TEXT...]\n"
    "       morvalquine-cli --list\n"
    "\n"
    "  -l, --language CODE  source language: its code or another name of it, such as\n"
    "                       de or german for deutsch (see --list)\n"
    "  --data DIR           directory of the language data files\n"
    "  --tsv                for standard input: input, tab, variants separated by tabs\n"
    "  --trace              show which rules produced the output\n"
    "  -j, --jobs N         for standard input: transcribe on N threads (default: one\n"
    "                       per processor; one when tracing or reading a terminal)\n"
    "  --list               list the languages\n"
    "\n"
    "With TEXT, transcribes it and prints every variant on its own line.\n"
    "Without, transcribes each line of standard input on its own.\n";

struct Options {
  std::string language;
  std::string dataDir;
  bool tsv = false;
  bool trace = false;
  bool list = false;
  bool help = false;
  int jobs = 0;  // 0: one per processor
  std::vector<std::string> text;
};

constexpr unsigned kMostJobs = 8;

// A count of threads from 1 to 64, or nothing.
std::optional<int> JobCount(const std::string& text) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int count = std::stoi(text);
  if (count < 1 || count > 64) return std::nullopt;
  return count;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  bool onlyText = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    if (onlyText || arg.empty() || arg[0] != '-' || arg == "-") {
      options.text.push_back(arg);
    } else if (arg == "--") {
      onlyText = true;
    } else if (arg == "-l" || arg == "--language") {
      if (!value(options.language)) return std::nullopt;
    } else if (arg.rfind("--language=", 0) == 0) {
      options.language = arg.substr(11);
    } else if (arg == "--data") {
      if (!value(options.dataDir)) return std::nullopt;
    } else if (arg.rfind("--data=", 0) == 0) {
      options.dataDir = arg.substr(7);
    } else if (arg == "-j" || arg == "--jobs" || arg.rfind("--jobs=", 0) == 0) {
      std::string count;
      if (arg.rfind("--jobs=", 0) == 0) {
        count = arg.substr(7);
      } else if (!value(count)) {
        return std::nullopt;
      }
      const std::optional<int> jobs = JobCount(count);
      if (!jobs) {
        std::cerr << "morvalquine-cli: --jobs takes a number from 1 to 64\n";
        return std::nullopt;
      }
      options.jobs = *jobs;
    } else if (arg == "--tsv") {
      options.tsv = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--list") {
      options.list = true;
    } else if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else {
      std::cerr << "morvalquine-cli: unknown option " << arg << "\n";
      return std::nullopt;
    }
  }
  return options;
}

// One line per language: code, Russian name, input alphabet, group and the
// other names it is known by.
void ListLanguages(const mq::LanguageCatalog& catalog) {
  for (const mq::LanguageDescription& language : catalog.Languages()) {
    std::string aliases;
    for (const std::string& alias : language.aliases) aliases += (aliases.empty() ? "" : ",") + alias;
    std::cout << language.code << "\t" << language.name << "\t" << language.input->Name() << "\t" << language.group
              << "\t" << aliases << "\n";
  }
}

bool HasLanguageFiles(const std::string& dataDir, const std::string& code) {
  std::error_code error;
  for (const char* ext : {".alf", ".bin"}) {
    if (std::filesystem::exists(std::filesystem::path(dataDir) / (code + ext), error)) return true;
  }
  return false;
}

void PrintProblems(const mq::LoadReport& report) {
  for (const mq::LoadProblem& problem : report.Problems()) std::cerr << problem.Text() << "\n";
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

constexpr const char* kTruncatedNote = "the list of variants was cut at its limit; more forms exist\n";

void ReportTruncated(const std::string& where) { std::cerr << "morvalquine-cli: " << where << kTruncatedNote; }

// Transcribes standard input line by line, on `jobs` threads. Returns false
// when a line could not be processed.
bool RunLines(mq::LinearMorvalquine& engine, const Options& options,
              mq::cli::TracePrinter* trace, int jobs) {
  // An error that escapes a line is that line's failure, reported by the
  // runner in the same words as the failures here.
  auto transcribe = [&](const std::string& line, long number) {
    mq::cli::LineOutput output;
    auto where = [number] { return "morvalquine-cli: line " + std::to_string(number) + ": "; };
    if (!mq::platform::IsValidUtf8(line)) {
      output.err = where() + "not valid UTF-8; skipped\n";
      output.out = "\n";
      output.ok = false;
      return output;
    }
    if (trace != nullptr) {
      // One thread only: the trace is written as the rules apply.
      trace->Reset();
      std::cout << "# " << line << "\n";
    }
    const mq::UnicodeTranslation result = mq::TranslateUnicode(engine, line, trace);
    if (result.truncated) output.err = where() + kTruncatedNote;
    if (options.tsv) {
      output.out = line;
      for (const std::string& variant : result.lines) output.out.append("\t").append(variant);
      output.out += "\n";
    } else {
      output.out = Join(result.lines, " | ") + "\n";
    }
    return output;
  };
  if (jobs > 1) mq::platform::PrepareTextServices();
  return mq::cli::RunLines(std::cin, std::cout, std::cerr, jobs, transcribe);
}

// The threads for standard input: one when tracing, whose output follows
// the rules as they apply; else as asked; else one when the input is typed
// at a terminal, and one per processor (at most kMostJobs) otherwise.
int JobsFor(const Options& options) {
  if (options.trace) return 1;
  if (options.jobs > 0) return options.jobs;
  if (isatty(STDIN_FILENO)) return 1;
  const unsigned processors = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(processors, 1u, kMostJobs));
}

}  // namespace

int main(int argc, char** argv) {
  // Reading a line would flush the output before it: for a pipe of a
  // million names that is a write per name. At a terminal each answer still
  // shows as soon as its line is typed.
  std::ios::sync_with_stdio(false);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) std::cin.tie(nullptr);

  std::optional<Options> parsed = Parse(argc, argv);
  if (!parsed) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  const Options& options = *parsed;
  if (options.help) {
    std::cout << kUsage;
    return kExitOk;
  }
  if (!options.list && options.language.empty()) {
    std::cerr << "morvalquine-cli: no language given (-l CODE)\n" << kUsage;
    return kExitUsage;
  }

  std::string dataDir = options.dataDir.empty() ? mq::platform::FindDataDirectory() : options.dataDir;
  if (dataDir.empty()) {
    std::cerr << "morvalquine-cli: the language data directory was not found; give it with --data DIR\n";
    return kExitFailure;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(dataDir, error)) {
    std::cerr << "morvalquine-cli: " << dataDir << ": no such directory\n";
    return kExitFailure;
  }
  // The languages are those the data directory describes. A description
  // that cannot be read is left out; what is wrong with the descriptions is
  // told with the list, and when the language asked for is not found.
  mq::LoadReport catalogProblems;
  const mq::LanguageCatalog catalog = mq::LanguageCatalog::Read(dataDir, &catalogProblems);
  if (options.list) {
    PrintProblems(catalogProblems);
    ListLanguages(catalog);
    return kExitOk;
  }
  // Only codes and names of the catalog are accepted, so a code can never
  // name a path. A directory of language files without descriptions (made
  // by hand, or by an older build) still serves its plain codes.
  const mq::LanguageDescription* language = catalog.Find(options.language);
  mq::LanguageDescription undescribed;
  if (language == nullptr && mq::IsLanguageCode(options.language) &&
      (catalog.Empty() || HasLanguageFiles(dataDir, options.language))) {
    undescribed.code = options.language;
    undescribed.name = options.language;
    undescribed.input = mq::platform::SharedCodePage(1252);
    language = &undescribed;
  }
  if (language == nullptr) {
    PrintProblems(catalogProblems);
    std::cerr << "morvalquine-cli: unknown language \"" << options.language << "\"";
    const std::vector<std::string> nearest = catalog.Nearest(options.language);
    if (!nearest.empty()) std::cerr << "; did you mean " << Join(nearest, ", ") << "?";
    std::cerr << " (morvalquine-cli --list shows the codes)\n";
    return kExitUsage;
  }

  mq::LinearMorvalquine engine(dataDir);
  try {
    PrintProblems(engine.LoadLanguage(*language));
  } catch (const std::exception& e) {
    std::cerr << "morvalquine-cli: " << language->code << ": " << e.what() << "\n";
    return kExitFailure;
  }
  // A language that had to leave single lines out still translates with the
  // rest, and the run fails; one whose files could not be read does not.
  const bool whole = engine.State() == mq::LoadState::Loaded;
  const auto& problems = engine.Report().Problems();
  const bool linesLeftOut = std::all_of(problems.begin(), problems.end(), [](const mq::LoadProblem& p) { return p.line > 0; });
  if (engine.State() == mq::LoadState::WithoutLanguage || (!whole && !linesLeftOut)) return kExitFailure;
  if (!whole) std::cerr << "morvalquine-cli: " << language->code << ": the language could not be loaded whole\n";

  std::unique_ptr<mq::cli::TracePrinter> trace;
  if (options.trace) {
    trace = std::make_unique<mq::cli::TracePrinter>(std::cout, engine.InputPage(), engine.RuleEngine);
  }

  try {
    if (!options.text.empty()) {
      std::string text = Join(options.text, " ");
      if (!mq::platform::IsValidUtf8(text)) {
        std::cerr << "morvalquine-cli: the text is not valid UTF-8\n";
        return kExitFailure;
      }
      mq::UnicodeTranslation result = mq::TranslateUnicode(engine, text, trace.get());
      for (const std::string& line : result.lines) std::cout << line << "\n";
      if (result.truncated) ReportTruncated("");
      return whole ? kExitOk : kExitFailure;
    }
    const bool allLines = RunLines(engine, options, trace.get(), JobsFor(options));
    return allLines && whole ? kExitOk : kExitFailure;
  } catch (const std::exception& e) {
    std::cerr << "morvalquine-cli: " << e.what() << "\n";
    return kExitFailure;
  }
}
