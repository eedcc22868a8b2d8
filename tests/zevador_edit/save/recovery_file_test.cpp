/*
 * Checks how unsaved work is turned into the bytes of a recovery file and back, without touching
 * the disk. A key of site, account and game picks the file name and is also written into the
 * content, so decoding needs the same key again and refuses a file that belongs elsewhere. Decoded
 * work is then laid over the payload the service sent, and a status line tells the user when it
 * was written. Files of the earlier format go through a name and a decoder of their own.
 */
#include "zevador_edit/save/recovery_file.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

using namespace recovery;

namespace {
const QString ACCOUNT = QStringLiteral("maker@example.com");
const QString GAME = QStringLiteral("g1");
const QString SITE = QStringLiteral("http://127.0.0.1:8787");
// Defined after the three strings it is built from, since objects in one file are initialised in
// the order they stand.
const Key KEY{SITE, ACCOUNT, GAME};
// Milliseconds since the epoch, too large for 32 bits, so a write time narrowed on its way would
// show in the round trip.
constexpr qint64 WRITTEN = 1718000000000;

Json body_with(const char* text) { return Json::parse(text); }
}  // namespace

TEST(RecoveryFileName, NeverCarriesTheIdsIntoThePath) {
  // Some keys differ only in where a line break falls: "a\nb" with "c" and "a" with "b\nc" would
  // give the same text if the parts were simply joined by line breaks.
  const std::vector<Key> keys = {
      {SITE, ACCOUNT, "g1"},        {SITE, ACCOUNT, "../x"},   {SITE, ACCOUNT, "a/b"},  {SITE, ACCOUNT, ".."},
      {SITE, ACCOUNT, "/etc/passwd"}, {SITE, ACCOUNT, "C:\\x"}, {SITE, "../../a", "g1"}, {"", "", ""},
      {SITE, "a\nb", "c"},          {SITE, "a", "b\nc"},       {SITE, "other@example.com", "g1"},
      {"https://zodaro.example", ACCOUNT, "g1"}, {"https://zodaro.example\n", ACCOUNT, "g1"}};
  // Only lowercase hex digits and the fixed ending fit, which leaves no room for a slash, a
  // backslash or "..".
  const QRegularExpression shape(QStringLiteral("^[0-9a-f]{64}\\.json$"));
  std::set<QString> names;
  for (const Key& k : keys) {
    const QString name = file_name(k);
    EXPECT_TRUE(shape.match(name).hasMatch()) << name.toStdString();
    // A set drops repeats, so two keys sharing a name would leave it smaller than the list of
    // keys.
    names.insert(name);
  }
  EXPECT_EQ(names.size(), keys.size()) << "every site, account and game has a file of its own";
  EXPECT_EQ(file_name(KEY), file_name(KEY));
  EXPECT_NE(file_name(KEY), legacy_file_name(ACCOUNT, GAME)) << "the old name is not reused";
}

// One account typed in another case, one site written another way: one file. Another site: another.
TEST(RecoveryKey, FollowsTheSiteAndTheAccountNotHowTheyWereTyped) {
  const Key k = Key::of(SITE, ACCOUNT, GAME);
  // Scheme in capitals, a closing slash, blanks around the email and its capitals are all evened
  // out by Key::of; the game id is passed on unchanged.
  EXPECT_EQ(Key::of(QStringLiteral("HTTP://127.0.0.1:8787/"), QStringLiteral("  Maker@Example.COM "), GAME), k);
  EXPECT_EQ(k.account, ACCOUNT);
  // A different port or scheme alone already makes another site.
  EXPECT_NE(Key::of(QStringLiteral("http://127.0.0.1:8788"), ACCOUNT, GAME), k);
  EXPECT_NE(Key::of(QStringLiteral("https://127.0.0.1:8787"), ACCOUNT, GAME), k);
  EXPECT_NE(file_name(Key::of(QStringLiteral("https://other.example"), ACCOUNT, GAME)), file_name(k));
  EXPECT_NE(Key::of(SITE, ACCOUNT, QStringLiteral("G1")), k) << "game ids are the service's, case and all";
}

