// The breadth-first variant search. Each partial variant is the output
// written so far and the input position it has reached; in every pass each
// unfinished one takes one step (copy separators or ready-made text, apply
// the rules found at its position, or mark a gap), every applicable rule
// giving its own successor. The search ends when a pass finds all finished.
#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/thread_scratch.h"
#include "engine/rules/transcriber.h"

namespace mq {

TraceSink::~TraceSink() = default;

namespace {

struct PartialVariant {
  SymbolCollection symbols{false};
  std::uint32_t position = 0;
  // Set when the variant reached its position by moving forward; only then
  // are wildcard-led rules tried, so that an insertion rule fires once.
  bool fresh = true;
  // Rules that consumed nothing and were already applied at `position`.
  // Such a rule leaves its successor where it was, where the same rule is
  // found again; applied again and again it would grow the variant without
  // end. So it applies once per position: found there again, it is passed
  // over as if it did not match, which lets the other rules of the position
  // (or, with none, the gap marker) carry the variant on.
  std::vector<std::uint32_t> appliedHere;
};

Symbol BoundaryMarker(std::uint32_t code, const char* value) {
  Symbol marker(code);
  marker.AddParam(kParamBeg, value);
  return marker;
}

// Made once: every search writes them, and their copies share the
// parameters instead of building them again for every name.
const Symbol& WordBeginMarker() {
  static const Symbol marker = BoundaryMarker(SYM_WORD_BEGIN, "beg");
  return marker;
}
const Symbol& GapMarker() {
  static const Symbol marker = BoundaryMarker(SYM_GAP, "prom");
  return marker;
}
const Symbol& WordEndMarker() {
  static const Symbol marker = BoundaryMarker(SYM_WORD_END, "end");
  return marker;
}

// Appends a copy of `source` that shares its parameters without counting a
// reference (see SmbParamCollection::Borrow). The search writes the
// symbols of the table's rules and its own markers by the million; counting
// each copy would cost two atomic steps, and on several threads the count's
// memory would go back and forth between the processors.
Symbol& AddBorrowing(SymbolCollection& symbols, const Symbol& source) {
  Symbol& symbol = symbols.AddNew();
  symbol.code = source.code;
  symbol.aux = source.aux;
  symbol.params.Borrow(source.params);
  return symbol;
}

// The collection's own index error for an index outside the variant, also
// for indexes that do not fit its 32-bit index type.
Symbol& SymbolAt(SymbolCollection& symbols, std::int64_t index) {
  if (index < std::numeric_limits<std::int32_t>::min() || index > std::numeric_limits<std::int32_t>::max()) {
    collection_detail::ThrowIndexError(index);
  }
  return symbols.Get(static_cast<std::int32_t>(index));
}

// What a search needs besides its variants: the two generations and the
// rule lists. A search on a name is short, and making these anew for each
// one cost more than the steps themselves; so each thread keeps one set for
// its searches, emptied but not given back between them.
struct SearchScratch {
  std::vector<PartialVariant> current;
  std::vector<PartialVariant> next;
  IdCollection found{true};      // rules at a variant's position
  IdCollection subFound{true};   // rules for a back-reference

  static void Tidy(SearchScratch& scratch) {
    scratch.current.clear();
    scratch.next.clear();
  }
};

class VariantSearch {
 public:
  VariantSearch(const TransCriber& table, const Symbol* word, std::uint32_t length, TraceSink* trace,
                SearchScratch& scratch)
      : table_(table),
        word_(word),
        length_(length),
        trace_(trace),
        cap_(std::clamp<std::size_t>(TransCriber::kMaxGenerationSymbols / std::max<std::uint32_t>(length, 1), 1,
                                     TransCriber::kMaxPartialVariants)),
        current_(scratch.current),
        next_(scratch.next),
        found_(scratch.found),
        sub_found_(scratch.subFound) {}

