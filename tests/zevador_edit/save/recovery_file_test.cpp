#include "zevador_edit/save/recovery_file.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

using namespace recovery;

namespace {
const QString ACCOUNT = QStringLiteral("maker@example.com");
const QString GAME = QStringLiteral("g1");
constexpr qint64 WRITTEN = 1718000000000;

Json body_with(const char* text) { return Json::parse(text); }
}  // namespace

TEST(RecoveryFileName, NeverCarriesTheIdsIntoThePath) {
  const std::vector<std::pair<QString, QString>> keys = {
      {ACCOUNT, "g1"},        {ACCOUNT, "../x"},     {ACCOUNT, "a/b"},   {ACCOUNT, ".."},
      {ACCOUNT, "/etc/passwd"}, {ACCOUNT, "C:\\x"},  {"../../a", "g1"},  {"", ""},
      {"a\nb", "c"},          {"a", "b\nc"},         {"other@example.com", "g1"}};
  const QRegularExpression shape(QStringLiteral("^[0-9a-f]{64}\\.json$"));
  std::set<QString> names;
  for (const auto& [account, id] : keys) {
    const QString name = file_name(account, id);
    EXPECT_TRUE(shape.match(name).hasMatch()) << name.toStdString();
    names.insert(name);
  }
  EXPECT_EQ(names.size(), keys.size()) << "every account and game has a file of its own";
  EXPECT_EQ(file_name(ACCOUNT, GAME), file_name(ACCOUNT, GAME));
}

TEST(RecoveryFile, RoundTripKeepsUnknownKeysAndTheWriteTime) {
  const char* bodies[] = {
      R"({"name":"Lanterns","def":{"title":"Lanterns","maps":[],"x-future":{"deep":[1,2]}},"studio":{"notes":[],"mine":true},"template":"iso"})",
      R"({"name":"My game","def":{},"studio":{}})",
      R"({"name":"Ünïcode ✓","def":{"title":"Ünïcode ✓"},"studio":{"cast":[{"id":"c1","extra":null}]},"template":"top"})"};
  for (const char* text : bodies) {
    const Json body = body_with(text);
    const auto rec = decode(encode(ACCOUNT, GAME, body, WRITTEN), ACCOUNT, GAME);
    ASSERT_TRUE(rec) << text;
    EXPECT_EQ(rec->body, body) << text;
    EXPECT_EQ(rec->written.toMSecsSinceEpoch(), WRITTEN);
  }
}

TEST(RecoveryFile, OnlyTheSaveBodysKeysReachTheFile) {
  const Json body = body_with(
      R"({"name":"N","def":{"title":"N"},"studio":{},"template":"iso",
          "token":"tok-SECRET-1","Authorization":"Bearer tok-SECRET-2","refreshToken":"tok-SECRET-3"})");
  const QByteArray text = encode(ACCOUNT, GAME, body, WRITTEN);
  for (const char* word : {"tok-SECRET", "Authorization", "token", "Bearer"})
    EXPECT_FALSE(text.contains(word)) << word;
  const auto rec = decode(text, ACCOUNT, GAME);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->body, body_with(R"({"name":"N","def":{"title":"N"},"studio":{},"template":"iso"})"));
}

TEST(RecoveryFile, AnythingButOurOwnFileIsIgnored) {
  const QByteArray good = encode(ACCOUNT, GAME, body_with(R"({"name":"N","def":{},"studio":{}})"), WRITTEN);
  ASSERT_TRUE(decode(good, ACCOUNT, GAME));
  struct Case {
    const char* what;
    QByteArray bytes;
    QString account = ACCOUNT;
    QString game = GAME;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not JSON", "{not json"},
      {"cut short", good.left(good.size() / 2)},
      {"a list", "[1,2]"},
      {"another format", R"({"format":2,"account":"maker@example.com","game":"g1","writtenAt":1,"body":{"def":{},"studio":{}}})"},
      {"format as text", R"({"format":"1","account":"maker@example.com","game":"g1","writtenAt":1,"body":{"def":{},"studio":{}}})"},
      {"no write time", R"({"format":1,"account":"maker@example.com","game":"g1","body":{"def":{},"studio":{}}})"},
      {"def not an object", R"({"format":1,"account":"maker@example.com","game":"g1","writtenAt":1,"body":{"def":[],"studio":{}}})"},
      {"no studio", R"({"format":1,"account":"maker@example.com","game":"g1","writtenAt":1,"body":{"def":{}}})"},
      {"no body", R"({"format":1,"account":"maker@example.com","game":"g1","writtenAt":1})"},
      {"another account", good, QStringLiteral("other@example.com")},
      {"another game", good, ACCOUNT, QStringLiteral("g2")},
      {"account missing", R"({"format":1,"game":"g1","writtenAt":1,"body":{"def":{},"studio":{}}})", QString()},
  };
  for (const Case& c : cases) EXPECT_FALSE(decode(c.bytes, c.account, c.game)) << c.what;
}

TEST(RecoveryFile, RecoveredWorkReplacesThePayloadsDefinitionAndStudio) {
  const Json payload = body_with(
      R"({"def":{"title":"Old"},"studio":{"notes":[]},"palette":{"tileW":64},"placeables":[{"refId":"p"}],"template":"iso","name":"Old"})");
  Recovered rec;
  rec.body = body_with(R"({"name":"New","def":{"title":"New","maps":[{"id":"m"}]},"studio":{"cast":[]},"template":"top"})");
  const Json out = apply_recovered(payload, rec);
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
  for (const Case& c : cases) EXPECT_EQ(recovered_status(c.written.toUTC(), now).toStdString(), c.want);
}
