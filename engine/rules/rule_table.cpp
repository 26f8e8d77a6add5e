// The rule table: its order, its first-code index and its cache section.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/rules/transcriber.h"

namespace mq {
namespace {

constexpr char kSectionTag[4] = {'t', 'r', 'a', 'n'};
constexpr char kSourceSectionTag[4] = {'s', 'r', 'c', 'f'};
// More files or longer names than this mark a damaged section.
constexpr std::uint32_t kMaxSourceFiles = 128;
constexpr std::uint32_t kMaxSourceName = 1024;
// Three counts and three counters: the smallest rule record there is.
constexpr std::size_t kSmallestRuleRecord = 6 * 4;

}  // namespace

void TransCriber::Clear() {
  rules_.clear();
  firstCodes_.clear();
  IndexWildcardRules();
  IndexInputs();
  IndexByFirstCode();
}

void TransCriber::IndexInputs() {
  inputs_.clear();
  inputBegin_.clear();
  inputBegin_.reserve(rules_.size() + 1);
  inputBegin_.push_back(0);
  shapes_.clear();
  shapes_.reserve(rules_.size());
  writesFixedCodes_ = false;
  for (const ScribeRule& rule : rules_) {
    for (std::int32_t k = 0; k < rule.output.Count(); ++k) {
      writesFixedCodes_ = writesFixedCodes_ || IsFixedCode(rule.output[k].code);
    }
    for (std::int32_t k = 0; k < rule.input.Count(); ++k) inputs_.push_back(rule.input[k]);
    inputBegin_.push_back(static_cast<std::uint32_t>(inputs_.size()));
    shapes_.push_back({rule.input.Count(), rule.wildcards, rule.context.Count() > 0});
  }
}

void TransCriber::IndexByFirstCode() {
  constexpr std::uint32_t kBytes = 256;
  firstOfByte_.resize(kBytes + 1);
  for (std::uint32_t c = 0; c <= kBytes; ++c) {
    firstOfByte_[c] = static_cast<std::uint32_t>(
        std::lower_bound(firstCodes_.begin() + wildcardEnd_, firstCodes_.end(), c) - firstCodes_.begin());
  }
  byFirst_.assign(kBytes, ByFirstCode{});
  seconds_.clear();
  candidates_.clear();
  auto second_code = [this](std::uint32_t k) {
    const ScribeRule& rule = rules_[k];
    return rule.input.Count() < 2 ? SYM_ANY : rule.input[1].code;
  };
  secondCodeReached_.assign(rules_.size(), UINT32_MAX);
  std::vector<std::uint32_t> codes;
  for (std::uint32_t c = 1; c < kBytes; ++c) {
    const std::uint32_t lo = firstOfByte_[c];
    const std::uint32_t hi = firstOfByte_[c + 1];
    if (lo == hi) continue;
    std::uint32_t reached = 0;
    for (std::uint32_t k = lo; k < hi; ++k) {
      const bool plain_first = rules_[k].input[0].params.Count() == 0;
      reached = std::max(reached, plain_first && second_code(k) != SYM_ANY ? second_code(k) : UINT32_MAX);
      secondCodeReached_[k] = reached;
    }
    ByFirstCode& entry = byFirst_[c];
    entry.otherBegin = static_cast<std::uint32_t>(candidates_.size());
    for (std::uint32_t k = lo; k < hi; ++k) {
      if (second_code(k) == SYM_ANY) candidates_.push_back(k);
    }
    entry.otherEnd = static_cast<std::uint32_t>(candidates_.size());

    codes.clear();
    for (std::uint32_t k = lo; k < hi; ++k) {
      if (second_code(k) != SYM_ANY) codes.push_back(second_code(k));
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    entry.secondsBegin = static_cast<std::uint32_t>(seconds_.size());
    for (std::uint32_t second : codes) {
      SecondCode list{second, static_cast<std::uint32_t>(candidates_.size()), 0};
      for (std::uint32_t k = lo; k < hi; ++k) {
        const std::uint32_t s = second_code(k);
        if (s == SYM_ANY || s == second) candidates_.push_back(k);
      }
      list.end = static_cast<std::uint32_t>(candidates_.size());
      seconds_.push_back(list);
    }
    entry.secondsEnd = static_cast<std::uint32_t>(seconds_.size());
  }
}

void TransCriber::IndexWildcardRules() {
  wildcardByCode_.clear();
  wildcardByByte_.assign(256, {});
  wildcardAnyCode_.clear();
  inPlacePrefixEnd_ = 0;
  wildcardEnd_ = 0;
  const auto count = static_cast<std::uint32_t>(firstCodes_.size());
  while (inPlacePrefixEnd_ < count && firstCodes_[inPlacePrefixEnd_] == SYM_ANY &&
         rules_[inPlacePrefixEnd_].IsInPlace()) {
    ++inPlacePrefixEnd_;
  }
  while (wildcardEnd_ < count && firstCodes_[wildcardEnd_] == SYM_ANY) ++wildcardEnd_;
  wildcardHeads_.clear();
  for (std::uint32_t i = 0; i < wildcardEnd_; ++i) {
    const ScribeRule& rule = rules_[i];
    const std::int32_t at = rule.head;
    auto code_at = [&rule](std::int32_t k) {
      return k >= 0 && k < rule.input.Count() ? rule.input[k].code : SYM_ANY;
    };
    wildcardHeads_.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(rule.input.Count()),
                              code_at(at), code_at(at + 1)});
    if (at >= 0 && at < rule.input.Count() && rule.input[at].code != SYM_ANY) {
      const std::uint32_t code = rule.input[at].code;
      if (code < wildcardByByte_.size()) {
        wildcardByByte_[code].push_back(i);
      } else {
        wildcardByCode_[code].push_back(i);
      }
    } else {
      wildcardAnyCode_.push_back(i);
    }
  }
  for (std::vector<std::uint32_t>& list : wildcardByByte_) {
    const std::size_t own = list.size();
    list.insert(list.end(), wildcardAnyCode_.begin(), wildcardAnyCode_.end());
    std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(own), list.end());
  }
}

