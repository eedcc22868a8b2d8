// The START SCREEN panel and preview in a real editor frame, driven with clicks and keys.
#include "sample/sample_project.h"
#include "zevador_edit/document/presets.h"
#include "zevador_edit/title/start_preview.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/frame_probe.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/map_view.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

using namespace title;

namespace {
// Runs what the event loop would after a click: new controls shown, old ones deleted.
void settle() {
  QCoreApplication::processEvents();
  // processEvents alone does not carry out deleteLater outside a running event loop, so those
  // deletions are sent by hand. Pointers to replaced controls dangle after this; look them up
  // again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The editor is really shown, at a fixed size, because several tests pick controls by visibility
// and compute click positions from the size of the canvas.
std::unique_ptr<Editor> open_start(const Json& payload) {
  auto ed = std::make_unique<Editor>();
  ed->setup(nullptr, QStringLiteral("g1"), payload);
  ed->resize(1280, 800);
  ed->show();
  ed->start();
  settle();
  return ed;
}


// Fields are found by an object name that ends in the enum's number. The result is null when the
// panel has no such field.
QLineEdit* field(Editor& ed, StartField f) {
  return ed.findChild<QLineEdit*>(QStringLiteral("startField_%1").arg(int(f)));
}

// Null when no button stands for the id, which the tests also use to prove that a preset is
// absent.
QPushButton* preset(Editor& ed, const char* id) {
  return ed.findChild<QPushButton*>(QStringLiteral("startPreset_") + QLatin1String(id));
}

// Compares with a freshly built highlighted button instead of fixed style text, so a restyled kit
// does not break the tests.
bool primary(QPushButton* b) {
  std::unique_ptr<QPushButton> ref(kit::_btn(QStringLiteral("x"), true));
  return b->styleSheet() == ref->styleSheet();
}

// Records, for every press that reaches the canvas, whether it counts as a press on the start button.
struct PressSpy : QObject {
  Editor* ed;
  std::vector<bool> hits;
  // An event filter runs before the canvas handles the press, so each hit is judged on the model
  // as it was before that press had any effect.
  explicit PressSpy(Editor* e) : ed(e) { e->map_view->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
      hits.push_back(start_press_hits(ed->model(), e, QSizeF(ed->map_view->size())));
    // Returning false passes the event on, so the canvas still reacts as it would without the spy.
    return false;
  }
};
}  // namespace

TEST(StartPanel, SampleShowsPapercraftMarkedAndTheTenLooks) {
  auto ed = open_start(sample::_smoke_data(false));
  ASSERT_EQ(_start_kind(ed->model().doc._title_screen()), "papercraft");  // stored as the legacy "storybook"
  for (const Json& p : builtin_start_presets()) {
    QPushButton* b = preset(*ed, jr::str(p, "id").c_str());
    ASSERT_NE(b, nullptr) << jr::str(p, "id");
    // Checked for every look, so a second highlighted button fails as surely as a missing one.
    EXPECT_EQ(primary(b), jr::str(p, "id") == "papercraft") << jr::str(p, "id");
    EXPECT_EQ(b->toolTip(), "Ready to customise");
    EXPECT_EQ(b->text(), QString::fromStdString(jr::str(p, "name")));
  }
  auto* grid = preset(*ed, "emberfall")->parentWidget()->findChild<QGridLayout*>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->horizontalSpacing(), 6);
  // Row 0, column 1: this look is the second in the grid, which fills its rows from left to right.
  EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), preset(*ed, "neoncircuit"));
}

TEST(StartPanel, PayloadPresetsReplaceTheBuiltInOnes) {
  Json payload = sample::_smoke_data(false);
  // The second entry has neither id nor blurb, to show what the panel makes of an incomplete
  // preset.
  payload["startScreenPresets"] = Json::parse(R"([{"id":"deepsea","name":"Sea","blurb":"Wet"},{"name":"Nameless"}])");
  auto ed = open_start(payload);
  EXPECT_EQ(preset(*ed, "emberfall"), nullptr);
  ASSERT_NE(preset(*ed, "deepsea"), nullptr);
  EXPECT_EQ(preset(*ed, "deepsea")->toolTip(), "Wet");
  QPushButton* bare = preset(*ed, "storybook");
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(primary(bare));  // counts as "storybook", never the current look
  QTest::mouseClick(bare, Qt::LeftButton);
  settle();
  // The id that stands in for the missing one is a legacy name, and choosing it stores the current
  // name instead.
  EXPECT_EQ(jr::str(ed->model().doc._title_screen(), "template"), "papercraft");
}

