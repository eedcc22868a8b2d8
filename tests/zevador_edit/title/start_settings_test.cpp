/*
 * Runs tables of JSON text through the functions that read and write a game's title-screen
 * settings. The first tests parse a record or a whole definition and compare what the readers make
 * of it: look, accent, texts and presets. The later ones build a Document, set doc.def directly,
 * call an apply_ function and check both the stored JSON and doc.dirty(). Each case makes its own
 * Document, so no case depends on another having run.
 */
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/document/presets.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace title;

namespace {
struct KindCase { const char* record; const char* kind; };
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. A failing case then prints its JSON instead of raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.record; }
class StartKind : public ::testing::TestWithParam<KindCase> {};
TEST_P(StartKind, FromTemplate) {
  EXPECT_EQ(_start_kind(Json::parse(GetParam().record)), QString::fromUtf8(GetParam().kind));
}
// A missing or null template, or a record that is not an object, gives papercraft. Some names map
// to another, as quest does to emberfall, and the match is case-sensitive: arcade becomes
// neoncircuit, but Arcade comes back unchanged. Unknown and empty names pass through as well, and
// the number 7 is read as text.
INSTANTIATE_TEST_SUITE_P(Table, StartKind, ::testing::Values(
    KindCase{R"({})", "papercraft"}, KindCase{R"({"template":"emberfall"})", "emberfall"},
    KindCase{R"({"template":"storybook"})", "papercraft"}, KindCase{R"({"template":"quest"})", "emberfall"},
    KindCase{R"({"template":"cozy"})", "driftwood"}, KindCase{R"({"template":"arcade"})", "neoncircuit"},
    KindCase{R"({"template":"midnight"})", "hollowmoon"}, KindCase{R"({"template":"classroom"})", "playbox"},
    KindCase{R"({"template":"Arcade"})", "Arcade"}, KindCase{R"({"template":"nope"})", "nope"},
    KindCase{R"({"template":""})", ""}, KindCase{R"({"template":7})", "7"},
    KindCase{R"({"template":null})", "papercraft"}, KindCase{R"([])", "papercraft"}));

