// The editor frame opened by the launcher on the sample project, driven by clicks on its tabs.
#include "launcher/launcher.h"
#include "sample/sample_project.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/frame_probe.h"
#include "zevador_edit/workspace/map_view.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

namespace {
// ed is a plain copy of the launcher's pointer and does not turn null when the editor is deleted,
// so the closing tests wrap it in a QPointer. Keep the whole struct for as long as ed is used.
struct Opened {
  std::unique_ptr<Launcher> launcher;
  Editor* ed = nullptr;
};

// Hands the payload straight to the launcher, with no click on a game card. The window is 1280 by
// 800 before it is shown, and the geometry checks below count on that size. ed is null if no
// editor was opened, so callers that care assert it first.
Opened open_editor(const Json& payload, QStringList args = {}) {
  Opened o;
  o.launcher = std::make_unique<Launcher>(args);
  o.launcher->resize(1280, 800);
  o.launcher->start();
  o.launcher->show();
  o.launcher->_open_editor_data(QStringLiteral("g1"), payload);
  o.ed = o.launcher->_editor;
  return o;
}

QPushButton* button(Editor* ed, const QString& name) { return ed->findChild<QPushButton*>(name); }

// A failed ASSERT leaves only this helper, not the test that called it: the test goes on with the
// mode unchanged and its later checks fail too.
void click_tab(Editor* ed, const char* mode) {
  QPushButton* tab = button(ed, QStringLiteral("tab_") + QLatin1String(mode));
  ASSERT_NE(tab, nullptr) << mode;
  QTest::mouseClick(tab, Qt::LeftButton);
  // The frame is rebuilt after the click's event; the old tab row is deleted after that.
  QCoreApplication::processEvents();
  // processEvents() alone leaves deferred deletions queued when no event loop is running. Without
  // this pass a later lookup by name could still find a tab of the old row.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

// What one mode must show in a 1280 by 800 window. In the rows below side and editing are
// opposites: a mode has either the side panel or the rail and shelf.
struct ModeCase {
  const char* mode;
  bool side, editing;
  QRect canvas;
  const char* status;
};

class ModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeTest, TabShowsTheRegionsOfItsMode) {
  const ModeCase& c = GetParam();
  Opened o = open_editor(sample::_smoke_data(false));
  ASSERT_NE(o.ed, nullptr);
  // The checks after the click use these regions without a null test, so a missing one has to stop
  // the test here.
  for (const char* name : {"sidePanel", "toolRail", "bottomShelf", "topBar", "tabRow"})
    ASSERT_NE(region(*o.ed, name), nullptr) << name;
  // A new editor is already in start, so the start row presses the current tab and must end with
  // the same layout as a real change of mode.
  click_tab(o.ed, c.mode);
  EXPECT_EQ(o.ed->model().workspace_mode(), QLatin1String(c.mode));
  EXPECT_EQ(region(*o.ed, "sidePanel")->isVisible(), c.side);
  EXPECT_EQ(region(*o.ed, "toolRail")->isVisible(), c.editing);
  EXPECT_EQ(region(*o.ed, "bottomShelf")->isVisible(), c.editing);
  EXPECT_EQ(o.ed->map_view->geometry(), c.canvas);
  EXPECT_EQ(status_text(*o.ed), QString::fromUtf8(c.status));
  EXPECT_EQ(region(*o.ed, "topBar")->geometry(), QRect(0, 0, 1280, 40));
  EXPECT_EQ(region(*o.ed, "tabRow")->geometry(), QRect(0, 40, 1280, 46));
  // Only the regions this mode shows are measured. The rail ends where the shelf begins: 800 - 212
  // - 86 = 502, the canvas height in the editing rows.
  if (c.editing) {
    EXPECT_EQ(region(*o.ed, "toolRail")->geometry(), QRect(0, 86, 52, 800 - 212 - 86));
    EXPECT_EQ(region(*o.ed, "bottomShelf")->geometry(), QRect(0, 800 - 212, 1280, 212));
  } else {
    EXPECT_EQ(region(*o.ed, "sidePanel")->geometry(), QRect(0, 86, 372, 800 - 86));
  }
  for (const char* m : {"start", "create", "build", "buy"}) {
    QPushButton* tab = button(o.ed, QStringLiteral("tab_") + QLatin1String(m));
    ASSERT_NE(tab, nullptr);
    // Only the current tab is drawn in the accent.
    const QString normal_rule = tab->styleSheet().section(u'}', 0, 0);
    // Only the text before the first closing brace counts, so the accent in a later rule of the
    // style sheet does not matter. Comparing the two truths catches both a current tab without the
    // accent and another tab with it.
    EXPECT_EQ(normal_rule.contains(QStringLiteral("color: rgba(0, 255, 133")), std::string(m) == c.mode) << m;
  }
}

// The canvas is what the other regions leave. Its top is 40 + 46 = 86. Beside the side panel it is
// 1280 - 372 = 908 wide and 800 - 86 = 714 high; beside the rail and above the shelf it is 1280 -
// 52 = 1228 wide and 800 - 86 - 212 = 502 high.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTest, ::testing::Values(
    ModeCase{"start", true, false, QRect(372, 86, 908, 714), "This is your game's front door. Click the start button to try it."},
    ModeCase{"create", true, false, QRect(372, 86, 908, 714), "Build a face, then ADD TO MY CAST."},
    ModeCase{"build", false, true, QRect(52, 86, 1228, 502), "Drag things to move them · pick something below to place"},
    ModeCase{"buy", false, true, QRect(52, 86, 1228, 502), "Drag things to move them · pick something below to place"}));