  TranscribeResult Run() {
    TranscribeResult result;
    if (length_ == 0) return result;

    std::vector<PartialVariant>& current = current_;
    current.resize(1);
    // Most inputs write about a symbol per symbol: room for that up front
    // spares the variant its steps of growth.
    current[0].symbols.SetCapacity(static_cast<std::int32_t>(std::min<std::uint32_t>(length_, 1u << 24)) + 4);
    AddBorrowing(current[0].symbols, word_begin_);
    bool unfinished = true;
    while (unfinished) {
      unfinished = false;
      next_.clear();
      next_.reserve(std::min(current.size() * 2, cap_));
      for (PartialVariant& variant : current) {
        if (variant.position < length_) unfinished = true;
        Step(std::move(variant));
      }
      current.swap(next_);
    }

    result.truncated = truncated_;
    result.variants.reserve(current.size());
    for (PartialVariant& variant : current) result.variants.push_back(Finish(std::move(variant.symbols)));
    return result;
  }

 private:
  void Step(PartialVariant&& v) {
    const std::uint32_t p = v.position;
    if (p >= length_) {
      v.fresh = true;
      Emit(std::move(v));
      return;
    }
    const std::uint32_t c = word_[p].code;
    if (IsPassCode(c)) {
      if (IsFixedCode(c)) {
        CopyReadyMade(std::move(v));
      } else {
        CopySeparators(std::move(v));
      }
      return;
    }
    table_.FindRules(word_, length_, p, length_ - p, found_, v.fresh, &v.symbols, &v.appliedHere);
    if (found_.Count() == 0) {
      // The input's own word markers leave no trace; anything else that no
      // rule covers shows as a gap.
      if (c != SYM_WORD_BEGIN && c != SYM_WORD_END) AddBorrowing(v.symbols, gap_);
      MoveOn(v, p + 1);
      Emit(std::move(v));
      return;
    }
    ApplyRules(std::move(v), found_);
  }

  // Ready-made text from the exceptions dictionary is copied as it is, and
  // the word end behind it is stepped over.
  void CopyReadyMade(PartialVariant&& v) {
    std::uint32_t q = v.position;
    ready_made_ = true;
    while (q < length_ && !IsMarkerCode(word_[q].code) && IsFixedCode(word_[q].code)) v.symbols.Add(word_[q++]);
    if (q < length_ && word_[q].code == SYM_WORD_END) ++q;
    MoveOn(v, q);
    Emit(std::move(v));
  }

  // A run of separators closes one word group and opens the next. It ends
  // where ready-made text begins: an exception with several transcriptions
  // comes without word markers, and taken into the separator run it would
  // have no word group, leaving every later word with the wrong case flag.
  void CopySeparators(PartialVariant&& v) {
    AddBorrowing(v.symbols, word_end_);
    std::uint32_t q = v.position;
    while (q < length_ && IsPassCode(word_[q].code) && !IsFixedCode(word_[q].code)) v.symbols.Add(word_[q++]);
    AddBorrowing(v.symbols, word_begin_);
    MoveOn(v, q);
    Emit(std::move(v));
  }

  void ApplyRules(PartialVariant&& v, const IdCollection& found) {
    const std::uint32_t p = v.position;
    std::int32_t next_rule = 0;

    // In-place rules change the variant itself and consume nothing.
    for (; next_rule < found.Count() && table_.Rule(found[next_rule]).IsInPlace(); ++next_rule) {
      const ScribeRule& rule = table_.Rule(found[next_rule]);
      Trace(p, found[next_rule], rule, false);
      MergeHead(rule, v.symbols);
      for (std::int32_t k = rule.head; k < rule.output.Count() - rule.tail; ++k) {
        AddBorrowing(v.symbols, rule.output[k]);
      }
      v.fresh = false;
    }
    if (next_rule == found.Count()) {
      // Only in-place rules: the variant goes on by one symbol, its fresh
      // flag left cleared.
      v.position = p + 1;
      v.appliedHere.clear();
      Emit(std::move(v));
      return;
    }

    // Every further rule gives its own successor; the last one takes the
    // variant itself instead of a copy. So does the last successor there is
    // room for, and, once the copy budget is spent, the first one: the
    // rules after it are then dropped.
    for (; next_rule < found.Count(); ++next_rule) {
      if (Full()) return;
      PartialVariant w;
      const bool last = next_rule + 1 == found.Count();
      const auto size = static_cast<std::size_t>(v.symbols.Count());
      const bool only_this = !last && (next_.size() + 1 >= cap_ || copied_ + size > TransCriber::kMaxCopiedSymbols);
      if (last || only_this) {
        w = std::move(v);
      } else {
        w = v;
        copied_ += size;
      }
      const std::uint32_t number = found[next_rule];
      const ScribeRule& rule = table_.Rule(number);
      Trace(p, number, rule, false);
      MergeHead(rule, w.symbols);
      WriteOutput(rule, p, w.symbols);
      const std::int64_t advance = rule.Advance();
      if (advance > 0) {
        MoveOn(w, static_cast<std::uint32_t>(std::min<std::int64_t>(p + advance, length_)));
      } else {
        w.fresh = false;
        w.appliedHere.push_back(number);
      }
      Emit(std::move(w));
      if (only_this) {
        truncated_ = true;
        return;
      }
    }
  }

