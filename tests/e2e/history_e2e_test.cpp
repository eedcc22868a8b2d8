// The version history on the home card: each kept version with its time, size and device, and
// restoring one as a new save that leaves every version listed.
#include "e2e/e2e_harness.h"

namespace {

// Builds up a game's history with saves sent straight to the service, then reads and restores
// versions through the launcher's list. Each save's User-Agent header becomes the device shown for
// that version. The steps depend on one another: the count grows from three to four with a
// restore, and to five with a save the list has not yet seen. After each step the service is asked
// for the current title, so the list alone is not taken as proof.
const QString kMail = QStringLiteral("gwen@example.com"), kPass = QStringLiteral("many-versions");

// Holds copies of the texts, not widgets, so a row read earlier stays usable after the list is
// rebuilt.
struct Row {
  QString when, size, client;
  bool restorable;
};

std::vector<Row> version_rows(Launcher& l) {
  std::vector<Row> rows;
  for (QWidget* w : l._list_box->findChildren<QWidget*>(QStringLiteral("versionRow"))) {
    // Rows that are hidden or have no label are passed over, so a list in the middle of a rebuild
    // does not inflate the count.
    if (!w->isVisible() || !w->findChild<QLabel*>()) continue;
    const auto labels = w->findChildren<QLabel*>();
    // The labels are taken by position as time, size and device, so a row with fewer than three
    // cannot be read.
    if (labels.size() < 3) continue;
    rows.push_back({labels[0]->text(), labels[1]->text(), labels[2]->text(), button(w, QStringLiteral("RESTORE")) != nullptr});
  }
  return rows;
}

TEST_F(EndToEnd, TheGameCardListsEveryVersionAndRestoresOneAsANewSave) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  auto l = signed_in_as(svc, kMail, kPass);
  ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
  const std::string token = svc.login(kMail, kPass);
  const std::string game = jr::str(jr::list(svc.call("GET", "/api/projects", Json(), token).body, "projects").at(0), "id");
  const std::string put = "/api/projects/" + game;
  ASSERT_EQ(svc.call_with("PUT", put, {{"def", {{"title", "First draft"}}}}, token, {{"User-Agent", "Game Launcher/1.5.2 (desk)"}}).status, 200);
  // The 3000-character title makes the size come out as 3 KB, and the markup in the agent shows
  // whether the device label is taken as plain text.
  ASSERT_EQ(svc.call_with("PUT", put, {{"def", {{"title", std::string(3000, 'x')}}}}, token, {{"User-Agent", "<b>web</b>"}}).status, 200);

  ASSERT_TRUE(click(l->_list_box, QStringLiteral("VERSIONS")));
  // Three versions: the game as it was made and the two saves above.
  ASSERT_TRUE(QTest::qWaitFor([&] { return version_rows(*l).size() == 3; }, 5000)) << version_rows(*l).size();
  const std::vector<Row> rows = version_rows(*l);
  EXPECT_EQ(rows[0].client, u"<b>web</b>") << "plain text, newest first";
  EXPECT_FALSE(rows[0].restorable) << "the current one";
  EXPECT_EQ(rows[0].size, u"3 KB");
  EXPECT_EQ(rows[1].client, u"Game Launcher/1.5.2 (desk)");
  EXPECT_TRUE(rows[1].restorable);
  EXPECT_EQ(rows[2].client, u"unknown device") << "the game as it was made";
  for (const Row& r : rows) EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(r.when).hasMatch()) << r.when.toStdString();

  // Restore the first draft: a new save of it, and all three stay listed under it.
  QWidget* second = l->_list_box->findChildren<QWidget*>(QStringLiteral("versionRow"))[1];
  ASSERT_TRUE(click(second, QStringLiteral("RESTORE")));
  // Restoring adds a version and removes none, so three become four.
  ASSERT_TRUE(QTest::qWaitFor([&] { return version_rows(*l).size() == 4; }, 5000));
  EXPECT_TRUE(l->_status->text().startsWith(u"Restored the version of ")) << l->_status->text().toStdString();
  EXPECT_EQ(jr::str(svc.call("GET", "/api/editor/" + game, Json(), token).body["def"], "title"), "First draft");

  // Saved elsewhere after the list was shown: a restore passes over nothing, it shows the list anew.
  ASSERT_EQ(svc.call("PUT", put, {{"def", {{"title", "Meanwhile"}}}}, token).status, 200);
  // The row is looked up again because the restore rebuilt the list. That list still shows four
  // versions while the service now has five.
  second = l->_list_box->findChildren<QWidget*>(QStringLiteral("versionRow"))[1];
  ASSERT_TRUE(click(second, QStringLiteral("RESTORE")));
  // Five is the four shown plus the outside save; a restore that went through would have made six.
  ASSERT_TRUE(QTest::qWaitFor([&] { return version_rows(*l).size() == 5; }, 5000));
  EXPECT_EQ(l->_status->text(), u"The game was saved meanwhile: here are its versions as they are now.");
  EXPECT_EQ(jr::str(svc.call("GET", "/api/editor/" + game, Json(), token).body["def"], "title"), "Meanwhile");

  ASSERT_TRUE(click(l->_list_box, QStringLiteral("◂ My games")));
  EXPECT_TRUE(list_shows(*l, QStringLiteral("My first game")));
}

}  // namespace
