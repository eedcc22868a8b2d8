// The launcher's home card and the shared builders.
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "launcher/launcher.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/rebuild.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

TEST(Builders, FontAsksForTheFirstInstalledOfSegoeUiAndArialElseTheDefault) {
  QString wanted = QFont().family();
  const QStringList have = QFontDatabase::families();
  // The later name wins: with both installed wanted ends as Segoe UI, with only Arial as Arial,
  // and with neither it stays the default family.
  for (const char* name : {"Arial", "Segoe UI"})
    if (have.contains(QLatin1String(name), Qt::CaseInsensitive)) wanted = QLatin1String(name);
  const std::pair<int, QFont::Weight> weights[] = {
      {400, QFont::Normal}, {500, QFont::Medium}, {600, QFont::DemiBold}, {700, QFont::Bold}, {800, QFont::ExtraBold}};
  for (auto [w, weight] : weights) {
    const QFont f = ui::_sans(w);
    EXPECT_EQ(f.family(), wanted) << w;
    EXPECT_EQ(f.weight(), weight) << w;
    // QFont keeps the family it was asked for; QFontInfo tells which one is really used, and that
    // must be an installed one.
    EXPECT_TRUE(have.contains(QFontInfo(f).family())) << QFontInfo(f).family().toStdString();
  }
}

TEST(Builders, ButtonsAndFields) {
  // The builders are called without a parent, so the test owns each widget and must delete it.
  std::unique_ptr<QPushButton> b(ui::_button(QStringLiteral("GO")));
  EXPECT_GE(b->minimumWidth(), 150);
  EXPECT_GE(b->minimumHeight(), 44);
  EXPECT_EQ(b->font().pixelSize(), 15);
  std::unique_ptr<QLineEdit> pass(ui::_field(QStringLiteral("Password"), true));
  EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
  EXPECT_EQ(pass->placeholderText(), "Password");
  EXPECT_GE(pass->minimumHeight(), 44);
  pass->show();  // the style sheet takes effect when the field is polished
  EXPECT_EQ(pass->palette().color(QPalette::PlaceholderText).rgba(), lc::MUTED.rgba());
  EXPECT_EQ(pass->palette().color(QPalette::Text).rgba(), lc::INK.rgba());
  std::unique_ptr<QPushButton> small(kit::_btn(QStringLiteral("SAVE")));
  small->show();
  // The kit's button sets no minimum width, unlike the 150 of the shared one above.
  EXPECT_EQ(small->minimumWidth(), 0);
  EXPECT_EQ(small->font().pixelSize(), 12);
  EXPECT_GE(small->height(), 36);
}

// The handler runs once per typed character and not for the starting text: "ab" is never in seen,
// only "abc" and "abcd". seen is declared before the field because the handler holds a reference
// to it.
TEST(Builders, KitFieldCallsHandlerOnEveryEdit) {
  QStringList seen;
  std::unique_ptr<QLineEdit> e(kit::_field(QStringLiteral("ab"), QStringLiteral("ph"), [&](const QString& t) { seen << t; }));
  EXPECT_EQ(e->text(), "ab");
  e->show();
  QTest::keyClicks(e.get(), QStringLiteral("cd"));
  EXPECT_EQ(seen, (QStringList{"abc", "abcd"}));
}

TEST(Rebuild, ClearingHidesAtOnceAndDeletesAfterTheEvent) {
  QWidget host;
  auto* col = new QVBoxLayout(&host);
  QPointer<QLabel> l = new QLabel(QStringLiteral("x"));
  col->addWidget(l);
  // A child of a hidden host is never visible, so the host must be shown for the later isVisible()
  // check to prove anything.
  host.show();
  clear_layout(col);
  // Still alive at this point, so code running inside the label's own event can clear the layout
  // without deleting it under itself.
  ASSERT_FALSE(l.isNull());
  EXPECT_FALSE(l->isVisible());
  EXPECT_EQ(col->count(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(l.isNull());
}

TEST(Home, SignedOutCardShowsLoginBoxWelcomeAndFooterHost) {
  Launcher l({});
  l.resize(1280, 800);
  l.start();
  l.show();
  EXPECT_EQ(l.windowTitle(), "Game Launcher");
  EXPECT_FALSE(l._login_box->isHidden());
  EXPECT_TRUE(l._list_box->isHidden());
  EXPECT_EQ(l._status->text(), "Welcome. Sign in to edit your games.");
  bool footer = false;
  for (QLabel* lab : l.findChildren<QLabel*>())
    footer |= lab->text() == QStringLiteral("Game Launcher v1.5.2 · RO Zodaro · 127.0.0.1");
  EXPECT_TRUE(footer);
  bool logo = false;
  // The logo is known only by its pixmap's height of 52; labels without a pixmap are passed over.
  for (QLabel* lab : l.findChildren<QLabel*>()) logo |= !lab->pixmap().isNull() && lab->pixmap().height() == 52;
  EXPECT_TRUE(logo);
  EXPECT_EQ(l._email_edit->placeholderText(), "Email");
  EXPECT_EQ(l._pass_edit->echoMode(), QLineEdit::Password);
}

TEST(Home, SmokeRunOpensTheEditorWithoutWelcome) {
  Launcher l({QStringLiteral("--editor-smoke")});
  l.resize(1280, 800);
  l.start();
  l.show();
  EXPECT_TRUE(l._status->text().isEmpty());
  // Gives the editor up to two seconds to open and returns as soon as it is there.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !l._editor.isNull(); }, 2000));
  EXPECT_EQ(l._editor->model().doc.project_id, "smoke-project");
  // The smoke run without further switches opens the sample that has no level.
  EXPECT_FALSE(l._editor->model().doc._has_map());
}