TEST(Frame, NewEditorStartsOnStartScreenSignedInLabelAndMapLabel) {
  Opened o = open_editor(sample::_smoke_data(false));
  EXPECT_EQ(o.ed->model().workspace_mode(), "start");
  EXPECT_TRUE(o.launcher->_home->isHidden());
  QLabel* who = o.ed->findChild<QLabel*>(QStringLiteral("accountLabel"));
  ASSERT_NE(who, nullptr);
  EXPECT_EQ(who->text(), "Signed in");
  EXPECT_EQ(label_text(*o.ed, "coinsLabel"), "● ...");
  // The map label gets its text when the map is drawn; grab() draws it now instead of waiting for
  // a paint event.
  o.ed->map_view->grab();
  EXPECT_EQ(label_text(*o.ed, "mapLabel"), "The Lantern Keepers · No level yet · Isometric");
}

TEST(Frame, SmokeModeIsTheFirstFrameBuilt) {
  Opened o = open_editor(sample::_smoke_data(true), {QStringLiteral("--smoke-mode=build")});
  EXPECT_EQ(o.ed->model().workspace_mode(), "build");
  EXPECT_TRUE(region(*o.ed, "toolRail")->isVisible());
  // Looks inside the scroll area's content widget, because the scroll area has children of its
  // own, such as its viewport, and would never count as empty.
  QWidget* side = static_cast<QScrollArea*>(region(*o.ed, "sidePanel"))->widget();
  // The start screen's panel is not made on the way to another mode: no control, no text in it.
  EXPECT_TRUE(side->findChildren<QAbstractButton*>().isEmpty());
  EXPECT_TRUE(side->findChildren<QLabel*>().isEmpty());
  EXPECT_TRUE(side->findChildren<QLineEdit*>().isEmpty());
  // A replaced tab row stays a child until its deferred deletion runs, so a row built first for
  // another mode would be counted here as a second tab.
  EXPECT_EQ(o.ed->findChildren<QPushButton*>(QStringLiteral("tab_start")).size(), 1);
  click_tab(o.ed, "start");
  // side was fetched before the click, so this also needs the panel to be filled inside the same
  // content widget.
  EXPECT_FALSE(side->findChildren<QWidget*>().isEmpty());
}

TEST(Frame, SaveAndPlayTestAre32High) {
  Opened o = open_editor(sample::_smoke_data(false));
  QCoreApplication::processEvents();
  int found = 0;
  for (QPushButton* b : region(*o.ed, "tabRow")->findChildren<QPushButton*>()) {
    if (b->text() != "SAVE" && b->text() != QString::fromUtf8("▶ PLAY TEST")) continue;
    ++found;
    EXPECT_EQ(b->height(), 32) << b->text().toStdString();
    EXPECT_GE(b->width(), b->text() == "SAVE" ? 76 : 120);
  }
  // Without this count the test would pass with nothing measured if a button's text changed.
  EXPECT_EQ(found, 2);
}

