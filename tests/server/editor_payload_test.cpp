// The editor payload's text: the stored parts are passed on as they are, and read as before.
#include "server/house_kit.h"
#include "server/editor_payload.h"

#include <gtest/gtest.h>

namespace {
// The payload as it was built from parsed parts, written once at the end.
Json reference_payload(const Game& g, const std::vector<OwnedAsset>& owned) {
  const Json& kit = house_kit();
  // Studio is parsed once and used twice, as a part of the payload and as input to placeables_of.
  Json studio = jr::parse_object(g.studio);
  Json palette = jr::parse_object(g.palette);
  return {{"name", g.name},
          {"template", g.template_id},
          {"def", jr::parse_object(g.def)},
          {"studio", studio},
          {"palette", palette.empty() ? jr::object(kit, "palette") : palette},
          {"placeables", placeables_of(owned, studio)},
          {"levelPresets", jr::list(kit, "levelPresets")},
          {"startScreenPresets", jr::list(kit, "startScreenPresets")},
          {"published", g.published},
          {"updatedAt", g.updated_at},
          {"revision", g.revision}};
}

// The three parts are raw text as stored and need not be valid JSON; what becomes the name of the
// test.
struct StoredParts {
  const char* what;
  std::string def, studio, palette;
};

class EditorPayloadText : public ::testing::TestWithParam<StoredParts> {};

TEST_P(EditorPayloadText, IsTheTextOfTheParsedPayload) {
  const StoredParts& c = GetParam();
  // The name has quotes and a non-ASCII letter to test its escaping, and the time is too large for
  // 32 bits.
  Game g{"0123", "Fog \"Harbour\" é", "iso", c.def, c.studio, c.palette, true, 1700000000123, 7};
  const std::vector<OwnedAsset> owned = {{"a1", "Mia", "a girl", false}, {"a2", "Fox", "red", true}};
  const std::string text = editor_payload_text(g, owned);
  // The texts are compared byte for byte, so the order of keys, the spelling of numbers and the
  // escapes must agree too.
  EXPECT_EQ(text, jr::dump(reference_payload(g, owned)));
}

// Written by jr::dump, so parsing and dumping it again gives the same text; only then can a part
// passed on unread equal the reference. It mixes escapes, a fraction, a huge number and a null.
const std::string kDef = jr::dump(Json{{"title", "T\u00e9 \n\"x\""}, {"w", 2.5}, {"big", 1e300}, {"maps", {{{"w", 1}, {"ground", {"grass", nullptr}}}}}});
const std::string kStudio = jr::dump(Json{{"cast", {{{"id", "c1"}, {"sprite", "img:a1"}}}}, {"notes", Json::array()}});
const std::string kPalette = jr::dump(Json{{"ground", {{"grass", {{"svg", "<svg/>"}}}}}});
// A large def and a broken one of the same length: no shortcut may take one for the other.
const std::string kBigDef = jr::dump(Json{{"title", std::string(9000, 'a')}});
// Both texts are 9012 characters long and differ only in the last one.
const std::string kBigBrokenDef = "{\"title\":\"" + std::string(9000, 'a') + "\"]";

// The large def runs twice and is followed by its broken twin, so a result remembered by length
// alone would show. Crossed brackets open and close equally often, which counting them would miss,
// and the bracket inside a text must not be counted at all.
INSTANTIATE_TEST_SUITE_P(Table, EditorPayloadText, ::testing::Values(
    StoredParts{"as written", kDef, kStudio, kPalette},
    StoredParts{"large def", kBigDef, kStudio, kPalette},
    StoredParts{"large def again", kBigDef, kStudio, kPalette},
    StoredParts{"large def of the same length broken", kBigBrokenDef, kStudio, kPalette},
    StoredParts{"empty palette", kDef, kStudio, "{}"},
    StoredParts{"broken palette", kDef, kStudio, "{\"ground\":"},
    StoredParts{"broken def", "{\"title\":\"x\"", kStudio, kPalette},
    StoredParts{"def that closes twice", "{\"a\":1}}", kStudio, kPalette},
    StoredParts{"def with crossed brackets", "{\"a\":[1}]", kStudio, kPalette},
    StoredParts{"def with a raw line break in a text", "{\"a\":\"x\ny\"}", kStudio, kPalette},
    StoredParts{"palette with a bracket in a text", kDef, kStudio, "{\"a\":\"}\\\"{\"}"},
    StoredParts{"def not an object", "[1,2]", "", ""},
    StoredParts{"nothing stored", "", "", ""}),
    [](const auto& info) {
      std::string n = info.param.what;
      // gtest does not allow spaces in a test name. Names must also be unique, so no two rows may
      // share their what.
      for (char& ch : n) if (ch == ' ') ch = '_';
      return n;
    });
}  // namespace
