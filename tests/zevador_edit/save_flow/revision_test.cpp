// The revision the editor opened a game at, as the payload names it: a save carries it and lands
// only on it; a revision that is missing or no whole number leaves the save unguarded, as with a
// service that keeps none.
#include "zevador_edit/save_flow/save_harness.h"
#include "common/request_limits.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QSysInfo>

namespace {

struct RevisionRow {
  const char* name;
  Json revision;  // what the payload says; a discarded value leaves the key out
  int status;     // the save's answer
};

class OpenedRevision : public SaveFlowTest, public ::testing::WithParamInterface<RevisionRow> {};

TEST_P(OpenedRevision, DecidesWhereTheSaveMayLand) {
  const RevisionRow row = GetParam();
  // Saved once from elsewhere: the stored revision is 2.
  ASSERT_EQ(put_def({{"title", "Elsewhere"}}), 200);
  Json payload = served(game);
  ASSERT_EQ(jr::whole(payload, "revision"), 2);
  if (row.revision.is_discarded())
    payload.erase("revision");
  else
    payload["revision"] = row.revision;
  auto l = signed_in(svc.site());
  l->_open_editor_data(game, payload);
  Editor& ed = *l->_editor;
  retitle(ed, QStringLiteral("Mine"));
  ASSERT_TRUE(save_now(ed));
  EXPECT_EQ(ed.model().last_save_status, row.status);
  const std::string stored = jr::str(served(game)["def"], "title");
  if (row.status == 200) {
    EXPECT_EQ(stored, "Mine");
    EXPECT_FALSE(ed.model().doc.dirty());
    EXPECT_EQ(ed.model().doc.base_revision, std::optional<int64_t>(3)) << "the next save starts from this one";
    EXPECT_EQ(ed.model().question, EditorModel::Question::none);
  } else {
    EXPECT_EQ(stored, "Elsewhere") << "nothing overwritten";
    EXPECT_TRUE(ed.model().doc.dirty());
    EXPECT_EQ(ed.model().question, EditorModel::Question::conflict);
    EXPECT_EQ(ed.model().conflict_revision, 2);
    EXPECT_EQ(status_text(ed), unsaved(QStringLiteral("This game was changed elsewhere since you opened it.")));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OpenedRevision, ::testing::Values(
    RevisionRow{"current", 2, 200}, RevisionRow{"stale", 1, 409}, RevisionRow{"fromTheFuture", 9, 409},
    RevisionRow{"missing", Json(Json::value_t::discarded), 200}, RevisionRow{"text", "1", 200},
    RevisionRow{"fraction", 1.5, 200}, RevisionRow{"zero", 0, 200}, RevisionRow{"negative", -1, 200},
    RevisionRow{"list", Json::array({1}), 200}, RevisionRow{"null", nullptr, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// Keep mine saves over the revision that refused it; a second conflict on the way asks again.
TEST_F(SaveFlowTest, KeepMineSavesOverTheNewerRevisionWhichStaysInTheHistory) {
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  ASSERT_EQ(put_def({{"title", "Theirs"}}), 200);
  retitle(*ed, QStringLiteral("Mine"));
  ASSERT_TRUE(save_now(*ed));
  ASSERT_EQ(ed->model().question, EditorModel::Question::conflict);
  QSignalSpy ended(&ed->model(), &EditorModel::save_ended);
  ASSERT_TRUE(click(ed->question_layer, QStringLiteral("KEEP MINE")));
  ASSERT_TRUE(ended.wait(10000));
  EXPECT_FALSE(ed->model().doc.dirty());
  EXPECT_EQ(jr::str(served(game)["def"], "title"), "Mine");
  EXPECT_EQ(ed->question_layer, nullptr);
  const Json versions = svc.call("GET", "/api/projects/" + game.toStdString() + "/versions", Json(), id_token.toStdString()).body;
  bool theirs_kept = false;
  for (const Json& v : jr::list(versions, "versions"))
    theirs_kept = theirs_kept || jr::str(svc.call("GET", "/api/projects/" + game.toStdString() + "/versions/" + jr::str(v, "id"),
                                                  Json(), id_token.toStdString()).body["def"], "title") == "Theirs";
  EXPECT_TRUE(theirs_kept);
}

}  // namespace

namespace {
// The app names itself and its machine on every service call, so the history can say who saved.
TEST_F(SaveFlowTest, TheHistoryNamesTheDeviceThatSaved) {
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  retitle(*ed, QStringLiteral("From this desk"));
  ASSERT_TRUE(save_now(*ed));
  const Json versions = svc.call("GET", "/api/projects/" + game.toStdString() + "/versions", Json(), id_token.toStdString()).body;
  ASSERT_FALSE(jr::list(versions, "versions").empty());
  const QString client = jr::text(jr::list(versions, "versions")[0], "client");
  EXPECT_EQ(client, client_name());
  EXPECT_TRUE(client.startsWith(u"Game Launcher/1.5.2 (")) << client.toStdString();
  EXPECT_TRUE(client.contains(QSysInfo::machineHostName().left(20).remove(u'(').remove(u')'))) << client.toStdString();
}
}  // namespace