TEST(RecoveryFile, RoundTripKeepsUnknownKeysTheWriteTimeAndTheBase) {
  const char* bodies[] = {
      R"({"name":"Lanterns","def":{"title":"Lanterns","maps":[],"x-future":{"deep":[1,2]}},"studio":{"notes":[],"mine":true},"template":"iso"})",
      R"({"name":"My game","def":{},"studio":{}})",
      R"({"name":"Ünïcode ✓","def":{"title":"Ünïcode ✓"},"studio":{"cast":[{"id":"c1","extra":null}]},"template":"top"})"};
  // Each body goes through twice, without a base revision and with 7, as both are valid and must
  // come back as they went in.
  for (const char* text : bodies)
    for (const std::optional<int64_t> base : {std::optional<int64_t>(), std::optional<int64_t>(7)}) {
      const Json body = body_with(text);
      const auto rec = decode(encode(KEY, body, base, WRITTEN), KEY);
      ASSERT_TRUE(rec) << text;
      EXPECT_EQ(rec->body, body) << text;
      EXPECT_EQ(rec->written.toMSecsSinceEpoch(), WRITTEN);
      EXPECT_EQ(rec->base_revision, base);
      // encode also takes the body as already dumped text and must give a file that reads back the
      // same.
      EXPECT_EQ(decode(encode(KEY, jr::dump(body), base, WRITTEN), KEY)->body, body) << "the body as text";
    }
}

TEST(RecoveryFile, OnlyTheSaveBodysKeysReachTheFile) {
  const Json body = body_with(
      R"({"name":"N","def":{"title":"N"},"studio":{},"template":"iso",
          "token":"tok-SECRET-1","Authorization":"Bearer tok-SECRET-2","refreshToken":"tok-SECRET-3"})");
  const QByteArray text = encode(KEY, body, 3, WRITTEN);
  // Searched in the raw bytes, because decoding might drop extra keys and hide that they were
  // written. The search minds case: "token" does not match refreshToken, but that entry would
  // still show by its tok-SECRET value.
  for (const char* word : {"tok-SECRET", "Authorization", "token", "Bearer"})
    EXPECT_FALSE(text.contains(word)) << word;
  const auto rec = decode(text, KEY);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->body, body_with(R"({"name":"N","def":{"title":"N"},"studio":{},"template":"iso"})"));
}

