#include "platform/string_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "tests/platform/text_bytes.h"

namespace mq::platform {
namespace {

using testutil::Bytes;
using Lines = std::vector<std::string>;

Lines Contents(const StringList& list) {
  Lines lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

std::vector<long> Tags(const StringList& list) {
  std::vector<long> tags;
  for (int i = 0; i < list.Count(); ++i) tags.push_back(list.Tag(i));
  return tags;
}

StringList SortedList(Duplicates duplicates) {
  StringList list;
  list.SetSorted(true);
  list.SetDuplicates(duplicates);
  return list;
}

int ByteCompare(std::string_view a, std::string_view b) { return a.compare(b); }

TEST(StringListTest, InsertionModeAppendsEvenDuplicatesWhateverTheSetting) {
  StringList list;
  list.SetDuplicates(Duplicates::Error);
  EXPECT_EQ(list.Add("b", 1), 0);
  EXPECT_EQ(list.Add("a", 2), 1);
  EXPECT_EQ(list.Add("B", 3), 2);
  EXPECT_FALSE(list.Sorted());
  EXPECT_EQ(Contents(list), (Lines{"b", "a", "B"}));
  EXPECT_EQ(Tags(list), (std::vector<long>{1, 2, 3}));
}

TEST(StringListTest, SortedAddPlacesEntriesCaseInsensitivelyAndReturnsTheirIndex) {
  StringList list = SortedList(Duplicates::Accept);
  EXPECT_EQ(list.Add("delta"), 0);
  EXPECT_EQ(list.Add("Alpha"), 0);
  EXPECT_EQ(list.Add("charlie"), 1);
  EXPECT_EQ(list.Add("BRAVO"), 1);
  // Byte order would put the capitals first.
  EXPECT_EQ(Contents(list), (Lines{"Alpha", "BRAVO", "charlie", "delta"}));
}

TEST(StringListTest, SortedIgnoreDropsAnEntryEqualApartFromCase) {
  StringList list = SortedList(Duplicates::Ignore);
  list.Add("alpha", 1);
  list.Add(Bytes("Шварц"), 2);
  EXPECT_EQ(list.Add("ALPHA", 3), -1);
  EXPECT_EQ(list.Add(Bytes("ШВАРЦ"), 4), -1);
  EXPECT_EQ(list.Add(Bytes("шварц"), 5), -1);
  EXPECT_EQ(Contents(list), (Lines{"alpha", Bytes("Шварц")}));
  EXPECT_EQ(Tags(list), (std::vector<long>{1, 2}));
}

TEST(StringListTest, SortedAcceptPutsADuplicateAfterTheEqualEntries) {
  StringList list = SortedList(Duplicates::Accept);
  list.Add("a", 1);
  list.Add("b", 2);
  list.Add("c", 3);
  EXPECT_EQ(list.Add("B", 4), 2);
  EXPECT_EQ(Contents(list), (Lines{"a", "b", "B", "c"}));
  EXPECT_EQ(Tags(list), (std::vector<long>{1, 2, 4, 3}));
}

TEST(StringListTest, SortedErrorThrowsOnADuplicateAndLeavesTheListAlone) {
  StringList list = SortedList(Duplicates::Error);
  list.Add(Bytes("ёж"));
  list.Add("x");
  try {
    list.Add(Bytes("ЁЖ"));
    FAIL() << "no exception";
  } catch (const StringListError& error) {
    EXPECT_STREQ(error.what(), "Попытка вставить дуплицированные строки");
  }
  EXPECT_EQ(Contents(list), (Lines{"x", Bytes("ёж")}));
  EXPECT_EQ(list.Add("y"), 1);
}

TEST(StringListTest, FindGivesTheFirstOfManyEqualEntries) {
  StringList list = SortedList(Duplicates::Accept);
  list.Add("a", 0);
  list.Add("c", 0);
  // Enough equal entries that a search stopping at any match would land in
  // the middle of them.
  for (long tag = 1; tag <= 7; ++tag) list.Add(tag % 2 ? "b" : "B", tag);

  int index = -1;
  ASSERT_TRUE(list.Find("b", index));
  EXPECT_EQ(index, 1);
  std::vector<long> collected;
  for (int i = index; i < list.Count() && CompareTextInsensitive(list[i], "b") == 0; ++i) {
    collected.push_back(list.Tag(i));
  }
  EXPECT_EQ(collected, (std::vector<long>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(StringListTest, FindReportsWhereAMissingEntryBelongs) {
  StringList list = SortedList(Duplicates::Accept);
  for (const char* text : {"b", "d", "d", "f"}) list.Add(text);
  struct Case {
    std::string text;
    int index;
  };
  for (const Case& c : std::vector<Case>{{"a", 0}, {"C", 1}, {"dd", 3}, {"e", 3}, {"z", 4}, {"", 0}}) {
    int index = -1;
    EXPECT_FALSE(list.Find(c.text, index)) << c.text;
    EXPECT_EQ(index, c.index) << c.text;
  }
}

TEST(StringListTest, FindAndIndexOfScanAnUnsortedList) {
  StringList list;
  for (const char* text : {"delta", "Alpha", "alpha", "bravo"}) list.Add(text);
  int index = -1;
  EXPECT_TRUE(list.Find("ALPHA", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(list.Find("echo", index));
  EXPECT_EQ(index, 4);
  EXPECT_EQ(list.IndexOf("Bravo"), 3);
  EXPECT_EQ(list.IndexOf("echo"), -1);
}

TEST(StringListTest, IndexOfSearchesASortedList) {
  StringList list = SortedList(Duplicates::Accept);
  for (const char* text : {"delta", "alpha", "charlie", "bravo"}) list.Add(text);
  EXPECT_EQ(list.IndexOf("CHARLIE"), 2);
  EXPECT_EQ(list.IndexOf("alpha"), 0);
  EXPECT_EQ(list.IndexOf("beta"), -1);
}

TEST(StringListTest, SwitchingSortedOnSortsStablyKeepingTagsAndDuplicates) {
  StringList list;
  list.SetDuplicates(Duplicates::Ignore);
  list.Add("c", 1);
  list.Add("A", 2);
  list.Add("b", 3);
  list.Add("a", 4);
  list.SetSorted(true);
  EXPECT_TRUE(list.Sorted());
  EXPECT_EQ(Contents(list), (Lines{"A", "a", "b", "c"}));
  EXPECT_EQ(Tags(list), (std::vector<long>{2, 4, 3, 1}));
}

TEST(StringListTest, SortingKeepsEqualEntriesInTheOrderTheyWereAdded) {
  // Long enough that a sort that is not stable would mix the equal entries.
  StringList list;
  const std::vector<std::string> keys = {"c", "A", "b", "B", "a", "C"};
  for (long tag = 0; tag < 120; ++tag) list.Add(keys[static_cast<size_t>(tag * 7 % 6)], tag);
  list.SetSorted(true);
  for (int i = 1; i < list.Count(); ++i) {
    const int order = CompareTextInsensitive(list[i - 1], list[i]);
    ASSERT_LE(order, 0) << i;
    if (order == 0) {
      EXPECT_LT(list.Tag(i - 1), list.Tag(i)) << i;
    }
  }
}

TEST(StringListTest, SwitchingSortedOffKeepsTheOrderAndAppendsAgain) {
  StringList list = SortedList(Duplicates::Accept);
  for (const char* text : {"c", "a", "b"}) list.Add(text);
  list.SetSorted(false);
  EXPECT_FALSE(list.Sorted());
  list.Add("0");
  EXPECT_EQ(Contents(list), (Lines{"a", "b", "c", "0"}));
}

TEST(StringListTest, CustomComparisonDecidesOrderAndEquality) {
  StringList list = SortedList(Duplicates::Ignore);
  list.SetCompare(ByteCompare);
  EXPECT_EQ(list.Add("a"), 0);
  EXPECT_EQ(list.Add("B"), 0);
  EXPECT_EQ(list.Add("A"), 0);
  EXPECT_EQ(list.Add("a"), -1);
  EXPECT_EQ(Contents(list), (Lines{"A", "B", "a"}));
}

TEST(StringListTest, ChangingTheComparisonResortsASortedList) {
  StringList list = SortedList(Duplicates::Accept);
  for (const char* text : {"c", "B", "a"}) list.Add(text);
  list.SetCompare(ByteCompare);
  EXPECT_EQ(Contents(list), (Lines{"B", "a", "c"}));
  list.SetCompare(nullptr);
  EXPECT_EQ(Contents(list), (Lines{"a", "B", "c"}));
}

TEST(StringListTest, DefaultComparisonIsWindows1251WithoutCase) {
  // 0xFF/0xDF are я/Я in Windows-1251 (ÿ/ß in Windows-1252, no pair there).
  StringList cyrillic = SortedList(Duplicates::Ignore);
  cyrillic.Add("\xFF");
  EXPECT_EQ(cyrillic.Add("\xDF"), -1);
  cyrillic.SetCompare([](std::string_view a, std::string_view b) { return GetCodePage(1252).CompareInsensitive(a, b); });
  EXPECT_NE(cyrillic.Add("\xDF"), -1);
}

TEST(StringListTest, SetTextSplitsAtEveryFormOfLineEnd) {
  struct Case {
    std::string text;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\rtwo\r", {"one", "two"}},
      {"one\r\n\r\ntwo", {"one", "", "two"}},
      {"one\n\rtwo", {"one", "", "two"}},
      {"one\r\r\ntwo", {"one", "", "two"}},
      {"\r\n", {""}},
      {"\n\n", {"", ""}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    StringList list;
    list.SetText(c.text);
    EXPECT_EQ(Contents(list), c.lines) << "text: " << ::testing::PrintToString(c.text);
  }
}

TEST(StringListTest, SetTextReplacesTheContentWithUntaggedLines) {
  StringList list;
  list.Add("old", 7);
  list.SetText("x\r\ny");
  EXPECT_EQ(Contents(list), (Lines{"x", "y"}));
  EXPECT_EQ(Tags(list), (std::vector<long>{0, 0}));
}

TEST(StringListTest, SetTextInSortedModeAppliesTheDuplicatesSetting) {
  const std::string text = "b\r\nA\r\nc\r\na\r\n";

  StringList ignoring = SortedList(Duplicates::Ignore);
  ignoring.SetText(text);
  EXPECT_EQ(Contents(ignoring), (Lines{"A", "b", "c"}));

  StringList accepting = SortedList(Duplicates::Accept);
  accepting.SetText(text);
  EXPECT_EQ(Contents(accepting), (Lines{"A", "a", "b", "c"}));

  StringList refusing = SortedList(Duplicates::Error);
  refusing.Add("kept");
  EXPECT_THROW(refusing.SetText(text), StringListError);
  EXPECT_EQ(Contents(refusing), (Lines{"kept"}));
}

TEST(StringListTest, TextEndsEveryLineWithCrLf) {
  StringList list;
  EXPECT_EQ(list.Text(), "");
  list.SetText("a\n\nb");
  EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\n");
}

TEST(StringListTest, InsertSetAndDeleteWorkAtTheEdges) {
  StringList list;
  list.SetText("b\r\nc");
  list.Insert(0, "a", 1);
  list.Insert(3, "d", 4);
  EXPECT_EQ(Contents(list), (Lines{"a", "b", "c", "d"}));
  list.SetTag(1, 2);
  list.Set(1, "B");
  EXPECT_EQ(list.Get(1), "B");
  EXPECT_EQ(list.Tag(1), 2);
  list.Delete(0);
  list.Delete(2);
  EXPECT_EQ(Contents(list), (Lines{"B", "c"}));
  EXPECT_EQ(Tags(list), (std::vector<long>{2, 0}));
}

TEST(StringListTest, InsertAndSetAreRefusedInSortedMode) {
  StringList list = SortedList(Duplicates::Accept);
  list.Add("m");
  EXPECT_THROW(list.Insert(0, "z"), StringListError);
  EXPECT_THROW(list.Set(0, "z"), StringListError);
  EXPECT_EQ(Contents(list), (Lines{"m"}));
}

TEST(StringListTest, ClearKeepsTheSettings) {
  StringList list = SortedList(Duplicates::Ignore);
  list.Add("b");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  list.Add("b");
  list.Add("a");
  EXPECT_EQ(list.Add("B"), -1);
  EXPECT_EQ(Contents(list), (Lines{"a", "b"}));
}

TEST(StringListTest, BadIndexThrowsWithTheIndexInTheMessage) {
  struct Case {
    const char* operation;
    std::function<void(StringList&)> call;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"Get(-1)", [](StringList& l) { l.Get(-1); }, "Неверный Индекс -1"},
      {"Get(Count)", [](StringList& l) { l.Get(2); }, "Неверный Индекс 2"},
      {"operator[]", [](StringList& l) { (void)l[5]; }, "Неверный Индекс 5"},
      {"Tag", [](StringList& l) { l.Tag(2); }, "Неверный Индекс 2"},
      {"SetTag", [](StringList& l) { l.SetTag(-3, 1); }, "Неверный Индекс -3"},
      {"Set", [](StringList& l) { l.Set(2, "x"); }, "Неверный Индекс 2"},
      {"Delete", [](StringList& l) { l.Delete(2); }, "Неверный Индекс 2"},
      {"Insert past the end", [](StringList& l) { l.Insert(3, "x"); }, "Неверный Индекс 3"},
      {"Insert(-1)", [](StringList& l) { l.Insert(-1, "x"); }, "Неверный Индекс -1"},
  };
  for (const Case& c : cases) {
    StringList list;
    list.Add("a", 1);
    list.Add("b", 2);
    try {
      c.call(list);
      ADD_FAILURE() << c.operation << ": no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(dynamic_cast<const StringListError*>(&error), nullptr) << c.operation;
      EXPECT_STREQ(error.what(), c.message) << c.operation;
    }
    EXPECT_EQ(Contents(list), (Lines{"a", "b"})) << c.operation;
    EXPECT_EQ(Tags(list), (std::vector<long>{1, 2})) << c.operation;
  }
}

}  // namespace
}  // namespace mq::platform