TEST(StartPanel, ChoosingAPresetKeepsTitleAndSubtitleAndMovesTheMark) {
  auto ed = open_start(sample::_smoke_data(false));
  // Copies, not references: the click changes the document, and a reference would compare the new
  // value with itself.
  const Json title_before = ed->model().doc.def["title"], intro_before = ed->model().doc.def["intro"];
  QTest::mouseClick(preset(*ed, "emberfall"), Qt::LeftButton);
  settle();
  const Json& ts = ed->model().doc._title_screen();
  EXPECT_EQ(jr::str(ts, "template"), "emberfall");
  EXPECT_EQ(jr::str(ts, "accent"), "#e8a33c");
  EXPECT_EQ(ed->model().doc.def["title"], title_before);
  EXPECT_EQ(ed->model().doc.def["intro"], intro_before);
  EXPECT_TRUE(ed->model().doc.dirty());
  EXPECT_TRUE(status_text(*ed).endsWith(QStringLiteral("  ·  unsaved")));
  // The buttons are looked up again because the choice rebuilds the panel.
  EXPECT_TRUE(primary(preset(*ed, "emberfall")));
  EXPECT_FALSE(primary(preset(*ed, "papercraft")));
  EXPECT_EQ(field(*ed, StartField::Eyebrow)->text(), "An epic of ash and gold");
  EXPECT_EQ(field(*ed, StartField::StartLabel)->text(), "New game");
}

TEST(StartPanel, TypingCutsTheStoredTextButKeepsTheField) {
  auto ed = open_start(sample::_smoke_data(false));
  // Makes the present revision the saved one, so that a dirty document further down can only come
  // from the typing.
  ed->model().doc.saved(ed->model().doc.revision());
  QLineEdit* title = field(*ed, StartField::Title);
  ASSERT_NE(title, nullptr);
  title->clear();
  QTest::keyClicks(title, QString(70, u'x'));
  // The limit applies to what is stored, not to the widget: all 70 characters stay visible while
  // the document keeps the first 60.
  EXPECT_EQ(title->text().size(), 70);
  EXPECT_EQ(jr::text(ed->model().doc.def, "title"), QString(60, u'x'));
  EXPECT_TRUE(ed->model().doc.dirty());
  EXPECT_TRUE(status_text(*ed).endsWith(QStringLiteral("  ·  unsaved")));

  QLineEdit* sub = field(*ed, StartField::Subtitle);
  sub->selectAll();
  QTest::keyClick(sub, Qt::Key_Backspace);
  // The subtitle is held in two places, the game's intro and the title screen's own entry, and
  // emptying the field must clear both.
  EXPECT_EQ(jr::str(ed->model().doc.def, "intro"), "");
  EXPECT_EQ(jr::str(ed->model().doc._title_screen(), "subtitle"), "");
  QTest::keyClicks(field(*ed, StartField::StartLabel), QString(40, u'g'));
  // The label's limit is 32. The 40 typed letters exceed it whatever the field held before.
  EXPECT_EQ(jr::text(ed->model().doc._title_screen(), "startLabel").size(), 32);
}

