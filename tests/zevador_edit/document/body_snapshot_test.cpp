// The recovery writer's text, put together from snapshots of what changed, is the save body's own
// text after every kind of change, and a snapshot copies only the levels that changed.
#include "zevador_edit/document/body_snapshot.h"
#include "zevador_edit/document/save_body.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
Json level(const char* id, int w) {
  Json l = {{"w", w}, {"h", 1}, {"ground", Json::array()}, {"objects", Json::array()}};
  if (id) l["id"] = id;
  for (int i = 0; i < w; ++i) l["ground"].push_back("grass");
  return l;
}

Json payload() {
  return {{"def", {{"title", "Lanterns"}, {"x-keep", {{"a", 1}}}, {"maps", {level("a", 4), level("a", 5), level(nullptr, 6)}}}},
          {"studio", {{"notes", Json::array({"n"})}}},
          {"template", "iso"}};
}

size_t copied(const BodySnapshot& s) {
  size_t n = 0;
  for (const BodySnapshot::Level& l : s.levels) n += l.copy.has_value();
  return n;
}

struct Step {
  const char* name;
  std::function<void(Document&)> change;
  size_t levels_copied;  // by the snapshot after it
  bool rest_copied;
};

// Each step runs on the document as the steps before it left it.
const Step kSteps[] = {
    {"nothing", [](Document&) {}, 0, false},
    {"paint the second of two levels with one id",
     [](Document& d) {
       d.maps()[1]["ground"][2] = "sand";
       d.touch_level(d.maps()[1]);
     },
     1, false},
    {"paint the level without an id",
     [](Document& d) {
       d.maps()[2]["ground"][0] = "water";
       d.touch_level(d.maps()[2]);
     },
     1, false},
    {"retitle",
     [](Document& d) {
       d.def["title"] = "Lanterns \"2\"";
       d.touch_rest();
     },
     0, true},
    {"add a level", [](Document& d) { ASSERT_TRUE(d._append_map(level("b", 3))); }, 1, true},
    {"swap two levels",
     [](Document& d) {
       std::swap(d.maps()[0], d.maps()[1]);
       d.touch_rest();
     },
     0, true},
    {"studio note",
     [](Document& d) {
       d.studio["notes"].push_back("m");
       d.touch_rest();
     },
     0, true},
    {"everything", [](Document& d) { d.touch(); }, 4, true},
    {"the template dropped",
     [](Document& d) {
       d.def.erase("template");
       d.template_.clear();
       d.touch_rest();
     },
     0, true},
};

TEST(BodySnapshot, TheWritersTextIsTheSaveBodyAfterEveryChange) {
  Document doc;
  doc.setup("g", payload());
  BodySnapshotter snaps;
  BodyTexts texts;
  BodySnapshot first = snaps.take(doc);
  EXPECT_EQ(copied(first), 3u) << "the first snapshot copies every level";
  ASSERT_EQ(texts.text(std::move(first)), save_body_text(doc));
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.name);
    step.change(doc);
    BodySnapshot s = snaps.take(doc);
    EXPECT_EQ(copied(s), step.levels_copied);
    EXPECT_EQ(s.def_rest.has_value(), step.rest_copied);
    EXPECT_EQ(texts.text(std::move(s)), save_body_text(doc));
  }
}

// Primed a level per call, with a level painted between calls: the first write then copies only
// what changed after its level was primed, and its text is still the save body's.
TEST(BodySnapshot, PrimingLetsTheFirstWriteCopyOnlyWhatChangedSince) {
  Document doc;
  doc.setup("g", payload());
  BodySnapshotter snaps;
  BodyTexts texts;
  bool done = false;
  int calls = 0;
  while (!done) {
    BodySnapshot s = snaps.prime(doc, std::chrono::microseconds(0), done);
    EXPECT_EQ(copied(s), 1u) << "one level a call when the budget is gone";
    texts.learn(std::move(s));
    if (++calls == 1) {
      doc.maps()[0]["ground"][1] = "sand";  // primed already: it is primed again
      doc.touch_level(doc.maps()[0]);
    }
    ASSERT_LE(calls, 4);
  }
  EXPECT_EQ(calls, 4) << "three levels, the painted one twice";
  EXPECT_EQ(copied(snaps.prime(doc, std::chrono::microseconds(1000000), done)), 0u);
  EXPECT_TRUE(done);
  doc.maps()[2]["ground"][3] = "water";
  doc.touch_level(doc.maps()[2]);
  BodySnapshot first = snaps.take(doc);
  EXPECT_EQ(copied(first), 1u);
  EXPECT_EQ(texts.text(std::move(first)), save_body_text(doc));
}

TEST(BodySnapshot, ADefinitionWithoutLevelsIsWrittenWithout) {
  Document doc;
  doc.setup("g", payload());
  doc.def.erase("maps");
  doc.touch();
  BodySnapshotter snaps;
  BodyTexts texts;
  EXPECT_EQ(texts.text(snaps.take(doc)), save_body_text(doc));
}
}  // namespace
