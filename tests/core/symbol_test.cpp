#include "engine/core/symbol.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>


namespace mq {
namespace {

Symbol With(std::uint32_t code, std::initializer_list<std::pair<const char*, const char*>> params) {
  Symbol s(code);
  for (auto [name, value] : params) s.AddParam(name, value);
  return s;
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

TEST(SymbolTest, NewSymbolIsBlankAndEqualBothWays) {
  Symbol a, b;
  EXPECT_EQ(a.code, SYM_BLANK);
  EXPECT_EQ(a.aux, 0u);
  EXPECT_EQ(a.params.Count(), 0);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(b == a);
}

TEST(SymbolTest, ParamsCompareByNameThenValueUnsigned) {
  EXPECT_TRUE(SmbParams("open", "o") < SmbParams("stress", "n"));
  EXPECT_TRUE(SmbParams("stress", "n") < SmbParams("stress", "y"));
  EXPECT_TRUE(SmbParams("stress", "") < SmbParams("stress", "n"));  // prefix is less
  EXPECT_TRUE(SmbParams("a", "\xE0") > SmbParams("a", "z"));        // bytes are unsigned
  EXPECT_TRUE(SmbParams("a", "1") <= SmbParams("a", "1"));
  EXPECT_TRUE(SmbParams("a", "1") >= SmbParams("a", "1"));
  EXPECT_FALSE(SmbParams("a", "1") != SmbParams("a", "1"));
}

TEST(SymbolTest, ParamAssignmentLeavesExtra) {
  SmbParams source("a", "b");
  source.extra = 7;
  SmbParams target;
  target = source;
  EXPECT_EQ(target.extra, 0);
  EXPECT_EQ(target.Name(), "a");
  SmbParamCollection stored;
  stored.Add(source);
  EXPECT_EQ(stored[0].extra, 0);
}

TEST(SymbolTest, OverlongNamesAndValuesAreCutAtTheBuffer) {
  SmbParams p(std::string(40, 'n'), std::string(20, 'v'));
  EXPECT_EQ(p.Name().size(), 23u);
  EXPECT_EQ(p.Value().size(), 11u);
}

TEST(SymbolTest, Matches) {
  struct Case {
    Symbol pattern;
    Symbol subject;
    bool matches;
  };
  Case cases[] = {
      {Symbol(0), Symbol(1234), true},
      {Symbol(97), Symbol(0), true},
      {Symbol(97), Symbol(98), false},
      {With(97, {{"stress", "y"}}), With(97, {{"stress", "n"}}), false},
      {Symbol(97), With(97, {{"stress", "n"}, {"open", "o"}}), true},
      {With(97, {{"stress", "y"}}), With(97, {{"stress", "y"}, {"open", "o"}}), true},
      {With(0, {{"open", "o"}}), With(98, {{"open", "cl"}}), false},
      {With(0, {{"open", "o"}}), With(98, {{"open", "o"}}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.pattern.Matches(c.subject), c.matches)
        << c.pattern.code << " vs " << c.subject.code;
  }
}

TEST(SymbolTest, EqualityIsInclusionAndNotSymmetric) {
  Symbol more = With(97, {{"open", "o"}, {"stress", "y"}});
  Symbol fewer = With(97, {{"stress", "y"}});
  EXPECT_TRUE(more == fewer);
  EXPECT_FALSE(fewer == more);
  EXPECT_TRUE(fewer != more);
  EXPECT_EQ(more.CompareParams(fewer), 1);
  EXPECT_EQ(fewer.CompareParams(more), -1);
  EXPECT_TRUE(more > fewer);
  EXPECT_TRUE(fewer < more);
}

TEST(SymbolTest, CompareParamsPairwiseWhenNeitherIncludes) {
  Symbol a = With(97, {{"a", "1"}, {"b", "2"}});
  Symbol b = With(97, {{"a", "1"}, {"c", "3"}});
  EXPECT_EQ(a.CompareParams(b), -1);
  EXPECT_EQ(b.CompareParams(a), 1);
  // More elements wins when neither includes the other.
  Symbol c = With(97, {{"x", "1"}, {"y", "1"}});
  Symbol d = With(97, {{"z", "1"}});
  EXPECT_EQ(c.CompareParams(d), 1);
  EXPECT_EQ(d.CompareParams(c), -1);
}

TEST(SymbolTest, DuplicateParamsMustBeIncludedAsOftenAsTheyOccur) {
  Symbol twice = With(97, {{"a", "1"}, {"a", "1"}});
  Symbol once = With(97, {{"a", "1"}});
  EXPECT_TRUE(twice == once);
  EXPECT_FALSE(once == twice);
}

TEST(SymbolTest, CodesCompareUnsigned) {
  EXPECT_TRUE(Symbol(SYM_PASS + 65) > Symbol(255));
  EXPECT_TRUE(Symbol(255) < Symbol(SYM_PASS + 65));
  EXPECT_TRUE(Symbol(SYM_REF) > Symbol(SYM_PASS_FIXED + 255));
}

TEST(SymbolTest, AssignmentDeepCopiesParamsAndAux) {
  Symbol source = With(97, {{"stress", "n"}});
  source.aux = 9;
  Symbol target;
  target = source;
  EXPECT_EQ(target.aux, 9u);
  target.params.Get(0).SetValue("y");
  EXPECT_EQ(source.params.Get(0).Value(), "n");
}

// Copies of a parameter collection share their values until one of them
// changes; whichever side changes, the other must keep what it had.
TEST(SymbolTest, ChangingACopyOfParamsLeavesTheOtherAlone) {
  struct Case {
    const char* name;
    void (*change)(SmbParamCollection&);
    std::vector<std::pair<std::string, std::string>> changed;
  };
  const Case cases[] = {
      {"Add", [](SmbParamCollection& p) { p.Add(SmbParams("open", "o")); },
       {{"kind", "v"}, {"open", "o"}, {"stress", "n"}}},
      {"Delete", [](SmbParamCollection& p) { p.Delete(0); }, {{"stress", "n"}}},
      {"Get", [](SmbParamCollection& p) { p.Get(1).SetValue("y"); }, {{"kind", "v"}, {"stress", "y"}}},
      {"operator[]", [](SmbParamCollection& p) { p[0].SetName("sort"); }, {{"sort", "v"}, {"stress", "n"}}},
      {"Clear", [](SmbParamCollection& p) { p.Clear(); }, {}},
      {"Add to itself", [](SmbParamCollection& p) { p.Add(p[1]); },
       {{"kind", "v"}, {"stress", "n"}, {"stress", "n"}}},
  };
  auto texts = [](const SmbParamCollection& p) {
    std::vector<std::pair<std::string, std::string>> out;
    for (std::int32_t i = 0; i < p.Count(); ++i) out.emplace_back(p[i].Name(), p[i].Value());
    return out;
  };
  const std::vector<std::pair<std::string, std::string>> original = {{"kind", "v"}, {"stress", "n"}};
  for (const Case& c : cases) {
    for (const bool change_the_copy : {true, false}) {
      const Symbol source = With(97, {{"stress", "n"}, {"kind", "v"}});
      Symbol a = source;
      Symbol b;
      b = a;
      change_the_copy ? c.change(b.params) : c.change(a.params);
      const Symbol& changed = change_the_copy ? b : a;
      const Symbol& kept = change_the_copy ? a : b;
      EXPECT_EQ(texts(changed.params), c.changed) << c.name << " " << change_the_copy;
      EXPECT_EQ(texts(kept.params), original) << c.name << " " << change_the_copy;
      EXPECT_EQ(texts(source.params), original) << c.name << " " << change_the_copy;
    }
  }
}

// A borrowed collection reads its owner's values; its first change gives it
// values of its own, and copies made from it own theirs, so that neither
// the owner nor the copies see the change, and none of them is freed twice
// or too early (the sanitizer build checks the latter).
TEST(SymbolTest, BorrowedParamsAreReadUntilChangedAndCopiesOwnTheirs) {
  auto texts = [](const SmbParamCollection& p) {
    std::vector<std::pair<std::string, std::string>> out;
    for (std::int32_t i = 0; i < p.Count(); ++i) out.emplace_back(p[i].Name(), p[i].Value());
    return out;
  };
  const std::vector<std::pair<std::string, std::string>> original = {{"kind", "v"}, {"stress", "n"}};
  const struct {
    const char* name;
    void (*change)(SmbParamCollection&);
    std::vector<std::pair<std::string, std::string>> changed;
  } cases[] = {
      {"Add", [](SmbParamCollection& p) { p.Add(SmbParams("open", "o")); },
       {{"kind", "v"}, {"open", "o"}, {"stress", "n"}}},
      {"Delete", [](SmbParamCollection& p) { p.Delete(0); }, {{"stress", "n"}}},
      {"Get", [](SmbParamCollection& p) { p.Get(1).SetValue("y"); }, {{"kind", "v"}, {"stress", "y"}}},
      {"Clear", [](SmbParamCollection& p) { p.Clear(); }, {}},
  };
  const Symbol owner = With(97, {{"stress", "n"}, {"kind", "v"}});
  for (const auto& c : cases) {
    SmbParamCollection borrower;
    borrower.Borrow(owner.params);
    EXPECT_TRUE(borrower.SharesValues(owner.params));
    EXPECT_EQ(texts(borrower), original);
    SmbParamCollection copy(borrower);
    SmbParamCollection assigned;
    assigned = borrower;
    c.change(borrower);
    EXPECT_EQ(texts(borrower), c.changed) << c.name;
    EXPECT_EQ(texts(owner.params), original) << c.name;
    EXPECT_EQ(texts(copy), original) << c.name;
    EXPECT_EQ(texts(assigned), original) << c.name;
  }
  {
    SmbParamCollection borrower;
    borrower.Borrow(owner.params);
    SmbParamCollection moved(std::move(borrower));
    SmbParamCollection move_assigned;
    move_assigned = std::move(moved);
    EXPECT_EQ(texts(move_assigned), original);
    SmbParamCollection copy(move_assigned);
    move_assigned.Clear();
    EXPECT_EQ(texts(copy), original);
  }
  EXPECT_EQ(texts(owner.params), original);
}

TEST(SymbolTest, ParamCollectionPropertiesSurviveCopyMoveAndClear) {
  for (const TDuplicates duplicates : {dupIgnore, dupAccept, dupError}) {
    for (const bool sorted : {true, false}) {
      SmbParamCollection p(sorted);
      p.SetDuplicates(duplicates);
      p.Add(SmbParams("b", "1"));
      p.Add(SmbParams("a", "1"));
      EXPECT_EQ(p[0].Name(), sorted ? "a" : "b");
      SmbParamCollection copy(p);
      SmbParamCollection assigned;
      assigned = p;
      SmbParamCollection moved(std::move(copy));
      for (const SmbParamCollection* q : {&p, &assigned, &moved}) {
        EXPECT_EQ(q->Sorted(), sorted);
        EXPECT_EQ(q->Duplicates(), duplicates);
        EXPECT_EQ(q->Count(), 2);
      }
      moved.Clear();
      EXPECT_EQ(moved.Count(), 0);
      EXPECT_EQ(moved.Sorted(), sorted);
      EXPECT_EQ(moved.Duplicates(), duplicates);
      // The setting still decides what an equal element does.
      if (sorted && duplicates == dupError) {
        EXPECT_THROW(assigned.Add(SmbParams("a", "1")), CollectionError);
      } else {
        EXPECT_EQ(assigned.Add(SmbParams("a", "1")), sorted && duplicates == dupIgnore ? -1 : sorted ? 0 : 2);
      }
      EXPECT_EQ(p.Count(), 2);
    }
  }
}

TEST(SymbolTest, ParamRecordLimits) {
  struct Case {
    std::string name;
    std::string value;
    int result;
  };
  Case cases[] = {
      {std::string(23, 'n'), "v", 0},
      {std::string(24, 'n'), "v", 1},
      {"n", std::string(11, 'v'), 0},
      {"n", std::string(12, 'v'), 1},
  };
  for (const Case& c : cases) {
    std::string record = c.name + '\0' + c.value + '\0' + Bytes({7, 0, 0, 0});
    SmbParams p;
    std::size_t cursor = 0;
    EXPECT_EQ(p.ReadBinary(record.data(), record.size(), cursor), c.result)
        << c.name.size() << "/" << c.value.size();
    if (c.result == 0) {
      EXPECT_EQ(cursor, record.size());
      EXPECT_EQ(p.Name(), c.name);
      EXPECT_EQ(p.Value(), c.value);
      EXPECT_EQ(p.extra, 7);
    }
  }
}

TEST(SymbolTest, RecordsCutShortFailWithoutReadingPastTheEnd) {
  Symbol original = With(0xEF000041, {{"stress", "y"}, {"open", "o"}});
  original.aux = 0x01020304;
  std::string record;
  original.WriteBinary(record);
  for (std::size_t cut = 0; cut < record.size(); ++cut) {
    std::string shortened = record.substr(0, cut);  // separate allocation: ASan sees overreads
    Symbol s = With(1, {{"old", "1"}});
    std::size_t cursor = 0;
    EXPECT_EQ(s.ReadBinary(shortened.data(), shortened.size(), cursor), 1) << cut;
    EXPECT_EQ(s.params.Count(), 0) << cut;
  }
  Symbol s;
  std::size_t cursor = 0;
  ASSERT_EQ(s.ReadBinary(record.data(), record.size(), cursor), 0);
  EXPECT_EQ(cursor, record.size());
  EXPECT_EQ(s.code, original.code);
  EXPECT_EQ(s.aux, original.aux);
  EXPECT_TRUE(s == original && original == s);
}

TEST(SymbolTest, RecordParamsAreStoredSortedAndZeroCountClears) {
  std::string record = Bytes({97, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0});
  record += std::string("stress\0y\0", 9) + Bytes({0, 0, 0, 0});
  record += std::string("open\0o\0", 7) + Bytes({0, 0, 0, 0});
  Symbol s;
  std::size_t cursor = 0;
  ASSERT_EQ(s.ReadBinary(record.data(), record.size(), cursor), 0);
  ASSERT_EQ(s.params.Count(), 2);
  EXPECT_EQ(s.params[0].Name(), "open");

  std::string empty = Bytes({98, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  cursor = 0;
  ASSERT_EQ(s.ReadBinary(empty.data(), empty.size(), cursor), 0);
  EXPECT_EQ(s.code, 98u);
  EXPECT_EQ(s.params.Count(), 0);
}

}  // namespace
}  // namespace mq
