// morvalquine-compile: writes a language's compiled cache from its text
// files, so that the programs load it with one read.
//
//   morvalquine-compile [--code-page N] CODE DATA_DIR OUT.bin
//
// Reads DATA_DIR/CODE.{alf,lin,syl,ex} (the 8-bit files the data converter
// builds) and writes OUT.bin. Any message while loading (a broken rule line,
// a missing file) fails the compilation: a cache must hold exactly what the
// text files say.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/languages/language_catalog.h"
#include "engine/linear_morvalquine.h"
#include "platform/code_page.h"

int main(int argc, char** argv) {
  int argi = 1;
  int codePage = 0;
  if (argc > 2 && std::string(argv[1]) == "--code-page") {
    codePage = std::atoi(argv[2]);
    argi = 3;
  }
  if (argc - argi != 3) {
    std::cerr << "usage: morvalquine-compile [--code-page N] CODE DATA_DIR OUT.bin\n";
    return 2;
  }
  const std::string code = argv[argi];
  const std::string dataDir = argv[argi + 1];
  const std::filesystem::path target = argv[argi + 2];

  try {
    // Exception keys are upper-cased and sorted in the language's input
    // alphabet: the one --code-page names, or else its description's.
    mq::LinearMorvalquine engine(dataDir);
    if (codePage != 0) {
      if (!mq::platform::IsSupportedCodePage(codePage)) {
        std::cerr << "morvalquine-compile: code page " << codePage << " is not supported\n";
        return 2;
      }
      engine.SetInputPage(mq::platform::SharedCodePage(codePage));
    } else {
      const std::string path = mq::LanguageCatalog::DescriptionPath(dataDir, code);
      if (path.empty()) {
        std::cerr << "morvalquine-compile: " << code << " has no description in " << dataDir << "; give --code-page\n";
        return 2;
      }
      mq::LoadReport report;
      std::optional<mq::LanguageDescription> language = mq::ReadLanguageDescription(path, code, report);
      for (const mq::LoadProblem& problem : report.Problems()) std::cerr << problem.Text() << "\n";
      if (!language) return 1;
      engine.SetInputPage(language->input);
    }
    const mq::LoadReport& report = engine.LoadTextFiles(code);
    for (const mq::LoadProblem& problem : report.Problems()) std::cerr << problem.Text() << "\n";
    // A cache must hold exactly what the text files say.
    if (engine.State() != mq::LoadState::Loaded || !report.Empty()) return 1;

    const std::string image = engine.CompiledImage();
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(image.data(), static_cast<std::streamsize>(image.size()));
      if (!out) throw std::runtime_error(temporary.string() + ": cannot write");
    }
    std::filesystem::rename(temporary, target);
  } catch (const std::exception& e) {
    std::cerr << "morvalquine-compile: " << code << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
