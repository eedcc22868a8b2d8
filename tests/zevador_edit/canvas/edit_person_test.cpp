// What a placed person can be: the fields of each kind, read as the play page reads them, and
// edits that keep every other key and undo key for key.
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/canvas/person_fields.h"

#include "edit_maps.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
struct OfferRow {
  const char* kind;
  bool numbers, behaviour, item, dialogue;
};

class Offer : public testing::TestWithParam<OfferRow> {};

// Each flag is compared on its own, so a failure names the group of fields that is wrong.
TEST_P(Offer, FollowsWhatThePlayPageReadsOfTheKind) {
  const person::Offer o = person::offer_for(GetParam().kind);
  EXPECT_EQ(o.numbers, GetParam().numbers);
  EXPECT_EQ(o.behaviour, GetParam().behaviour);
  EXPECT_EQ(o.item, GetParam().item);
  EXPECT_EQ(o.dialogue, GetParam().dialogue);
}

// The empty kind is offered the same as an npc, while an unknown one such as "statue" is offered
// nothing. The test name falls back to "none" because gtest does not accept an empty one.
INSTANTIATE_TEST_SUITE_P(Kinds, Offer,
                         testing::Values(OfferRow{"player", true, false, false, false},
                                         OfferRow{"enemy", true, true, false, false},
                                         OfferRow{"item", false, false, true, false},
                                         OfferRow{"npc", false, false, false, true},
                                         OfferRow{"", false, false, false, true},  // a missing kind is a person
                                         OfferRow{"statue", false, false, false, false}),
                         [](const auto& info) { return std::string(*info.param.kind ? info.param.kind : "none"); });

struct ReadRow {
  const char* name;
  Json value;  // the "hp" of the entity; null leaves it out
  int hp;
};

class ReadHp : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadHp, AsThePlayPageReadsIt) {
  Json e = {{"kind", "enemy"}};
  // A null value leaves the key out altogether, so the "missing" row tests an absent hp and not a
  // null one.
  if (!GetParam().value.is_null()) e["hp"] = GetParam().value;
  EXPECT_EQ(person::read(e, person::HP), GetParam().hp);
}