const ScribeRule& TransCriber::Rule(std::uint32_t i) const {
  if (i >= rules_.size()) collection_detail::ThrowIndexError(i);
  return rules_[i];
}

std::uint32_t TransCriber::FirstCode(std::uint32_t i) const {
  if (i >= firstCodes_.size()) collection_detail::ThrowIndexError(i);
  return firstCodes_[i];
}

void TransCriber::SortRules() {
  // Stable, so rules equal in the order keep the order they were read in.
  std::stable_sort(rules_.begin(), rules_.end());
  firstCodes_.clear();
  firstCodes_.reserve(rules_.size());
  try {
    for (const ScribeRule& rule : rules_) firstCodes_.push_back(rule.input.Get(0).code);
  } catch (...) {
    // A rule with an empty input has no first code. The matcher must never
    // see a table whose index is incomplete, so nothing of it is kept.
    Clear();
    throw;
  }
  IndexWildcardRules();
  IndexInputs();
  IndexByFirstCode();
}

int TransCriber::ReadSection(const char* image, std::size_t size, std::size_t& cursor) {
  if (cursor > size || size - cursor < sizeof kSectionTag ||
      std::memcmp(image + cursor, kSectionTag, sizeof kSectionTag) != 0) {
    return 1;
  }
  Clear();
  std::size_t at = cursor + sizeof kSectionTag;
  std::uint32_t rule_count;
  if (!ReadUInt32(image, size, at, rule_count)) return 1;
  // A count larger than the image can hold must not reserve memory.
  rules_.reserve(std::min<std::size_t>(rule_count, (size - at) / kSmallestRuleRecord));
  for (std::uint32_t i = 0; i < rule_count; ++i) {
    ScribeRule rule;
    // A rule without input cannot have been written from a loaded table:
    // the section is damaged, and the text rule file is the way back.
    if (rule.ReadBinary(image, size, at) != 0 || rule.input.Count() == 0) {
      Clear();
      return 1;
    }
    rules_.push_back(std::move(rule));
  }
  SortRules();
  cursor = at;
  return 0;
}

void TransCriber::WriteSection(std::string& out) const {
  out.append(kSectionTag, sizeof kSectionTag);
  WriteUInt32(out, Count());
  for (const ScribeRule& rule : rules_) rule.WriteBinary(out);
}

const std::string& TransCriber::SourceFile(const ScribeRule& rule) const {
  static const std::string kUnknown;
  if (rule.sourceFile < 0 || static_cast<std::size_t>(rule.sourceFile) >= sourceFiles_.size()) {
    return sourceFiles_.empty() ? kUnknown : sourceFiles_[0];
  }
  return sourceFiles_[static_cast<std::size_t>(rule.sourceFile)];
}

int TransCriber::ReadSourceSection(const char* image, std::size_t size, std::size_t& cursor) {
  if (cursor > size || size - cursor < sizeof kSourceSectionTag ||
      std::memcmp(image + cursor, kSourceSectionTag, sizeof kSourceSectionTag) != 0) {
    return 1;
  }
  std::size_t at = cursor + sizeof kSourceSectionTag;
  std::uint32_t count;
  if (!ReadUInt32(image, size, at, count) || count > kMaxSourceFiles) return 1;
  std::vector<std::string> names;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t length;
    if (!ReadUInt32(image, size, at, length) || length > kMaxSourceName || size - at < length) return 1;
    names.emplace_back(image + at, length);
    at += length;
  }
  sourceFiles_ = std::move(names);
  cursor = at;
  return 0;
}

void TransCriber::WriteSourceSection(std::string& out) const {
  out.append(kSourceSectionTag, sizeof kSourceSectionTag);
  const std::size_t count = std::min<std::size_t>(sourceFiles_.size(), kMaxSourceFiles);
  WriteUInt32(out, static_cast<std::uint32_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = sourceFiles_[i].substr(0, kMaxSourceName);
    WriteUInt32(out, static_cast<std::uint32_t>(name.size()));
    out += name;
  }
}

}  // namespace mq
