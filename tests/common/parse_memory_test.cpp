// A parse whose allocations fail at any point gives "out of memory", frees what it made, and
// leaves the program running. The global operator new of this program fails on demand.
#include "common/json_parse.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations_left{-1};  // -1: never fail
}  // namespace

void* operator new(std::size_t n) {
  if (allocations_left.load() == 0) throw std::bad_alloc();
  if (allocations_left.load() > 0) --allocations_left;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
TEST(ParseMemory, EveryFailedAllocationEndsTheParseCleanly) {
  // Small and large objects, escapes, nesting: every kind of allocation the parser makes.
  std::string text = R"({"a":[1,"two",{"b":null}],"e\u00e9":"x\ny","deep":[[[[]]]],"long":")" +
                     std::string(40, 'z') + "\",\"many\":{";
  for (int i = 0; i < 40; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
  text += "}}";
  const Json whole = jr::parse(text);
  ASSERT_TRUE(whole.is_object());
  int failures = 0;
  for (long k = 0;; ++k) {
    jr::ParseError why = jr::ParseError::none;
    allocations_left = k;
    Json j = jr::parse(text, &why);
    allocations_left = -1;
    if (why == jr::ParseError::none) {
      EXPECT_EQ(j, whole) << "after " << k << " allocations";
      break;
    }
    ++failures;
    EXPECT_EQ(why, jr::ParseError::out_of_memory) << "after " << k << " allocations";
    EXPECT_TRUE(j.is_discarded());
  }
  EXPECT_GT(failures, 30) << "the parse allocates at many points";
}
}  // namespace