// The chip moves only when both hold: the mode is build and the game has no level. Buy is pressed
// first, while the chip is still "all"; after build it would already be "levels".
TEST(Frame, BuildWithoutLevelsPicksLevelsChipButBuyDoesNot) {
  Opened o = open_editor(sample::_smoke_data(false));
  click_tab(o.ed, "buy");
  EXPECT_EQ(o.ed->model().shelf.chip, "all");
  click_tab(o.ed, "build");
  EXPECT_EQ(o.ed->model().shelf.chip, "levels");
  Opened with = open_editor(sample::_smoke_data(true));
  click_tab(with.ed, "build");
  EXPECT_EQ(with.ed->model().shelf.chip, "all");
}

TEST(Frame, PressingTheCurrentTabResetsToolAndSelection) {
  Opened o = open_editor(sample::_smoke_data(true));
  click_tab(o.ed, "build");
  // Tool, selection and hovered cell all get values that differ from the resting ones, so each
  // check after the second press proves a reset. That press changes no mode, so the reset cannot
  // come from a mode change.
  o.ed->model().canvas.tool = {{"mode", "ground"}};
  o.ed->model().canvas.sel = {{"kind", "object"}, {"cell", 39}};
  o.ed->model().canvas.hover_cell = 5;
  click_tab(o.ed, "build");
  EXPECT_EQ(o.ed->model().canvas.tool["mode"], "move");
  EXPECT_TRUE(o.ed->model().canvas.sel.empty());
  EXPECT_EQ(o.ed->model().canvas.hover_cell, -1);
}

TEST(Frame, StatusLineFollowsToolSelectionAndDirty) {
  Opened o = open_editor(sample::_smoke_data(true));
  click_tab(o.ed, "build");
  struct Row { Json tool; Json sel; bool dirty; const char* text; };
  // A selection changes the text only in the move rows here. An entity tool without a person's
  // name falls back to "them", and an unknown tool has no text, which leaves just the unsaved
  // mark.
  const Row rows[] = {
      {{{"mode", "erase"}}, Json::object(), false, "Click an object to remove it"},
      {{{"mode", "ground"}}, Json::object(), false, "Click or drag across tiles to paint"},
      {{{"mode", "object"}}, Json::object(), false, "Click a tile to place · Esc puts it back"},
      {{{"mode", "entity"}, {"person", {{"name", "Mira"}}}}, Json::object(), false,
       "Click a tile to place Mira · Esc puts them back"},
      {{{"mode", "entity"}}, Json::object(), false, "Click a tile to place them · Esc puts them back"},
      {{{"mode", "strange"}}, Json::object(), true, "  ·  unsaved"},
      {{{"mode", "move"}}, {{"kind", "object"}}, false, "R rotates · Del removes · drag to move"},
      {{{"mode", "move"}}, {{"kind", "entity"}}, true, "Del removes · drag to move  ·  unsaved"},
  };
  for (const Row& r : rows) {
    o.ed->model().canvas.tool = r.tool;
    o.ed->model().canvas.sel = r.sel;
    // All rows share one editor, so each sets its own dirty state: the "strange" row leaves the
    // document dirty and the row after it expects it unmarked. Saving the current revision is what
    // makes it unchanged again.
    if (r.dirty)
      o.ed->model().doc.touch();
    else
      o.ed->model().doc.saved(o.ed->model().doc.revision());
    o.ed->model()._refresh_status();
    EXPECT_EQ(status_text(*o.ed), QString::fromUtf8(r.text));
  }
  o.ed->model().doc.touch();
  click_tab(o.ed, "create");
  EXPECT_EQ(status_text(*o.ed), "Build a face, then ADD TO MY CAST.  ·  unsaved");
}

