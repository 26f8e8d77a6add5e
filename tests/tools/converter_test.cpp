#include "tools/datac/converter.h"

#include <gtest/gtest.h>

#include "tools/datac/engine_check.h"

namespace mq::datac {
namespace {

const CodePages kPolish{1257, 1251};
const CodePages kGerman{1252, 1251};

TEST(ConverterTest, RuleSidesTakeTheirOwnCodePages) {
  // ł is 0xF9 in Windows-1257; У is 0xD3 and Л is 0xCB in Windows-1251.
  std::string built = ConvertRules("# comment\n\n[ł;ó]=[У;Л] as in Łódź\n", kPolish, "polska.lin");
  EXPECT_EQ(built, "[\xF9;\xF3]=[\xD3;\xCB] @3\r\n");
}

TEST(ConverterTest, ExceptionKeyAndTranscriptionTakeTheirOwnCodePages) {
  std::string built = ConvertExceptions("Müller;Мюллер\r\n# note\nA;B;Б\n", kGerman, "deutsch.ex");
  EXPECT_EQ(built, "M\xFCller;\xCC\xFE\xEB\xEB\xE5\xF0\r\nA;B;\xC1\r\n");
}

TEST(ConverterTest, AlphabetInTheSourceCodePage) {
  std::string built = ConvertAlphabet("ß=ß\nstress=n\n---\n#233=é\n---\nÉ=é\n---", kGerman, "deutsch.alf");
  EXPECT_EQ(built, "\xDF=\xDF\r\nstress=n\r\n---\r\n#233=\xE9\r\n---\r\n\xC9=\xE9\r\n---\r\n");
}

// An entry whose other case is in the code page and has no entry of its own
// stands for both cases: the other case is written beside it, the capital
// first, with the same code and parameters.
TEST(ConverterTest, AnEntryStandsForBothCasesOfItsLetter) {
  struct Case {
    int page;
    std::string source;
    std::string built;
  };
  Case cases[] = {
      {1252, "a=a\nkind=v\nvw=y\n---\n", "A=a\r\nkind=v\r\nvw=y\r\n---\r\na=a\r\nkind=v\r\nvw=y\r\n---\r\n"},
      {1252, "B=b\ncap=y\n---\n", "B=b\r\ncap=y\r\n---\r\nb=b\r\ncap=y\r\n---\r\n"},
      // Both cases listed: as written, even where they differ.
      {1252, "a=a\n---\nA=a\ncap=y\n---\n", "a=a\r\n---\r\nA=a\r\ncap=y\r\n---\r\n"},
      // No other case in the page: ß, the apostrophe, µ (whose capital is Greek).
      {1252, "ß=ß\n---\n'='\n---\nµ=µ\n---\n", "\xDF=\xDF\r\n---\r\n'='\r\n---\r\n\xB5=\xB5\r\n---\r\n"},
      // A letter written as its byte number.
      {1252, "#233=é\n---\n", "\xC9=\xE9\r\n---\r\n#233=\xE9\r\n---\r\n"},
      {1252, "ÿ=y\n---\n", "\x9F=y\r\n---\r\n\xFF=y\r\n---\r\n"},
      // The page's own case pairs: Turkish ı and I, İ and i.
      {1254, "ı=ı\nfront=n\n---\nİ=i\nfront=y\n---\n",
       "I=\xFD\r\nfront=n\r\n---\r\n\xFD=\xFD\r\nfront=n\r\n---\r\n"
       "\xDD=i\r\nfront=y\r\n---\r\ni=i\r\nfront=y\r\n---\r\n"},
      {1250, "ł=ł\n---\n", "\xA3=\xB3\r\n---\r\n\xB3=\xB3\r\n---\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertAlphabet(c.source, {c.page, 1251}, "x.alf"), c.built) << c.source;
  }
}

TEST(ConverterTest, TwoEntriesCannotStandForOneLetter) {
  struct Case {
    int page;
    std::string source;
    std::string message;
  };
  Case cases[] = {
      {1254, "ı=ı\n---\ni=i\n---\nİ=i\n---\n",
       "x:3: \"i\" and \"ı\" (line 1) would both stand for \"I\": give \"I\" an entry of its own"},
      {1253, "σ=σ\n---\nς=σ\n---\n",
       "x:3: \"ς\" and \"σ\" (line 1) would both stand for \"Σ\": give \"Σ\" an entry of its own"},
  };
  for (const Case& c : cases) {
    try {
      ConvertAlphabet(c.source, {c.page, 1251}, "x");
      ADD_FAILURE() << "no error for " << c.source;
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // With the capital listed, each small letter keeps to itself.
  EXPECT_EQ(ConvertAlphabet("ı=ı\n---\ni=i\n---\nİ=i\n---\nI=ı\n---\n", {1254, 1251}, "x"),
            "\xFD=\xFD\r\n---\r\ni=i\r\n---\r\n\xDD=i\r\n---\r\nI=\xFD\r\n---\r\n");
}

TEST(ConverterTest, SyllableTablesAreOrderedAndWordEndsReversed) {
  std::string source =
      "aeiou\n"
      "mac mac-\n"
      "# word starts beginning with m, in the order written\n"
      "mc mc-\n"
      "ab a-b\n"
      "\n"
      "son -son\n"
      "ing -ing\n";
  std::string built = ConvertSyllables(source, kGerman, "english.syl");
  EXPECT_EQ(built,
            "aeiou\r\n"
            "ab a-b\r\nmac mac-\r\nmc mc-\r\n"
            "\r\n"
            "gni gni-\r\nnos nos-\r\n");
}

std::string Rules(std::string_view text, const CodePages& pages, const std::string& name) {
  return ConvertRules(text, pages, name);
}
std::string Exceptions(std::string_view text, const CodePages& pages, const std::string& name) {
  return ConvertExceptions(text, pages, name);
}

TEST(ConverterTest, ErrorsNameFileAndLine) {
  struct Case {
    std::string (*convert)(std::string_view, const CodePages&, const std::string&);
    std::string source;
    std::string message;
  };
  Case cases[] = {
      {Rules, "[a]=[b]\n[ж]=[b]\n", "x:2: \"ж\" is not in code page 1252"},
      {Rules, "[a]=[ł]\n", "x:1: \"ł\" is not in code page 1251"},
      {Rules, "a]=[b]\n", "x:1: a rule line begins with \"[\"; comments begin with \"#\""},
      {Rules, "[a]b\n", "x:1: expected [input]=[output]"},
      {Rules, "[a]=[b\n", "x:1: the output side has no closing \"]\""},
      {Rules, "[a\xFF]=[b]\n", "x:1: invalid UTF-8"},
      {Exceptions, "\nword\n", "x:2: expected \"word;transcription\""},
      {ConvertAlphabet, "a=a\n\n---\n", "x:2: blank line (entries end with a line \"---\")"},
      {ConvertSyllables, "ae\nab a-b\n\nba b-a\n\nxx x\n", "x:5: only two tables: word starts, a blank line, word ends"},
      {ConvertSyllables, "ae\nab\n", "x:2: expected \"key value\""},
  };
  for (const Case& c : cases) {
    try {
      c.convert(c.source, kGerman, "x");
      ADD_FAILURE() << "no error for " << c.source;
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Named symbols become the numbers the engine reads: a separator between
// words is SYM_PASS (4009754624) plus its byte, a literal character its
// code in the side's page. Plain numbers stay as written.
TEST(ConverterTest, NamedSymbolsBecomeTheirNumbers) {
  struct Case {
    std::string source;
    CodePages pages;
    std::string built;
  };
  Case cases[] = {
      {"[<;a;l;>;{hyphen};<;r]=[А;Р;#3;#4;#5;#6]", kGerman, "[<;a;l;>;4009754669;<;r]=[\xC0;\xD0;#3;#4;#5;#6]"},
      {"[>;{space};<; ,cap=y]=[#0;#1;#2;#3]", kGerman, "[>;4009754656;<; ,cap=y]=[#0;#1;#2;#3]"},
      {"[t;>;{sep:.};{sep:'};<]=[Т;#1;#2;#3;#4]", kGerman, "[t;>;4009754670;4009754663;<]=[\xD2;#1;#2;#3;#4]"},
      {"[{space},x=y;a]=[#0;А]", kGerman, "[4009754656,x=y;a]=[#0;\xC0]"},
      {"[{char:1};{char:;}]=[{char:'}]", kGerman, "[49;59]=[39]"},
      {"[{char:]};{char:}}]=[{char:]}]", kGerman, "[93;125]=[93]"},
      {"[{char:{}]=[{char:{},x=y]", kGerman, "[123]=[123,x=y]"},
      // The character's byte in the side's own page.
      {"[{char:é}]=[{char:Ж}]", kGerman, "[233]=[198]"},
      {"[{sep:ł};<]=[#0;#1]", kPolish, "[4009754873;<]=[#0;#1]"},
      {"[4009754656;49]=[39]", kGerman, "[4009754656;49]=[39]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertRules(c.source + " comment {x}\n", c.pages, "x.lin"), c.built + " @1\r\n") << c.source;
  }
}

TEST(ConverterTest, MalformedNamedSymbolsNameFileAndLine) {
  struct Case {
    std::string line;
    std::string message;
  };
  const std::string names = "the names are {space}, {hyphen}, {sep:C} and {char:C}";
  Case cases[] = {
      {"[{tab}]=[А]", "x:2: unknown name \"{tab}\": " + names},
      {"[{Space}]=[А]", "x:2: unknown name \"{Space}\": " + names},
      {"[{space]=[А]", "x:2: a \"{\" without its \"}\": " + names},
      {"[a]=[{]", "x:2: a \"{\" without its \"}\": " + names},
      {"[{char:ab}]=[А]", "x:2: \"{char:a\" takes one character and a closing \"}\""},
      {"[{char:}]=[А]", "x:2: \"{char:}\" takes one character and a closing \"}\""},
      {"[{sep:}]=[А]", "x:2: \"{sep:}\" takes one character and a closing \"}\""},
      {"[{char:ж}]=[А]", "x:2: \"ж\" is not in code page 1252"},
      {"[a]=[{char:é}]", "x:2: \"é\" is not in code page 1251"},
      {"[a]=[{space}]", "x:2: \"{space}\" is a character between words, which only the input side reads"},
      {"[a]=[{sep:-}]", "x:2: \"{sep:-}\" is a character between words, which only the input side reads"},
      {"[a{space}]=[А]", "x:2: \"{space}\" stands for a whole symbol: it opens the side or follows \";\", and \";\" or \",\" follows it"},
      {"[{char:1}0]=[А]", "x:2: \"{char:1}\" stands for a whole symbol: it opens the side or follows \";\", and \";\" or \",\" follows it"},
      {"[a]=[А,x={char:1}]", "x:2: \"{char:1}\" stands for a whole symbol: it opens the side or follows \";\", and \";\" or \",\" follows it"},
  };
  for (const Case& c : cases) {
    try {
      ConvertRules("[a]=[А]\n" + c.line + "\n", kGerman, "x");
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.line;
    }
  }
}

// Every line is read back with the engine's own readers: what the engine
// would refuse, or read otherwise than written, stops the build at its line.
TEST(ConverterTest, LinesTheEngineWouldRefuseOrMisreadAreRefused) {
  struct Case {
    std::string (*convert)(std::string_view, const CodePages&, const std::string&);
    std::string source;
    std::string message;
  };
  const std::string name24(24, 'n');
  const std::string value12(12, 'v');
  Case cases[] = {
      // Rules: the loader would drop every later rule after a side that
      // fails to parse.
      {Rules, "[a]=[А]\n[$x;a]=[А]\n", "x:2: a \"$\" without its digit: a condition is \"$0\" to \"$9\""},
      {Rules, "[a]=[А]\n[a;$]=[А]\n", "x:2: a \"$\" without its digit: a condition is \"$0\" to \"$9\""},
      {Rules, "[a]=[А]\n[a;b]=[Б;#]\n", "x:2: a \"#\" without its digit: a back-reference is \"#0\" to \"#9\""},
      {Rules, "[a]=[А]\n[a;b]=[#x;Б]\n", "x:2: a \"#\" without its digit: a back-reference is \"#0\" to \"#9\""},
      {Rules, "[a]=[А]\n[]=[А]\n", "x:2: the input side is empty"},
      {Rules, "[a]=[А]\n[$0,soft=y]=[А]\n", "x:2: the input side has conditions but no symbol to read"},
      {Rules, "[a]=[А]\n[a\rb]=[А]\n", "x:2: a carriage return inside the input side"},
      {Rules, "[a]=[А]\n[a]=[А\rБ]\n", "x:2: a carriage return inside the output side"},
      {Rules, "[a]=[А]\n[$10;a]=[А]\n", "x:2: after \"$1\" comes \"0\": \"$\" takes one digit, and a \";\" or \",\" follows"},
      {Rules, "[a]=[А]\n[a;b]=[А;#10]\n", "x:2: after \"#1\" comes \"0\": \"#\" takes one digit, and a \";\" or \",\" follows"},
      {Rules, "[a]=[А]\n[$0x=y;a]=[А]\n", "x:2: after \"$0\" comes \"x\": \"$\" takes one digit, and a \";\" or \",\" follows"},
      {Rules, "[a]=[А]\n[a]=[39Б]\n", "x:2: after \"39\" comes \"Б\": and a \";\" or \",\" follows"},
      {Rules, "[a]=[А]\n[a," + name24 + "=y]=[А]\n",
       "x:2: a parameter is read as \"" + name24.substr(0, 23) +
           "=y\", not as written: a list opens with \",\", names have at most 23 characters, values at most 11"},
      {Rules, "[a]=[А]\n[a]=[А,soft=" + value12 + "]\n",
       "x:2: a parameter is read as \"soft=" + value12.substr(0, 11) +
           "\", not as written: a list opens with \",\", names have at most 23 characters, values at most 11"},
      // Alphabets.
      {ConvertAlphabet, "a=a\n---\nb\n---\n", "x:3: expected \"letter=code\""},
      {ConvertAlphabet, "a=a\n---\nsch=s\n---\n", "x:3: the letter before \"=\" is one character (or \"#\" and its number)"},
      {ConvertAlphabet, "a=a\n---\nb=\n---\n", "x:3: no code after \"=\""},
      {ConvertAlphabet, "a=a\n---\nb=bb\n---\n", "x:3: the code after \"=\" is one character"},
      {ConvertAlphabet, "a=a\n---\n#300=b\n---\n", "x:3: a letter written as a number is a byte, at most #255"},
      {ConvertAlphabet, "a=a\n---\n#=b\n---\n", "x:3: a \"#\" opens a byte number: write the letter \"#\" as \"#35\""},
      {ConvertAlphabet, "a=a\nkind=v\nvowel\n---\n", "x:3: expected a parameter \"name=value\" or \"---\""},
      {ConvertAlphabet, "a=a\n=v\n---\n", "x:2: a parameter without its name"},
      {ConvertAlphabet, "a=a\n" + name24 + "=v\n---\n", "x:2: a parameter name has at most 23 characters"},
      {ConvertAlphabet, "a=a\nkind=" + value12 + "\n---\n", "x:2: a parameter value has at most 11 characters"},
      {ConvertAlphabet, "a=a\n--\n", "x:2: a line that begins with \"-\" ends the entry: write it \"---\""},
      {ConvertAlphabet, "a=a\nnote=a---b\n---\n", "x:2: \"---\" inside a line reads as the end of an entry"},
      {ConvertAlphabet, "a=a\n----\n", "x:2: \"---\" inside a line reads as the end of an entry"},
      {ConvertAlphabet, "a=a\n---\n---\n", "x:3: an entry without its letter line"},
      {ConvertAlphabet, "a=a\n---\nb=b\nkind=c\n", "x:3: the entry has no line \"---\" to end it"},
      {ConvertAlphabet, "a=a\nkind=v\rx\n---\n", "x:2: a carriage return inside the line"},
      {ConvertAlphabet, "a=a\n---\nb=b\n---\na=e\n---\n", "x:5: the letter \"a\" has an entry already, at line 1"},
      // Exceptions.
      {Exceptions, "Paris;Париж\n;Мюллер\n", "x:2: the word before \";\" is empty"},
      {Exceptions, "Paris;Париж\n \t;Мюллер\n", "x:2: the word before \";\" is empty"},
      {Exceptions, "Paris;Париж\nTel\rAviv;Тель-Авив\n", "x:2: a carriage return inside the line"},
  };
  for (const Case& c : cases) {
    try {
      c.convert(c.source, kGerman, "x");
      ADD_FAILURE() << "no error for " << c.source;
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.source;
    }
  }
}

// The last word on an alphabet is the engine's reader: an entry that it
// reads otherwise than meant is reported with what it reads.
TEST(ConverterTest, AlphabetCheckComparesWhatTheEngineReads) {
  const AlphabetEntry a{'a', 'a', {{"kind", "v"}}};
  const AlphabetEntry b{'b', 'b', {}};
  EXPECT_EQ(CheckAlphabet("a=a\r\nkind=v\r\n---\r\nb=b\r\n---\r\n", {a, b}, platform::GetCodePage(1252)), std::nullopt);

  std::optional<AlphabetMisreading> wrongCode = CheckAlphabet("a=a\r\nkind=v\r\n---\r\nb=c\r\n---\r\n", {a, b}, platform::GetCodePage(1252));
  ASSERT_TRUE(wrongCode);
  EXPECT_EQ(wrongCode->entry, 1u);
  EXPECT_EQ(wrongCode->what, "the engine reads this entry as letter \"b\", code \"c\"");

  // Every "---" counts an entry, wherever it stands.
  std::optional<AlphabetMisreading> counted =
      CheckAlphabet("a=a\r\nkind=v---\r\n---\r\nb=b\r\n---\r\n", {a, b}, platform::GetCodePage(1252));
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->entry, 0u);
  EXPECT_EQ(counted->what, "the engine reads this entry as letter \"a\", code \"a\", kind=v---");

  std::optional<AlphabetMisreading> extra = CheckAlphabet("a=a\r\nkind=v\r\n---\r\nb=b\r\n---\r\n", {a}, platform::GetCodePage(1252));
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->entry, 0u);
  EXPECT_EQ(extra->what, "the engine reads 2 entries where 1 are written (it counts every \"---\" as the end of an entry)");
}


TEST(ConverterTest, IncludedLinesCarryTheirOwnFileAndLine) {
  IncludeReader reader = [](const std::string& path, const std::string& from) -> std::optional<IncludedFile> {
    if (path == "../common/shared.lin" && from == "hepbern.lin") return IncludedFile{"# shared\n[k;a]=[К;А]\n@include more.lin\n", "common/shared.lin"};
    if (path == "more.lin" && from == "common/shared.lin") return IncludedFile{"[n]=[Н]\n", "common/more.lin"};
    return std::nullopt;
  };
  std::string built = ConvertRules("[s;h;i]=[С;И]\n@include ../common/shared.lin\n[f;u]=[Ф;У]\n", kGerman,
                                   "hepbern.lin", reader);
  EXPECT_EQ(built,
            "[s;h;i]=[\xD1;\xC8] @1\r\n"
            "[k;a]=[\xCA;\xC0] @common/shared.lin:2\r\n"
            "[n]=[\xCD] @common/more.lin:1\r\n"
            "[f;u]=[\xD4;\xD3] @3\r\n");

  EXPECT_EQ(ConvertExceptions("@include ../common/shared.ex\n", kGerman, "x.ex",
                              [](const std::string&, const std::string&) -> std::optional<IncludedFile> {
                                return IncludedFile{"Tokyo;Токио\n", "common/shared.ex"};
                              }),
            "Tokyo;\xD2\xEE\xEA\xE8\xEE\r\n");
}

TEST(ConverterTest, IncludeErrors) {
  struct Case {
    std::string source;
    IncludeReader reader;
    std::string message;
  };
  IncludeReader none = [](const std::string&, const std::string&) -> std::optional<IncludedFile> { return std::nullopt; };
  IncludeReader self = [](const std::string&, const std::string&) -> std::optional<IncludedFile> {
    return IncludedFile{"@include loop.lin\n", "loop.lin"};
  };
  IncludeReader broken = [](const std::string&, const std::string&) -> std::optional<IncludedFile> {
    return IncludedFile{"[a]=[b]\nbad line\n", "common/broken.lin"};
  };
  Case cases[] = {
      {"@include a.lin\n", {}, "x:1: includes are not allowed here"},
      {"[a]=[b]\n@include /etc/passwd\n", none, "x:2: cannot include \"/etc/passwd\""},
      {"@include loop.lin\n", self, "loop.lin:1: includes nested too deeply"},
      {"@include common/broken.lin\n", broken, "common/broken.lin:2: a rule line begins with \"[\"; comments begin with \"#\""},
  };
  for (const Case& c : cases) {
    try {
      ConvertRules(c.source, kGerman, "x", c.reader);
      ADD_FAILURE() << "no error for " << c.source;
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace mq::datac
