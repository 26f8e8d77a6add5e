// Runs a language's golden list through the whole pipeline on the built
// data files, as a user would:
//
//   golden_runner --data DIR --language CODE LIST.tsv [PENDING.tsv]
//
// Each line of a list is a name, a tab, and every acceptable Russian form
// separated by "|"; blank lines and lines beginning with "#" are skipped. A
// name passes when the forms the program gives are exactly the acceptable
// ones: none missing, none extra. Every name of LIST must pass; names of
// PENDING are known to be wrong today and are only reported, so that
// progress shows.
//
// When the data directory holds the language's compiled cache, the lists
// run on the cache (as the programs load it), and every name of both lists
// must also give exactly the same lines from the text files.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/languages/language_catalog.h"
#include "engine/linear_morvalquine.h"
#include "engine/unicode_translation.h"
#include "platform/code_page.h"

namespace {

struct GoldenName {
  int line;
  std::string name;
  std::set<std::string> forms;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

std::string Trim(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  std::size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

bool ReadList(const std::string& path, std::vector<GoldenName>& names) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      std::cerr << path << ":" << number << ": expected NAME<tab>FORM|FORM\n";
      return false;
    }
    GoldenName entry{number, Trim(line.substr(0, tab)), {}};
    for (const std::string& form : Split(line.substr(tab + 1), '|')) {
      if (!Trim(form).empty()) entry.forms.insert(Trim(form));
    }
    if (entry.forms.empty()) {
      std::cerr << path << ":" << number << ": no acceptable form\n";
      return false;
    }
    names.push_back(std::move(entry));
  }
  return true;
}

std::string JoinSet(const std::set<std::string>& forms) {
  std::string out;
  for (const std::string& form : forms) out += (out.empty() ? "" : "|") + form;
  return out;
}

struct Tally {
  int passed = 0;
  int total = 0;
  std::size_t variants = 0;
};

Tally Run(mq::LinearMorvalquine& engine, const std::string& path,
          const std::vector<GoldenName>& names, bool reportFailures, std::vector<std::string>& nowPassing) {
  Tally tally;
  for (const GoldenName& entry : names) {
    mq::UnicodeTranslation result = mq::TranslateUnicode(engine, entry.name);
    std::set<std::string> produced(result.lines.begin(), result.lines.end());
    ++tally.total;
    tally.variants += produced.size();
    if (produced == entry.forms) {
      ++tally.passed;
      if (!reportFailures) nowPassing.push_back(entry.name);
    } else if (reportFailures) {
      std::cout << path << ":" << entry.line << ": " << entry.name << "\n    expected " << JoinSet(entry.forms)
                << "\n    got      " << JoinSet(produced) << "\n";
    }
  }
  return tally;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  std::string code;
  std::vector<std::string> lists;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--language" && i + 1 < argc) {
      code = argv[++i];
    } else {
      lists.push_back(arg);
    }
  }
  mq::LoadReport catalogReport;
  const mq::LanguageCatalog catalog = mq::LanguageCatalog::Read(dataDir, &catalogReport);
  const mq::LanguageDescription* language = catalog.Find(code);
  if (language == nullptr || lists.empty() || lists.size() > 2) {
    std::cerr << "usage: golden_runner --data DIR --language CODE LIST.tsv [PENDING.tsv]\n";
    return 2;
  }

  mq::LinearMorvalquine engine(dataDir);
  const mq::LoadReport& report = engine.LoadLanguage(*language);
  for (const mq::LoadProblem& problem : report.Problems()) std::cout << problem.Text() << "\n";
  if (engine.State() != mq::LoadState::Loaded || !report.Empty()) {
    std::cout << code << ": the language does not load cleanly\n";
    return 1;
  }

  std::vector<GoldenName> golden;
  if (!ReadList(lists[0], golden)) return 1;
  std::vector<GoldenName> pending;
  if (lists.size() == 2 && !ReadList(lists[1], pending)) return 1;

  bool sameFromCache = true;
  if (std::filesystem::exists(std::filesystem::path(dataDir) / (code + ".bin"))) {
    mq::LinearMorvalquine fromText(dataDir);
    fromText.SetInputPage(language->input);
    fromText.LoadTextFiles(code);
    int compared = 0;
    for (const std::vector<GoldenName>* list : {&golden, &pending}) {
      for (const GoldenName& entry : *list) {
        ++compared;
        auto cached = mq::TranslateUnicode(engine, entry.name).lines;
        auto text = mq::TranslateUnicode(fromText, entry.name).lines;
        if (cached != text) {
          sameFromCache = false;
          std::cout << code << ": " << entry.name << " differs between the compiled cache and the text files\n";
        }
      }
    }
    std::cout << code << ": " << compared << " names give the same lines from the compiled cache and the text files"
              << (sameFromCache ? "" : ": NOT ALL") << "\n";
  }
  std::vector<std::string> nowPassing;
  Tally main = Run(engine, lists[0], golden, true, nowPassing);
  std::cout.precision(2);
  std::cout << std::fixed << code << ": " << main.passed << " of " << main.total << " names right, "
            << (main.total ? static_cast<double>(main.variants) / main.total : 0.0) << " variants per name\n";

  if (lists.size() == 2) {
    Tally later = Run(engine, lists[1], pending, false, nowPassing);
    std::cout << code << ": pending: " << later.passed << " of " << later.total << " now right\n";
    for (const std::string& name : nowPassing) std::cout << "    now right, move to the main list: " << name << "\n";
  }
  return main.passed == main.total && sameFromCache ? 0 : 1;
}
