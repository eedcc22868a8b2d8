// The figures behind the choice of JSON reader (docs/performance.md): our reader, the library's
// own builder, Boost.JSON into its own values, and Boost.JSON's parser feeding our tree, on the
// large game and the hostile texts. Built on demand only (`bench_json_choice` target).
#include "common/key_index.h"
#include "json_inputs.h"

#include <benchmark/benchmark.h>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/src.hpp>

#include <optional>
#include <vector>

namespace {
namespace bj = boost::json;

// Boost.JSON's events building the same tree as ours: containers made at their size, a repeated
// key keeping its first place and its last value, whole numbers typed as the library types them.
class TreeHandler {
 public:
  // The parser checks sizes against these four limits; the largest size_t value turns them off, so
  // the depth set by the caller is the one limit this class leaves in force.
  static constexpr std::size_t max_object_size = std::size_t(-1);
  static constexpr std::size_t max_array_size = std::size_t(-1);
  static constexpr std::size_t max_key_size = std::size_t(-1);
  static constexpr std::size_t max_string_size = std::size_t(-1);

  Json result;

  bool on_document_begin(bj::error_code&) { return true; }
  bool on_document_end(bj::error_code&) {
    // By now every container has folded its members into itself, so the stack holds just the root
    // value.
    result = std::move(values_.back());
    return true;
  }
  bool on_array_begin(bj::error_code&) { return true; }
  // The last n values on the stack are this list's members in text order, an inner list counting
  // as one. With x, 1, 2 on the stack and n = 2, the 1 and 2 move into a new list and the stack
  // becomes x, [1, 2].
  bool on_array_end(std::size_t n, bj::error_code&) {
    Json a(Json::value_t::array);
    auto& v = a.get_ref<Json::array_t&>();
    v.reserve(n);
    for (auto it = values_.end() - ptrdiff_t(n); it != values_.end(); ++it) v.push_back(std::move(*it));
    values_.resize(values_.size() - n);
    values_.push_back(std::move(a));
    return true;
  }
  bool on_object_begin(bj::error_code&) {
    // Keys of nested objects share one vector, so each object notes where its own begin. In
    // {"a":{"b":1},"c":2} the inner object notes 1 and cuts the keys back to "a" at its end; the
    // outer one noted 0 and finds "a" and "c".
    opened_.push_back(keys_.size());
    return true;
  }
  bool on_object_end(std::size_t n, bj::error_code&) {
    const size_t base = opened_.back();
    opened_.pop_back();
    Json o(Json::value_t::object);
    auto& o_map = o.get_ref<Json::object_t&>();
    o_map.reserve(n);
    // Appending through the vector base passes by the ordered map's own insert and its key search;
    // repeated keys are therefore looked for here.
    auto& m = static_cast<std::vector<Json::object_t::value_type>&>(o_map);
    std::optional<KeyIndex> index;
    // Up to 16 keys are compared one by one, at most 120 comparisons in all; a larger object gets
    // an index, so that its cost doesn't grow with the square of its keys.
    if (n > 16) index.emplace();
    auto* vals = &values_[values_.size() - n];
    for (size_t i = 0; i < n; ++i) {
      std::string& k = keys_[base + i];
      std::optional<uint32_t> earlier;
      if (index) {
        // The lambda reads keys from m, not from keys_, because a key already placed has been
        // moved out of keys_. m.size() is the place this key takes if it is new.
        earlier = index->find_or_add(k, uint32_t(m.size()), [&](uint32_t p) -> std::string_view { return m[p].first; });
      } else {
        for (size_t j = 0; j < m.size() && !earlier; ++j)
          if (m[j].first == k) earlier = uint32_t(j);
      }
      // For {"a":1,"b":2,"a":3} the third key finds place 0 and overwrites the 1, which gives
      // {"a":3,"b":2}.
      if (earlier) m[*earlier].second = std::move(vals[i]);
      else m.emplace_back(std::move(k), std::move(vals[i]));
    }
    // The stacks shrink only after the loop, since vals points into values_ and the keys are read
    // from keys_ until then.
    keys_.resize(base);
    values_.resize(values_.size() - n);
    values_.push_back(std::move(o));
    return true;
  }
  bool on_string_part(bj::string_view s, std::size_t, bj::error_code&) {
    part_.append(s.data(), s.size());
    return true;
  }
  bool on_string(bj::string_view s, std::size_t, bj::error_code&) {
    part_.append(s.data(), s.size());
    values_.emplace_back(std::move(part_));
    // A moved-from string has no promised content, so it is emptied before the next string or key
    // gathers its pieces here.
    part_.clear();
    return true;
  }
  bool on_key_part(bj::string_view s, std::size_t, bj::error_code&) {
    part_.append(s.data(), s.size());
    return true;
  }
  bool on_key(bj::string_view s, std::size_t, bj::error_code&) {
    part_.append(s.data(), s.size());
    keys_.push_back(std::move(part_));
    part_.clear();
    return true;
  }
  bool on_number_part(bj::string_view, bj::error_code&) { return true; }
  bool on_int64(int64_t v, bj::string_view text, bj::error_code&) {
    // Integers that fit int64 arrive here whatever their sign. The library types 5 as unsigned and
    // -5 as signed; -0 needs the look at the text, as its value no longer shows the sign.
    if (v >= 0 && text.front() != '-') values_.emplace_back(uint64_t(v));
    else values_.emplace_back(v);
    return true;
  }
  bool on_uint64(uint64_t v, bj::string_view, bj::error_code&) {
    values_.emplace_back(v);
    return true;
  }
  bool on_double(double v, bj::string_view, bj::error_code&) {
    values_.emplace_back(v);
    return true;
  }
  bool on_bool(bool v, bj::error_code&) {
    values_.emplace_back(v);
    return true;
  }
  bool on_null(bj::error_code&) {
    values_.emplace_back(nullptr);
    return true;
  }
  // Comments are off in the default parse options, so a text with one fails as a syntax error
  // before these are asked.
  bool on_comment_part(bj::string_view, bj::error_code&) { return false; }
  bool on_comment(bj::string_view, bj::error_code&) { return false; }