TEST(StartPanel, AccentSwatchStoresTheColourAndRedraws) {
  auto ed = open_start(sample::_smoke_data(false));
  ed->model().doc.saved(ed->model().doc.revision());
  QLabel* heading = nullptr;
  for (QLabel* l : ed->findChildren<QLabel*>())
    if (l->text() == "ACCENT COLOUR" && l->isVisible()) heading = l;
  ASSERT_NE(heading, nullptr);
  std::vector<QPushButton*> swatches;
  // The swatches are recognised by their size, so a visible button elsewhere of exactly 38 by 34
  // would upset the count.
  for (QPushButton* b : ed->findChildren<QPushButton*>())
    if (b->isVisible() && b->size() == QSize(38, 34)) swatches.push_back(b);
  ASSERT_EQ(swatches.size(), 6u);
  auto sorted_swatches = [&] {
    std::vector<QPushButton*> out;
    for (QPushButton* b : ed->findChildren<QPushButton*>())
      if (b->isVisible() && b->size() == QSize(38, 34)) out.push_back(b);
    // The order of findChildren need not be the order on screen. Sorting by x makes index 4 the
    // fifth swatch from the left.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return out;
  };
  const QColor chosen(QStringLiteral("#ff5f6d"));
  auto accent_pixels = [&] {
    const QImage img = ed->map_view->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) {
        const QColor p = img.pixelColor(x, y);
        // The comparison binds tighter than +=, so each pixel adds 0 or 1: 1 when its three
        // channel differences sum to less than 12. With steps of 2 both ways, about a quarter of
        // the pixels are looked at.
        n += std::abs(p.red() - chosen.red()) + std::abs(p.green() - chosen.green()) + std::abs(p.blue() - chosen.blue()) < 12;
      }
    return n;
  };
  // The canvas may already hold pixels close to the chosen colour, so the later check asks for a
  // rise of more than 50 samples over this count.
  const int before = accent_pixels();
  QTest::mouseClick(sorted_swatches()[4], Qt::LeftButton);
  settle();
  EXPECT_EQ(jr::str(ed->model().doc._title_screen(), "accent"), "#ff5f6d");
  EXPECT_TRUE(ed->model().doc.dirty());
  // The panel is rebuilt with the mark on the new choice, and the preview is drawn in it.
  const auto rebuilt = sorted_swatches();
  ASSERT_EQ(rebuilt.size(), 6u);
  // Exactly one swatch may carry the thick border, the one just clicked.
  for (size_t i = 0; i < rebuilt.size(); ++i)
    EXPECT_EQ(rebuilt[i]->styleSheet().contains(QStringLiteral("3px solid")), i == 4) << i;
  EXPECT_GT(accent_pixels(), before + 50);
}

// A look id, an offset from the start rectangle and the expected result. The two hollowmoon cases
// step down the left edge: offset 39 is the last row inside, 40 the first one past it.
struct ClickCase { const char* look; double dx, dy; bool hit; };
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.look << " " << c.dx << "," << c.dy; }
class StartClick : public ::testing::TestWithParam<ClickCase> {};

// Offsets are from the rectangle's corners: (0,0) its top left, negative dx/dy from the right/bottom edge.
TEST_P(StartClick, InsideIsLeftAndTopInclusive) {
  auto ed = open_start(sample::_smoke_data(false));
  ed->model().doc._title_screen()["template"] = GetParam().look;
  // The template was just changed directly in the document. Marking it saved lets the dirty check
  // at the end speak for the clicks alone.
  ed->model().doc.saved(ed->model().doc.revision());
  PressSpy spy(ed.get());
  const QSize s = ed->map_view->size();
  // The stored id goes through _start_kind first, so legacy and unknown ids are tested against the
  // rectangle of the look they resolve to.
  const QRectF B = preview_start_rect(_start_kind(ed->model().doc._title_screen()), s.width(), s.height());
  // Whole pixels from the first pixel inside; a negative offset counts from the first pixel past the far edge.
  auto at = [](double lo, double hi, double d) { return d >= 0 ? std::ceil(lo) + d : std::ceil(hi) + d + 1; };
  // With a far edge at 200, offset -1 gives 200, the edge itself and outside, and -2 gives 199,
  // the last pixel inside. With the edge at 200.4 they give 201 and 200.
  const double x = at(B.left(), B.right(), GetParam().dx), y = at(B.top(), B.bottom(), GetParam().dy);
  // Camera position and zoom, compared after the clicks to show that pressing on the preview
  // neither pans nor zooms the map.
  const Json cam_before = {ed->model().canvas.cam.x(), ed->model().canvas.cam.y(), ed->model().canvas.zoom};
  QTest::mouseClick(ed->map_view, Qt::LeftButton, {}, QPoint(int(x), int(y)));
  QTest::mouseClick(ed->map_view, Qt::RightButton, {}, QPoint(int(B.center().x()), int(B.center().y())));
  QTest::mouseDClick(ed->map_view, Qt::LeftButton, {}, QPoint(int(B.center().x()), int(B.center().y())));
  // The click, the right click, then the second press of a double click (its first was a click).
  ASSERT_EQ(spy.hits.size(), 3u);
  EXPECT_EQ(spy.hits[0], GetParam().hit);
  EXPECT_FALSE(spy.hits[1]);  // other buttons do nothing
  EXPECT_FALSE(spy.hits[2]);  // one double click opens one play test
  EXPECT_EQ(Json({ed->model().canvas.cam.x(), ed->model().canvas.cam.y(), ed->model().canvas.zoom}), cam_before);
  EXPECT_FALSE(ed->model().doc.dirty());
  EXPECT_TRUE(ed->model().canvas.sel.empty());
}