struct AccentCase { const char* record; QColor want; };
void PrintTo(const AccentCase& c, std::ostream* os) { *os << c.record; }
class StartAccent : public ::testing::TestWithParam<AccentCase> {};
TEST_P(StartAccent, ParsedOrFallback) {
  const QColor got = _start_accent(Json::parse(GetParam().record));
  // rgba() compares 8 bits a channel, while QColor stores 16. The blue of kFallback, 0.52, is held
  // as 34078 and 0x85 as 34181, so QColor's own == would tell apart two colours that are equal
  // here.
  EXPECT_EQ(got.rgba(), GetParam().want.rgba()) << qPrintable(got.name(QColor::HexArgb));
}
const QColor kFallback = QColor::fromRgbF(0.0f, 1.0f, 0.52f);
// Only a # followed by exactly six hex digits is taken, in either case. The short form, colour
// names, a leading space and an added alpha pair all fall back, as do values that are not strings.
INSTANTIATE_TEST_SUITE_P(Table, StartAccent, ::testing::Values(
    AccentCase{R"({})", QColor(0x00, 0xff, 0x85)}, AccentCase{R"({"accent":"#e8a33c"})", QColor(0xe8, 0xa3, 0x3c)},
    AccentCase{R"({"accent":"#E8A33C"})", QColor(0xe8, 0xa3, 0x3c)}, AccentCase{R"({"accent":"#fff"})", kFallback},
    AccentCase{R"({"accent":"red"})", kFallback}, AccentCase{R"({"accent":"#gggggg"})", kFallback},
    AccentCase{R"({"accent":" #e8a33c"})", kFallback}, AccentCase{R"({"accent":"#e8a33c00"})", kFallback},
    AccentCase{R"({"accent":""})", kFallback}, AccentCase{R"({"accent":123456})", kFallback},
    AccentCase{R"({"accent":{"r":1}})", QColor(0x00, 0xff, 0x85)}));

// Swatches are matched by text, not by colour: _start_accent reads upper-case digits, yet here
// #B45A8B misses swatch 2, which #b45a8b marks. No match also gives 0, so a result of 0 alone does
// not prove that the accent is the first swatch.
TEST(StartAccentChoice, MarksTheMatchingSwatchElseTheFirst) {
  EXPECT_EQ(start_accent_choice(Json::object()), 0);
  EXPECT_EQ(start_accent_choice({{"accent", "#b45a8b"}}), 2);
  EXPECT_EQ(start_accent_choice({{"accent", "#a99cff"}}), 5);
  EXPECT_EQ(start_accent_choice({{"accent", "#e8a33c"}}), 0);
  EXPECT_EQ(start_accent_choice({{"accent", "#B45A8B"}}), 0);  // the texts must be equal
}

// Here def is the whole definition, not the titleScreen record, because title and intro lie beside
// titleScreen.
struct TextsCase { const char* def; const char* title; const char* eyebrow; const char* subtitle; const char* start; };
void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.def; }
class PreviewTexts : public ::testing::TestWithParam<TextsCase> {};
TEST_P(PreviewTexts, Defaults) {
  const Texts t = preview_texts(Json::parse(GetParam().def));
  EXPECT_EQ(t.title, QString::fromUtf8(GetParam().title));
  EXPECT_EQ(t.eyebrow, QString::fromUtf8(GetParam().eyebrow));
  EXPECT_EQ(t.subtitle, QString::fromUtf8(GetParam().subtitle));
  EXPECT_EQ(t.start_label, QString::fromUtf8(GetParam().start));
}
// A default replaces only a missing key: an empty title, eyebrow or start label stays empty. The
// subtitle differs, since an empty one gives way to intro just as a missing one does. A
// titleScreen that is not an object counts as having no keys.
INSTANTIATE_TEST_SUITE_P(Table, PreviewTexts, ::testing::Values(
    TextsCase{R"({})", "My game", "A new adventure", "", "Start"},
    TextsCase{R"({"title":"","titleScreen":{"eyebrow":"","startLabel":""}})", "", "", "", ""},
    TextsCase{R"({"title":"Lanterns","intro":"Find the lights before nightfall.","titleScreen":{"subtitle":""}})",
              "Lanterns", "A new adventure", "Find the lights before nightfall.", "Start"},
    TextsCase{R"({"intro":"Intro","titleScreen":{"subtitle":"Own line","eyebrow":"Up","startLabel":"Go"}})",
              "My game", "Up", "Own line", "Go"},
    TextsCase{R"({"intro":"Intro","titleScreen":{}})", "My game", "A new adventure", "Intro", "Start"},
    TextsCase{R"({"title":"X","titleScreen":"not a record"})", "X", "A new adventure", "", "Start"}));

TEST(StartPresets, BuiltInLooksUnlessThePayloadBringsSome) {
  // Addresses are compared because the function hands back a reference to one of two lists, not a
  // copy. An empty array and a null both select the built-in list.
  EXPECT_EQ(&start_preset_choices(Json::array()), &builtin_start_presets());
  EXPECT_EQ(&start_preset_choices(Json()), &builtin_start_presets());
  // The list needs a name of its own, as the returned reference points to it. The entry without an
  // id does not make the list unusable.
  const Json own = Json::parse(R"([{"id":"deepsea","name":"Sea"},{"name":"No id"}])");
  EXPECT_EQ(&start_preset_choices(own), &own);
  ASSERT_EQ(builtin_start_presets().size(), 10u);
  // Each built-in id must name a look that exists; the streamed id tells which entry failed.
  for (const Json& p : builtin_start_presets()) {
    EXPECT_TRUE(is_look(preset_id(p))) << jr::str(p, "id");
  }
}

struct PresetCase { const char* preset; const char* id; const char* name; const char* tip; };
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.preset; }
class PresetButton : public ::testing::TestWithParam<PresetCase> {};
TEST_P(PresetButton, TextAndTooltip) {
  const Json p = Json::parse(GetParam().preset);
  EXPECT_EQ(preset_id(p), GetParam().id);
  EXPECT_EQ(preset_name(p), GetParam().name);
  EXPECT_EQ(preset_tooltip(p), GetParam().tip);
}
// The name falls back to the id, and the id to storybook, so an empty preset shows storybook for
// both. The tooltip is the blurb, or a fixed text without one.
INSTANTIATE_TEST_SUITE_P(Table, PresetButton, ::testing::Values(
    PresetCase{R"({"id":"emberfall","name":"Emberfall"})", "emberfall", "Emberfall", "Ready to customise"},
    PresetCase{R"({"id":"x","blurb":"Dark and stormy"})", "x", "x", "Dark and stormy"},
    PresetCase{R"({})", "storybook", "storybook", "Ready to customise"},
    PresetCase{R"({"name":"Mine"})", "storybook", "Mine", "Ready to customise"}));

struct ApplyCase { const char* before; const char* preset; const char* after; };
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.preset; }
class ApplyPreset : public ::testing::TestWithParam<ApplyCase> {};
TEST_P(ApplyPreset, FieldsTakenOrKept) {
  Document doc;
  doc.def = Json::parse(GetParam().before);
  apply_start_preset(doc, Json::parse(GetParam().preset));
  // Comparing the whole definition also catches a key that was dropped or added by mistake, not
  // just wrong values.
  EXPECT_EQ(doc.def, Json::parse(GetParam().after));
  EXPECT_TRUE(doc.dirty());
}
// Keys the preset does not own, such as subtitle and align, survive. A preset lacking eyebrow or
// startLabel keeps the document's, but one lacking accent resets it: #45e3ff becomes #00ff85. The
// preset without an id ends as papercraft, which is what storybook maps to. With no titleScreen at
// all, one is created and filled with the default texts.
INSTANTIATE_TEST_SUITE_P(Table, ApplyPreset, ::testing::Values(
    ApplyCase{R"({"title":"T","intro":"I","titleScreen":{"template":"storybook","subtitle":"S","accent":"#45e3ff","align":"centre"}})",
              R"({"id":"emberfall","name":"Emberfall","eyebrow":"An epic of ash and gold","startLabel":"New game","accent":"#e8a33c"})",
              R"({"title":"T","intro":"I","titleScreen":{"template":"emberfall","subtitle":"S","accent":"#e8a33c","align":"centre","eyebrow":"An epic of ash and gold","startLabel":"New game"}})"},
    ApplyCase{R"({"titleScreen":{"eyebrow":"Kept","startLabel":"Go","accent":"#45e3ff"}})", R"({"name":"Bare"})",
              R"({"titleScreen":{"eyebrow":"Kept","startLabel":"Go","accent":"#00ff85","template":"papercraft"}})"},
    ApplyCase{R"({})", R"({"id":"neoncircuit"})",
              R"({"titleScreen":{"template":"neoncircuit","eyebrow":"A new adventure","startLabel":"Start","accent":"#00ff85"}})"}));

TEST(ApplyAccent, StoresTheSwatchAndIgnoresOutOfRange) {
  Document doc;
  doc.def = Json::parse(R"({"titleScreen":{"accent":"#e8a33c"}})");
  // The two rejected indexes come before the valid one, since dirty() could not show that they
  // changed nothing once a real edit had set it. Writing doc.def directly leaves it false.
  apply_start_accent(doc, 7);
  apply_start_accent(doc, -1);
  EXPECT_EQ(jr::str(doc._title_screen(), "accent"), "#e8a33c");
  EXPECT_FALSE(doc.dirty());
  apply_start_accent(doc, 3);
  EXPECT_EQ(jr::str(doc._title_screen(), "accent"), "#d9a441");
  EXPECT_TRUE(doc.dirty());
}

// An empty key means that the field is not stored in that place, and the test skips the lookup.
// Subtitle rows name both keys because the text is written to both.
struct FieldCase { StartField field; QString typed; const char* key_in_def; const char* key_in_screen; QString stored; };
void PrintTo(const FieldCase& c, std::ostream* os) { *os << int(c.field) << " " << c.typed.size() << " units"; }
class ApplyField : public ::testing::TestWithParam<FieldCase> {};
TEST_P(ApplyField, CutsToTheLimitInCharacters) {
  Document doc;
  doc.def = Json::parse(R"({"title":"Old","intro":"Old intro","titleScreen":{"subtitle":"Old sub"}})");
  const FieldCase& c = GetParam();
  apply_start_field(doc, c.field, c.typed);
  EXPECT_TRUE(doc.dirty());
  if (*c.key_in_def) {
    EXPECT_EQ(jr::text(doc.def, c.key_in_def), c.stored);
  }
  if (*c.key_in_screen) {
    EXPECT_EQ(jr::text(doc._title_screen(), c.key_in_screen), c.stored);
  }
  // The || binds tighter than the ?:, so the stored text is expected for Title and for any row
  // with a titleScreen key.
  EXPECT_EQ(start_field_text(doc.def, c.field), c.field == StartField::Title || *c.key_in_screen ? c.stored : QString());
}
const QString k70 = QString(70, u'a');
const QString kEmoji40 = QString::fromUtf8("\xF0\x9F\x8C\x8A").repeated(40);  // 40 characters, 80 UTF-16 units
// Limits count characters, not UTF-16 units: 40 emoji are cut to 32, which is 64 units, where a
// limit of 32 units would leave 16. Clearing the subtitle must clear intro too, or preview_texts
// would bring the old intro back as the subtitle.
INSTANTIATE_TEST_SUITE_P(Table, ApplyField, ::testing::Values(
    FieldCase{StartField::Title, k70, "title", "", QString(60, u'a')},
    FieldCase{StartField::Title, QString(), "title", "", QString()},
    FieldCase{StartField::Eyebrow, k70, "", "eyebrow", QString(60, u'a')},
    FieldCase{StartField::Subtitle, QString(200, u'b'), "intro", "subtitle", QString(180, u'b')},
    FieldCase{StartField::Subtitle, QString(), "intro", "subtitle", QString()},
    FieldCase{StartField::StartLabel, kEmoji40, "", "startLabel", QString::fromUtf8("\xF0\x9F\x8C\x8A").repeated(32)},
    FieldCase{StartField::StartLabel, QStringLiteral("Dive"), "", "startLabel", QStringLiteral("Dive")}));

// The edit fields show what is stored, so a missing title or eyebrow reads as empty although the
// preview draws a default for it. Only the start label shows its default.
TEST(StartFields, ShownWhenBuilt) {
  const Json def = Json::parse(R"({"titleScreen":{}})");
  EXPECT_EQ(start_field_text(def, StartField::Title), QString());
  EXPECT_EQ(start_field_text(def, StartField::Eyebrow), QString());
  EXPECT_EQ(start_field_text(def, StartField::Subtitle), QString());
  EXPECT_EQ(start_field_text(def, StartField::StartLabel), QStringLiteral("Start"));
  EXPECT_STREQ(START_FIELDS[2].label, "SUBTITLE");
  EXPECT_EQ(START_FIELDS[2].limit, 180);
}
}  // namespace