 private:
  // Finished values whose container is still open; a container takes its members off the end and
  // puts itself there.
  std::vector<Json> values_;
  std::vector<std::string> keys_;
  std::vector<size_t> opened_;
  std::string part_;
};

Json boost_into_tree(const std::string& text) {
  bj::parse_options opt;
  // Boost.JSON's own default of 32 levels would refuse the deep lists, so both Boost readers take
  // our reader's limit.
  opt.max_depth = jr::kMaxDepth;
  bj::basic_parser<TreeHandler> p(opt);
  bj::error_code ec;
  // The false says that no more text follows, so a text that breaks off is an error instead of a
  // wait for the rest.
  p.write_some(false, text.data(), text.size(), ec);
  if (ec) return Json(Json::value_t::discarded);
  // Without the move the whole tree would be copied, and the copy timed.
  return std::move(p.handler().result);
}

// The optional lets the tree be destroyed while the clock is stopped, so only the parse counts.
template <class Parse>
void run(benchmark::State& state, const std::string& text, Parse parse) {
  for (auto _ : state) {
    auto tree = std::make_optional(parse(text));
    benchmark::DoNotOptimize(*tree);
    state.PauseTiming();
    tree.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

Json ours(const std::string& t) { return jr::parse(t); }
// No callback and no exceptions: a bad text gives a discarded value, as boost_into_tree does.
Json library(const std::string& t) { return Json::parse(t, nullptr, false); }
bj::value boost_value(const std::string& t) {
  bj::parse_options opt;
  opt.max_depth = jr::kMaxDepth;
  bj::error_code ec;
  return bj::parse(t, ec, {}, opt);
}

const std::string& text_of(int which) {
  switch (which) {
    case 0: return game_text();
    case 1: return many_keys_text();
    case 2: return std_hash_collisions_text();
    default: return deep_lists_text();
  }
}
// The same four texts for each reader it is applied to, so rows of equal number compare.
void args(benchmark::internal::Benchmark* b) {
  b->ArgNames({"text"})->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
}
}  // namespace

// Texts: 0 the 1 MB game, 1 900,000 keys, 2 keys of one std::hash value, 3 lists 255 deep.
static void BM_Ours(benchmark::State& s) { run(s, text_of(int(s.range(0))), ours); }
BENCHMARK(BM_Ours)->Apply(args);
static void BM_BoostValue(benchmark::State& s) { run(s, text_of(int(s.range(0))), boost_value); }
BENCHMARK(BM_BoostValue)->Apply(args);
static void BM_BoostIntoTree(benchmark::State& s) { run(s, text_of(int(s.range(0))), boost_into_tree); }
BENCHMARK(BM_BoostIntoTree)->Apply(args);
// The library's builder searches every earlier key of an ordered object on each insert: only the game.
static void BM_LibraryBuilder(benchmark::State& s) { run(s, game_text(), library); }
BENCHMARK(BM_LibraryBuilder)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