  // The head run's back-references pass their parameters on to the last
  // `head` symbols already written. Left context can be longer than what
  // was written for it (three letters written as one); a reference that
  // reaches before the variant's start has nothing to pass its parameters
  // to and is skipped, rather than failing the whole text.
  static void MergeHead(const ScribeRule& rule, SymbolCollection& symbols) {
    for (std::int32_t k = 0; k < rule.head; ++k) {
      const std::uint32_t code = rule.output[k].code;
      if (!IsRefCode(code)) continue;
      const std::uint32_t d = RefNumber(code);
      const std::int64_t target = static_cast<std::int64_t>(symbols.Count()) - rule.head + d;
      if (target < 0) continue;
      TransCriber::MergeParams(SymbolAt(symbols, target).params,
                               rule.output.Get(static_cast<std::int32_t>(d)).params);
    }
  }

  // The output between the head and tail runs; back-references inside it
  // are transcribed on the spot.
  void WriteOutput(const ScribeRule& rule, std::uint32_t p, SymbolCollection& symbols) {
    const std::int32_t end = rule.output.Count() - rule.tail;
    for (std::int32_t k = rule.head; k < end; ++k) {
      const Symbol& s = rule.output[k];
      if (IsRefCode(s.code)) {
        k = ResolveBackReference(rule, k, p, symbols);
      } else {
        AddBorrowing(symbols, s);
      }
    }
  }

  // Transcribes the input symbol that output symbol k of `rule` refers to by
  // the first rule found for it (the sub-rule). Returns the output position
  // to go on from: a sub-rule of several input symbols covers as many
  // further back-references of the run.
  std::int32_t ResolveBackReference(const ScribeRule& rule, std::int32_t k, std::uint32_t p, SymbolCollection& symbols) {
    const Symbol& reference = rule.output[k];
    const std::uint32_t d = RefNumber(reference.code);
    std::uint32_t run = 0;
    for (std::int32_t j = k; j < rule.output.Count() && IsRefCode(rule.output[j].code); ++j) ++run;

    sub_found_.Clear();
    const std::uint64_t target = static_cast<std::uint64_t>(p) + d;
    if (target < length_) {
      table_.FindRules(word_, length_, static_cast<std::uint32_t>(target), run, sub_found_, false, nullptr);
    }
    if (sub_found_.Count() == 0) {
      symbols.AddMoved(Symbol(SYM_NO_RULE));
      return k;
    }
    const std::uint32_t number = sub_found_[0];
    const ScribeRule& sub = table_.Rule(number);
    Trace(static_cast<std::uint32_t>(target), number, sub, true);

    const std::int32_t sub_in = sub.input.Count();
    const std::int32_t sub_out = sub.output.Count();
    const std::int32_t written = sub_in == 1 ? sub_out : std::min(sub_out, 1);
    for (std::int32_t t = 0; t < written; ++t) {
      const Symbol& produced = sub.output[t];
      if (!IsRefCode(produced.code)) {
        Symbol& copy = AddBorrowing(symbols, produced);
        TransCriber::MergeParams(copy.params, reference.params);
        continue;
      }
      const auto e = static_cast<std::int64_t>(RefNumber(produced.code));
      const bool leaves_its_last_symbol = sub_out - 1 == k && e != 0 && e == sub_in - 1;
      if (!leaves_its_last_symbol) symbols.AddMoved(Symbol(SYM_NO_RULE));
    }

    if (sub_in > 1 && sub_out == 1) {
      std::int32_t leading = 0;
      while (leading < sub_in && sub.input[leading].code == SYM_ANY) ++leading;
      std::int32_t trailing = 0;
      while (trailing < sub_in && sub.input[sub_in - 1 - trailing].code == SYM_ANY) ++trailing;
      const bool ends_in_letter = sub.input[sub_in - 1].code != SYM_ANY;
      const std::int32_t covered =
          sub_in - leading - trailing - (ends_in_letter && IsRefCode(sub.output[0].code) ? 1 : 0);
      if (covered > 1) k += covered - 1;  // never backwards
    }
    return k;
  }

