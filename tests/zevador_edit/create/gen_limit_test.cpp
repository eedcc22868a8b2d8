// The generation request's limit is on the whole request: a service that keeps sending a byte now
// and then is still cut off, and the creator hears that the sprite did not arrive.
#include "common/settings.h"
#include "launcher/launcher_harness.h"
#include "sample/sample_project.h"
#include "support/stall_server.h"
#include "zevador_edit/create/gen_flow.h"
#include "zevador_edit/workspace/editor.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>

namespace {
class GenerationLimit : public LauncherTest {};

TEST_F(GenerationLimit, TricklingAnswerIsCutOffAndAddsNothing) {
  StallServer site;
  site.post_answer = {StallServer::Kind::trickle, 200, 0};
  auto launcher = make_launcher(site.site());
  Launcher& l = *launcher;
  l.start();
  l.show();
  // A held token that is fresh: the token step needs no call.
  l._refresh_token = QStringLiteral("r");
  l._id_token = QStringLiteral("t");
  l._id_token_exp = QDateTime::currentSecsSinceEpoch() + 3600;
  l._open_editor_data(QStringLiteral("g1"), sample::_smoke_data(true));
  ASSERT_NE(l._editor, nullptr);
  Editor& ed = *l._editor;
  const size_t things = ed.model().doc.placeables.size();

  create::set_gen_limit_ms(400);
  ed.model().gen.gen_prompt = QStringLiteral("a red kite");
  create::_generate_sprite(ed.model());
  EXPECT_TRUE(ed.model().gen.gen_busy);
  create::_generate_sprite(ed.model());  // while one waits, a second start is ignored
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return ed.model().status_text() == u"The sprite did not arrive. Nothing was charged unless it did. Try again in a minute.";
  }, 1500)) << "the trickle lasts minutes; only a limit on the whole request ends it this soon";
  create::set_gen_limit_ms(300000);
  EXPECT_FALSE(ed.model().gen.gen_busy);
  EXPECT_EQ(site.posts(), 1);
  EXPECT_EQ(ed.model().doc.placeables.size(), things);
  EXPECT_EQ(ed.model().gen.gen_prompt, u"a red kite");
}
}  // namespace

namespace {
TEST_F(GenerationLimit, WithoutAnAccountThePillShowsTheDash) {
  StallServer site;  // it knows no "/me": the refusal arrives at once
  auto launcher = make_launcher(site.site());
  launcher->start();
  launcher->show();
  launcher->_open_editor_data(QStringLiteral("smoke-project"), sample::_smoke_data(false));
  ASSERT_NE(launcher->_editor, nullptr);
  QLabel* pill = launcher->_editor->findChild<QLabel*>(QStringLiteral("coinsLabel"));
  ASSERT_NE(pill, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return pill->text() == u"● -"; }, 3000)) << pill->text().toStdString();
  EXPECT_EQ(launcher->_editor->model().gen.coins, -1);
}
}  // namespace