// Numbers are cut to whole ones and held within 1 to 99, so 1e9 gives 99 and -4 gives 1. What
// cannot be read as a number, the text "NaN" or a list, gives the default 10 instead of a bound.
INSTANTIATE_TEST_SUITE_P(Values, ReadHp,
                         testing::Values(ReadRow{"missing", nullptr, 10}, ReadRow{"whole", 7, 7},
                                         ReadRow{"fraction_cut", 7.9, 7}, ReadRow{"text", "12", 12},
                                         ReadRow{"above", 1e9, 99}, ReadRow{"below", -4, 1}, ReadRow{"nan", "NaN", 10},
                                         ReadRow{"list", Json::array({3}), 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PersonChoices, UnknownValuesReadAsTheDefaultAndTheEffectFollowsTheItem) {
  EXPECT_EQ(person::read(Json{{"behaviour", "dance"}}, person::behaviour()), "still");
  EXPECT_EQ(person::read(Json{{"behaviour", "chase"}}, person::behaviour()), "chase");
  // Without an effect of its own an item takes the one that goes with its itemKind; a stored valid
  // effect wins over that, as with the heart below.
  EXPECT_EQ(person::read(Json{{"itemKind", "potion"}}, person::effect()), "heal");
  EXPECT_EQ(person::read(Json{{"itemKind", "gem"}}, person::effect()), "coin");
  EXPECT_EQ(person::read(Json{{"itemKind", "heart"}, {"effect", "coin"}}, person::effect()), "coin");
  Json e = {{"behaviour", "still"}};
  // A value outside the list is refused, not replaced by the default.
  EXPECT_FALSE(person::set_choice(e, person::behaviour(), "fly"));
  EXPECT_TRUE(person::set_choice(e, person::behaviour(), "patrol"));
  EXPECT_FALSE(person::set_choice(e, person::behaviour(), "patrol"));  // the same again changes nothing
  EXPECT_EQ(e["behaviour"], "patrol");
}

TEST(PersonEdits, NamesAndNumbersKeepWithinTheirBounds) {
  Json e = {{"name", "Bo"}, {"mood", "calm"}};
  EXPECT_TRUE(person::set_name(e, QString(50, QLatin1Char('x'))));
  // size() counts bytes, which equals characters here only because the name is plain ASCII.
  EXPECT_EQ(e["name"].get<std::string>().size(), 40u);
  EXPECT_TRUE(person::set_name(e, QStringLiteral("Åsa 🙂")));
  EXPECT_EQ(e["name"], "Åsa 🙂");
  // Numbers out of range are clamped and not refused: 40 is stored as 12, and -3 below as 0.
  EXPECT_TRUE(person::set_number(e, person::SPEED, 40));
  EXPECT_EQ(e["speed"], 12);
  EXPECT_TRUE(person::set_number(e, person::DAMAGE, -3));
  EXPECT_EQ(e["damage"], 0);
  // The stored damage is already 0, so nothing changes and the result is false.
  EXPECT_FALSE(person::set_number(e, person::DAMAGE, 0));
  EXPECT_EQ(e["mood"], "calm");
}

TEST(PersonEdits, LinesAreAddedEditedRemovedAndReordered) {
  Json e = {{"kind", "npc"}, {"dialogue", {"Hello!", 7}}};
  // The new line is empty and goes to the end, giving "Hello!", 7, "". The next two calls fill it
  // and move it up one place past the 7.
  EXPECT_TRUE(person::add_line(e));
  EXPECT_TRUE(person::set_line(e, 2, QStringLiteral("Bye.")));
  EXPECT_TRUE(person::move_line(e, 2, -1));
  EXPECT_EQ(e["dialogue"], (Json{"Hello!", "Bye.", 7}));  // a line the editor did not write stays as it is
  // Moving the first line up or the last line down is refused; the list does not wrap round.
  EXPECT_FALSE(person::move_line(e, 0, -1));
  EXPECT_FALSE(person::move_line(e, 2, 1));
  // This replaces the 7 with text, cut from 250 to 200 characters.
  EXPECT_TRUE(person::set_line(e, 2, QString(250, QLatin1Char('a'))));
  EXPECT_EQ(e["dialogue"][2].get<std::string>().size(), 200u);
  EXPECT_TRUE(person::remove_line(e, 0));
  // Indexes past the end are refused and do not make the list longer.
  EXPECT_FALSE(person::remove_line(e, 5));
  EXPECT_FALSE(person::set_line(e, 9, QStringLiteral("x")));
  EXPECT_EQ(e["dialogue"].size(), 2u);
  Json none = {{"kind", "npc"}, {"dialogue", "broken"}};
  EXPECT_TRUE(person::add_line(none));  // a dialogue that is no list becomes one
  EXPECT_EQ(none["dialogue"], Json::array({""}));
  // Fifty lines is the most a dialogue takes, so one more is refused.
  Json full = {{"dialogue", std::vector<std::string>(50, "a")}};
  EXPECT_FALSE(person::add_line(full));
}

TEST(PersonEdits, ChangeEntityIsOneEditThatUndoesKeyForKey) {
  Json map = level(), sel;
  const Json start = map;
  MapChange rec;
  // n1 has no name to begin with, so undo must take the whole key away again, not just restore a
  // value.
  EXPECT_TRUE(edits::change_entity({map, sel, &rec}, "n1", [](Json& e) { return person::set_name(e, QStringLiteral("Mo")); }));
  EXPECT_EQ(map["entities"][0]["name"], "Mo");
  EXPECT_EQ(map["entities"][0]["mood"], (Json{{"calm", true}}));
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());
  MapChange none;
  // An edit that reports no change must leave the record empty, or the history would gain a step
  // that does nothing.
  EXPECT_FALSE(edits::change_entity({map, sel, &none}, "n1", [](Json&) { return false; }));
  // add_line would report a change if it ran, so the false here comes from the id that is not in
  // the level.
  EXPECT_FALSE(edits::change_entity({map, sel, &none}, "gone", [](Json& e) { return person::add_line(e); }));
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(map.dump(), start.dump());
}
}  // namespace