  static void MoveOn(PartialVariant& v, std::uint32_t position) {
    v.position = position;
    v.fresh = true;
    v.appliedHere.clear();
  }

  bool Full() {
    if (next_.size() < cap_) return false;
    truncated_ = true;
    return true;
  }

  void Emit(PartialVariant&& v) {
    if (!Full()) next_.push_back(std::move(v));
  }

  void Trace(std::uint32_t position, std::uint32_t number, const ScribeRule& rule, bool sub_rule) const {
    if (trace_ != nullptr) trace_->RuleApplied(position, number, rule, sub_rule);
  }

  // Closes the last word group (or drops the word begin of an empty one) and
  // turns ready-made text back into plain characters.
  SymbolCollection Finish(SymbolCollection&& symbols) const {
    if (symbols.Count() > 0 && symbols[symbols.Count() - 1].code == SYM_WORD_BEGIN) {
      symbols.Delete(symbols.Count() - 1);
    } else {
      AddBorrowing(symbols, word_end_);
    }
    // Only ready-made text and rules that write such codes leave any; a long
    // text's variant is not walked once more for nothing.
    if (ready_made_ || table_.WritesFixedCodes()) {
      for (std::int32_t i = 0; i < symbols.Count(); ++i) {
        if (IsFixedCode(symbols[i].code)) symbols[i].code &= 0xFFFFu;
      }
    }
    return std::move(symbols);
  }

  const TransCriber& table_;
  const Symbol* word_;
  const std::uint32_t length_;
  TraceSink* trace_;
  const std::size_t cap_;  // partial variants a generation may hold
  std::size_t copied_ = 0;  // symbols copied for branches so far

  const Symbol& word_begin_ = WordBeginMarker();
  const Symbol& gap_ = GapMarker();
  const Symbol& word_end_ = WordEndMarker();

  std::vector<PartialVariant>& current_;
  std::vector<PartialVariant>& next_;
  IdCollection& found_;
  IdCollection& sub_found_;
  bool truncated_ = false;
  bool ready_made_ = false;  // ready-made text was copied into a variant
};

}  // namespace

TranscribeResult TransCriber::Transcribe(const Symbol* word, std::uint32_t length, TraceSink* trace) const {
  ThreadScratch<SearchScratch> scratch(SearchScratch::Tidy);
  return VariantSearch(*this, word, length, trace, scratch.Get()).Run();
}

void TransCriber::MergeParams(SmbParamCollection& target, const SmbParamCollection& source) {
  bool overwritten = false;
  // Read through a const view: writable access would give a shared target
  // its own copy of the parameters before anything is known to change.
  const SmbParamCollection& current = target;
  for (std::int32_t i = 0; i < source.Count(); ++i) {
    std::int32_t same_name = -1;
    for (std::int32_t j = 0; j < current.Count() && same_name < 0; ++j) {
      if (std::strcmp(current[j].name, source[i].name) == 0) same_name = j;
    }
    if (same_name < 0) {
      target.Add(source[i]);
    } else {
      std::memcpy(target[same_name].value, source[i].value, SmbParams::kValueSize);
      overwritten = true;
    }
  }
  // A new value can put a parameter out of order among others of the same
  // name; the inclusion test relies on the order.
  if (overwritten && target.Sorted()) target.Sort();
}

}  // namespace mq
