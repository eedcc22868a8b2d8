// Opening a game that has kept unsaved work: work begun on the stored revision comes back as it
// was; work from any other revision (older, one the service never had, or none named) waits for
// the creator's choice; a file that cannot be read is set aside and never applied.
#include "zevador_edit/save_flow/save_harness.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/choices.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

enum class Outcome { applied, asked, set_aside };

struct KeptRow {
  const char* name;
  std::optional<int64_t> base;  // the revision the kept work names; the stored one is 2
  Outcome outcome;
  int cut = 0;  // bytes cut off the file's end
};

// Writes work kept for the game, begun on base, its file cut short by cut bytes; the file's path, or
// "" when it could not be written.
QString keep_work(const SaveFlowTest& t, std::optional<int64_t> base, int cut = 0) {
  const recovery::Key key = recovery::Key::of(t.svc.site(), QString::fromLatin1(SaveFlowTest::kMail), t.game);
  const QString file = RecoveryStore(key).path();
  QDir().mkpath(QFileInfo(file).path());
  QByteArray text = recovery::encode(key, Json{{"name", "Kept"}, {"def", {{"title", "Kept"}}}, {"studio", Json::object()}},
                                     base, QDateTime::currentMSecsSinceEpoch());
  text.chop(cut);
  QFile out(file);
  return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() ? file : QString();
}

class KeptWork : public SaveFlowTest, public ::testing::WithParamInterface<KeptRow> {};

TEST_P(KeptWork, OpensAsItsBaseRevisionSays) {
  const KeptRow row = GetParam();
  ASSERT_EQ(put_def({{"title", "Saved"}}), 200);
  ASSERT_EQ(jr::whole(served(game), "revision"), 2);
  const QString file = keep_work(*this, row.base, row.cut);
  ASSERT_FALSE(file.isEmpty());

  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  const EditorModel& m = ed->model();
  const std::string title = jr::str(m.doc.def, "title");
  const QStringList aside = QFileInfo(file).dir().entryList({QFileInfo(file).fileName() + QStringLiteral(".unreadable-*")});
  switch (row.outcome) {
    case Outcome::applied:
      EXPECT_EQ(title, "Kept");
      EXPECT_TRUE(m.doc.dirty()) << "the service has not confirmed it";
      EXPECT_EQ(m.question, EditorModel::Question::none);
      EXPECT_TRUE(status_text(*ed).startsWith(u"Recovered unsaved changes from ")) << status_text(*ed).toStdString();
      EXPECT_TRUE(QFile::exists(file));
      break;
    case Outcome::asked:
      EXPECT_EQ(title, "Saved") << "nothing applied before the choice";
      EXPECT_FALSE(m.doc.dirty());
      EXPECT_EQ(m.question, EditorModel::Question::recovery);
      ASSERT_TRUE(m.offered);
      EXPECT_EQ(jr::str(m.offered->body["def"], "title"), "Kept");
      EXPECT_NE(ed->question_layer, nullptr);
      EXPECT_TRUE(QFile::exists(file)) << "only a choice removes it";
      break;
    case Outcome::set_aside:
      EXPECT_EQ(title, "Saved");
      EXPECT_FALSE(m.doc.dirty());
      EXPECT_EQ(m.question, EditorModel::Question::none);
      EXPECT_FALSE(QFile::exists(file));
      ASSERT_EQ(aside.size(), 1) << "renamed, not deleted";
      EXPECT_TRUE(status_text(*ed).contains(aside[0])) << status_text(*ed).toStdString();
      break;
  }
  if (row.outcome != Outcome::set_aside) EXPECT_TRUE(aside.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, KeptWork, ::testing::Values(
    KeptRow{"sameRevision", 2, Outcome::applied}, KeptRow{"olderRevision", 1, Outcome::asked},
    KeptRow{"revisionFromTheFuture", 9, Outcome::asked}, KeptRow{"noRevisionNamed", std::nullopt, Outcome::asked},
    KeptRow{"truncated", 2, Outcome::set_aside, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept work of an older revision than the one saved ("Saved"), offered when the game opens; the
// creator then chooses the newer save.
class NewerSaveChosen : public SaveFlowTest {
 protected:
  Editor* opened_with_kept_work() {
    EXPECT_EQ(put_def({{"title", "Saved"}}), 200);
    file = keep_work(*this, 1);
    if (file.isEmpty()) return nullptr;
    launcher = signed_in(svc.site());
    Editor* ed = open_game(*launcher, game);
    return ed && ed->model().question == EditorModel::Question::recovery ? ed : nullptr;
  }
  static bool choose_newer(Editor& ed) {
    workspace::_use_saved(ed.model());
    return QTest::qWaitFor([&] { return status_text(ed).startsWith(u"Opened the newer save."); }, 10000);
  }
  QString file;
  std::unique_ptr<Launcher> launcher;
};

// A save made elsewhere while the choice waited: the editor's next save must not overwrite what
// it never showed.
TEST_F(NewerSaveChosen, ASaveLandedWhileTheChoiceWaitedIsNotOverwritten) {
  Editor* ed = opened_with_kept_work();
  ASSERT_NE(ed, nullptr);
  ASSERT_EQ(put_def({{"title", "Elsewhere"}}), 200);
  ASSERT_TRUE(choose_newer(*ed)) << status_text(*ed).toStdString();
  EXPECT_FALSE(QFile::exists(file));
  retitle(*ed, QStringLiteral("Mine"));
  ASSERT_TRUE(save_now(*ed));
  EXPECT_EQ(ed->model().last_save_status, 409);
  EXPECT_EQ(jr::str(served(game)["def"], "title"), "Elsewhere") << "overwritten unseen";
  EXPECT_EQ(ed->model().question, EditorModel::Question::conflict);
}

TEST_F(NewerSaveChosen, AnEditAfterTheChoiceSavesOverTheGameShown) {
  Editor* ed = opened_with_kept_work();
  ASSERT_NE(ed, nullptr);
  ASSERT_TRUE(choose_newer(*ed)) << status_text(*ed).toStdString();
  retitle(*ed, QStringLiteral("Mine"));
  ASSERT_TRUE(save_now(*ed));
  EXPECT_EQ(ed->model().last_save_status, 200) << "the game still holds what the editor showed";
  EXPECT_EQ(jr::str(served(game)["def"], "title"), "Mine");
}
}  // namespace
