// The window closed twice while the service is away: the app goes without saving, the work is
// kept on the computer, and the next start, with the service back, offers the edit again.
#include "e2e/e2e_harness.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

const QString kMail = QStringLiteral("finn@example.com"), kPass = QStringLiteral("closed-twice");
const QString kGame = QStringLiteral("My first game");

TEST_F(EndToEnd, ClosedTwiceWithTheServiceAwayTheEditComesBackAtTheNextStart) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  {
    auto l = signed_in_as(svc, kMail, kPass);
    ASSERT_TRUE(cred::wait_for_writes(5000));
    Editor* opened = open_listed(*l, kGame);
    ASSERT_NE(opened, nullptr);
    QPointer<Editor> ed = opened;
    ASSERT_TRUE(title_edit(*ed, QStringLiteral("Written offline")));

    svc.stop();
    QSignalSpy stayed(ed.data(), &Editor::stayed_open);
    l->close();
    ASSERT_TRUE(stayed.wait(15000));
    EXPECT_TRUE(l->isVisible());
    const QString warning = status_text(*ed);
    EXPECT_TRUE(warning.contains(u"◂ MY GAMES")) << warning.toStdString();
    EXPECT_TRUE(warning.contains(u"the window's close button")) << warning.toStdString();
    l->close();  // again, the service still away: leave without saving
    ASSERT_TRUE(QTest::qWaitFor([&] { return !l->isVisible() && ed.isNull(); }, 5000));
  }

  // The next start, the service back.
  ASSERT_TRUE(svc.restart());
  auto again = started(svc);
  Editor* ed = open_listed(*again, kGame);
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(jr::str(ed->model().doc.def, "title"), "Written offline");
  EXPECT_TRUE(ed->model().doc.dirty());
  EXPECT_TRUE(status_text(*ed).startsWith(u"Recovered unsaved changes from ")) << status_text(*ed).toStdString();
  (void)QTest::qWaitFor([&] { return button(ed, QStringLiteral("SAVE")) != nullptr; }, 2000);
  ASSERT_TRUE(click(ed, QStringLiteral("SAVE")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ed->model().doc.dirty(); }, 10000)) << status_text(*ed).toStdString();
  const std::string token = svc.login(kMail, kPass);
  const std::string game = ed->model().doc.project_id.toStdString();
  EXPECT_EQ(jr::str(svc.call("GET", "/api/editor/" + game, Json(), token).body["def"], "title"), "Written offline");
}

}  // namespace