// Whole-pixel rectangles keep the edge cases exact; dx -1 lands on the right edge itself.
INSTANTIATE_TEST_SUITE_P(Table, StartClick, ::testing::Values(
    ClickCase{"emberfall", 0, 0, true}, ClickCase{"emberfall", -2, -2, true},
    ClickCase{"emberfall", -1, 5, false}, ClickCase{"emberfall", 5, -1, false},
    ClickCase{"hollowmoon", 0, 39, true}, ClickCase{"hollowmoon", 0, 40, false},
    ClickCase{"skybound", 2, 2, true},    // a corner of the square, outside the drawn circle
    ClickCase{"arcade", 0, 0, true},      // legacy id: the neon circuit rectangle
    ClickCase{"no-such-look", 0, 0, true}, ClickCase{"no-such-look", 0, -1, false}));

// Canvas positions can be fractional; the edges themselves decide.
TEST(StartClickEdges, ExactAtFractionalEdges) {
  auto ed = open_start(sample::_smoke_data(false));
  ed->model().doc._title_screen()["template"] = "neoncircuit";
  const QSize s = ed->map_view->size();
  const QRectF B = preview_start_rect("neoncircuit", s.width(), s.height());
  // Guards the premise: on a whole-number edge the fractional checks below would prove nothing
  // new.
  ASSERT_NE(B.top(), std::floor(B.top()));  // 0.58 H is not a whole number here
  auto press = [&](double x, double y, QEvent::Type type = QEvent::MouseButtonPress, Qt::MouseButton b = Qt::LeftButton) {
    // Built by hand because QTest's mouse functions take whole-pixel positions.
    QMouseEvent e(type, QPointF(x, y), QPointF(x, y), b, b, Qt::NoModifier);
    return start_press_hits(ed->model(), &e, QSizeF(ed->map_view->size()));
  };
  // Left and top belong to the rectangle, right and bottom do not. Rounding would blur this: with
  // a top at 400.3, both 400.3 and 400.299999 truncate to 400, yet only the first is a hit.
  EXPECT_TRUE(press(B.left(), B.top()));
  EXPECT_FALSE(press(B.left() - 1e-6, B.top()));
  EXPECT_FALSE(press(B.left(), B.top() - 1e-6));
  EXPECT_TRUE(press(B.right() - 1e-6, B.bottom() - 1e-6));
  EXPECT_FALSE(press(B.right(), B.center().y()));
  EXPECT_FALSE(press(B.center().x(), B.bottom()));
  // At the centre the position always fits, so these three are turned down by event type or button
  // alone.
  EXPECT_FALSE(press(B.center().x(), B.center().y(), QEvent::MouseButtonRelease));
  EXPECT_FALSE(press(B.center().x(), B.center().y(), QEvent::MouseMove, Qt::NoButton));
  EXPECT_FALSE(press(B.center().x(), B.center().y(), QEvent::MouseButtonPress, Qt::MiddleButton));
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // The function takes any event, so it has to check the type before it reads a mouse position
  // from it.
  EXPECT_FALSE(start_press_hits(ed->model(), &key, QSizeF(ed->map_view->size())));
}

TEST(StartPreview, DrawsTheLookWithTheGamesTexts) {
  auto ed = open_start(sample::_smoke_data(false));
  ed->model().doc._title_screen()["template"] = "skybound";
  ed->model().doc._title_screen()["accent"] = "#ff0000";
  // grab() paints the widget afresh, so the direct edits to the document show without any change
  // signal.
  const QImage img = ed->map_view->grab().toImage();
  // The round button, left of its play mark, is drawn in the game's accent.
  const QSize s = ed->map_view->size();
  const QPointF c = preview_start_rect("skybound", s.width(), s.height()).center();
  EXPECT_EQ(img.pixelColor(int(c.x()) - 30, int(c.y())), QColor(255, 0, 0));
  ed->model().doc._title_screen()["template"] = "nothing-like-it";
  const QImage none = ed->map_view->grab().toImage();
  // An unknown template leaves a plain dark colour here, although the click table expects such an
  // id to have a start rectangle all the same.
  EXPECT_EQ(none.pixelColor(s.width() / 2, s.height() / 2), QColor(8, 6, 15));
}