TEST(Frame, ViewPillsFollowTheTemplate) {
  Opened iso = open_editor(sample::_smoke_data(false));
  QPushButton* top = button(iso.ed, QStringLiteral("pill_top"));
  QPushButton* isop = button(iso.ed, QStringLiteral("pill_iso"));
  ASSERT_TRUE(top && isop);
  EXPECT_EQ(top->text(), "TOP-DOWN");
  EXPECT_EQ(isop->text(), "ISOMETRIC");
  // The two sets of pills exclude each other: top and iso here, the single style pill for the "2d"
  // template below.
  EXPECT_EQ(button(iso.ed, QStringLiteral("pill_style")), nullptr);

  Json side = sample::_smoke_data(false);
  side["template"] = "2d";
  Opened two = open_editor(side);
  QPushButton* style = button(two.ed, QStringLiteral("pill_style"));
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->text(), "SIDE-ON 2D");
  EXPECT_EQ(button(two.ed, QStringLiteral("pill_top")), nullptr);
  two.ed->map_view->grab();
  EXPECT_EQ(label_text(*two.ed, "mapLabel"), "The Lantern Keepers · No level yet · Side-on 2D");
}

TEST(Frame, UnknownModeFromTheSwitchIsIgnored) {
  Opened o = open_editor(sample::_smoke_data(false));
  // No tab leads to this mode, so the switch is called directly.
  o.ed->_set_mode(QStringLiteral("bogus"));
  EXPECT_EQ(o.ed->model().workspace_mode(), "start");
  EXPECT_TRUE(region(*o.ed, "sidePanel")->isVisible());
}

TEST(Frame, ModeChangeKeepsDocumentChipAndCamera) {
  // The sample with a level is needed: without one, entering build would itself move the chip to
  // "levels" and the check on "nature" would fail.
  Opened o = open_editor(sample::_smoke_data(true));
  o.ed->model().doc.touch();
  o.ed->model().shelf.chip = "nature";
  o.ed->model().canvas.zoom = 1.2;
  click_tab(o.ed, "create");
  click_tab(o.ed, "build");
  click_tab(o.ed, "create");
  EXPECT_TRUE(o.ed->model().doc.dirty());
  EXPECT_EQ(o.ed->model().shelf.chip, "nature");
  EXPECT_DOUBLE_EQ(o.ed->model().canvas.zoom, 1.2);
}

TEST(Frame, BadPayloadsStillOpenAnEditor) {
  // In turn: no object at all, a list in its place, wrong types for known keys, then a map with a
  // negative width, a huge height and a number as its name. Each gets a fresh launcher and goes
  // through all four modes.
  for (const char* text : {"null", "[1,2]", R"({"def":"x","template":7,"palette":{"tileW":"z"}})",
                           R"({"def":{"maps":[{"w":-3,"h":99999999,"name":5}],"title":["odd"]}})"}) {
    Opened o = open_editor(jr::parse(text));
    ASSERT_NE(o.ed, nullptr) << text;
    for (const char* m : {"build", "buy", "create", "start"}) click_tab(o.ed, m);
    o.ed->map_view->grab();
    EXPECT_FALSE(label_text(*o.ed, "mapLabel").isEmpty());
  }
}

// Finds the button by its text and returns null when there is none, so callers assert the result
// before clicking.
static QPushButton* back_button(Editor* ed) {
  for (QPushButton* b : ed->findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("◂ MY GAMES")) return b;
  return nullptr;
}

TEST(Frame, ClosingWithUnsavedChangesStaysOpen) {
  Opened o = open_editor(sample::_smoke_data(false));
  QPointer<Editor> ed = o.ed;
  QSignalSpy closed(ed.data(), &Editor::closed);
  ed->model().doc.touch();
  ASSERT_NE(back_button(ed), nullptr);
  QTest::mouseClick(back_button(ed), Qt::LeftButton);
  // Runs any deletion the click may have queued; otherwise an editor already on its way out would
  // still look alive in the next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(ed.isNull());
  EXPECT_EQ(closed.count(), 0);
  EXPECT_TRUE(o.launcher->_home->isHidden());
  EXPECT_EQ(o.launcher->_editor, ed);
}

TEST(Frame, ClosingAnUnchangedEditorReturnsHome) {
  Opened o = open_editor(sample::_smoke_data(false));
  QPointer<Editor> ed = o.ed;
  QSignalSpy closed(ed.data(), &Editor::closed);
  QPushButton* back = back_button(ed);
  ASSERT_NE(back, nullptr);
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(closed.count(), 1);
  // The signal has come by the time the click returns, but the deletion may come later, so the
  // test waits up to two seconds for the pointer to turn null.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ed.isNull(); }, 2000));
  EXPECT_FALSE(o.launcher->_home->isHidden());
  EXPECT_TRUE(o.launcher->_editor.isNull());
}