TEST(RecoveryFile, AnythingButOurOwnWholeFileIsRefused) {
  const QByteArray good = encode(KEY, body_with(R"({"name":"N","def":{},"studio":{}})"), 4, WRITTEN);
  // The whole file has to pass first; otherwise the shortened copies and the foreign keys below
  // would be refused for some other reason.
  ASSERT_TRUE(decode(good, KEY));
  // Builds a file that is right except for the piece under test. The base argument brings its own
  // trailing comma, so an empty one leaves the field out and the text is still valid JSON.
  const auto with = [](const char* base, const char* rest = R"("body":{"def":{},"studio":{}})") {
    return QByteArray(R"({"format":2,"site":"http://127.0.0.1:8787","account":"maker@example.com","game":"g1","writtenAt":1,)") +
           base + rest + '}';
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    // Rows about damaged content keep this default; the last three pair the good bytes with a key
    // that differs in one part.
    Key key = KEY;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not JSON", "{not json"},
      {"cut short", good.left(good.size() / 2)},
      {"cut by one byte", good.left(good.size() - 1)},
      {"a list", "[1,2]"},
      {"the old format", R"({"format":1,"account":"maker@example.com","game":"g1","writtenAt":1,"body":{"def":{},"studio":{}}})"},
      {"a newer format", R"({"format":3,"site":"http://127.0.0.1:8787","account":"maker@example.com","game":"g1","writtenAt":1,"baseRevision":1,"body":{"def":{},"studio":{}}})"},
      {"format as text", R"({"format":"2","site":"http://127.0.0.1:8787","account":"maker@example.com","game":"g1","writtenAt":1,"baseRevision":1,"body":{"def":{},"studio":{}}})"},
      {"base as text", with(R"("baseRevision":"4",)")},
      {"base zero", with(R"("baseRevision":0,)")},
      {"base a fraction", with(R"("baseRevision":4.5,)")},
      {"base missing", with("")},
      {"def not an object", with(R"("baseRevision":4,)", R"("body":{"def":[],"studio":{}})")},
      {"no studio", with(R"("baseRevision":4,)", R"("body":{"def":{}})")},
      {"no body", with(R"("baseRevision":4,)", R"("x":1)")},
      {"another account", good, {SITE, QStringLiteral("other@example.com"), GAME}},
      {"another game", good, {SITE, ACCOUNT, QStringLiteral("g2")}},
      {"another site", good, {QStringLiteral("https://zodaro.example"), ACCOUNT, GAME}},
  };
  for (const Case& c : cases) EXPECT_FALSE(decode(c.bytes, c.key)) << c.what;
  // An explicit null is accepted where a missing field is refused. It also shows that the frame
  // built by the helper is sound, so the rows using it fail for their own piece.
  EXPECT_TRUE(decode(with(R"("baseRevision":null,)"), KEY)) << "a game from a service without revisions";
}

// Work kept by the earlier format: named after the email as typed, without site or base.
TEST(RecoveryFile, TheOldFormatIsStillReadForItsOwnAccountAndGame) {
  // Format 1 has neither site nor base revision, so only the account and the game can be compared.
  const QByteArray old = R"({"format":1,"account":"Maker@example.com","game":"g1","writtenAt":1718000000000,"body":{"name":"N","def":{"title":"Kept"},"studio":{}}})";
  const auto rec = decode_legacy(old, QStringLiteral("Maker@example.com"), GAME);
  ASSERT_TRUE(rec);
  EXPECT_EQ(jr::str(rec->body["def"], "title"), "Kept");
  EXPECT_FALSE(rec->base_revision) << "it never knew where it began";
  // Here the email is compared letter by letter, unlike in Key::of: "Maker" and "maker" do not
  // match.
  EXPECT_FALSE(decode_legacy(old, ACCOUNT, GAME)) << "another typing is another old file";
  EXPECT_FALSE(decode_legacy(old, QStringLiteral("Maker@example.com"), QStringLiteral("g2")));
  // Forty bytes end just before the quote that closes the email, so this is no longer JSON.
  EXPECT_FALSE(decode_legacy(old.left(40), QStringLiteral("Maker@example.com"), GAME));
}

TEST(RecoveryFile, RecoveredWorkReplacesThePayloadsDefinitionAndStudio) {
  const Json payload = body_with(
      R"({"def":{"title":"Old"},"studio":{"notes":[]},"palette":{"tileW":64},"placeables":[{"refId":"p"}],"template":"iso","name":"Old"})");
  // Only the body is filled in; the checks below look at nothing else of the recovered work.
  Recovered rec;
  rec.body = body_with(R"({"name":"New","def":{"title":"New","maps":[{"id":"m"}]},"studio":{"cast":[]},"template":"top"})");
  const Json out = apply_recovered(payload, rec);
  // Equal to the recovered part as a whole: it replaces the served one and is not merged into it.
  // Palette and placeables are not in the recovered body and stay as served.
  EXPECT_EQ(out["def"], rec.body["def"]);
  EXPECT_EQ(out["studio"], rec.body["studio"]);
  EXPECT_EQ(out["template"], "top");
  EXPECT_EQ(out["name"], "New");
  EXPECT_EQ(out["palette"], payload["palette"]);
  EXPECT_EQ(out["placeables"], payload["placeables"]);

  rec.body.erase("template");
  EXPECT_EQ(apply_recovered(payload, rec)["template"], "iso") << "without a recovered template the served one stays";
}

TEST(RecoveryFile, StatusNamesTheLocalTimeAndTheDayWhenNotToday) {
  // The present is passed in, so the expected texts do not depend on the day the test runs.
  const QDateTime now(QDate(2024, 3, 12), QTime(18, 0), Qt::LocalTime);
  struct Case {
    QDateTime written;
    const char* want;
  };
  const Case cases[] = {
      {QDateTime(QDate(2024, 3, 12), QTime(14, 5), Qt::LocalTime), "Recovered unsaved changes from 14:05. SAVE keeps them."},
      {QDateTime(QDate(2024, 3, 12), QTime(0, 7), Qt::LocalTime), "Recovered unsaved changes from 00:07. SAVE keeps them."},
      {QDateTime(QDate(2024, 3, 3), QTime(9, 30), Qt::LocalTime), "Recovered unsaved changes from 3 Mar 09:30. SAVE keeps them."},
  };
  // Handed over in UTC, so the time has to be turned back to local before the days are compared.
  // One hour ahead of UTC, 00:07 on 12 March is 23:07 on the 11th, and comparing UTC days would
  // wrongly add the date.
  for (const Case& c : cases) EXPECT_EQ(recovered_status(c.written.toUTC(), now).toStdString(), c.want);
}
