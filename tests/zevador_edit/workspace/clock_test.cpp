// The frame's clock runs only while the canvas moves by itself and the window is on screen, and each
// turn repaints only what moved: the window then shows the preview exactly as drawn afresh at the
// clock's moment.
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/start_preview.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/map_view.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// The paint events a widget receives and the region each repaints.
struct PaintLog : QObject {
  std::vector<QRegion> regions;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
    return false;
  }
};

// Runs the event loop for ms milliseconds, logging the canvas's paints.
std::vector<QRegion> paints_during(Editor& ed, int ms, const std::function<void()>& act = {}) {
  PaintLog log;
  ed.map_view->installEventFilter(&log);
  if (act) act();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QTest::qWait(5);
  ed.map_view->removeEventFilter(&log);
  return log.regions;
}

OpenedEditor open_look(const char* look, const char* mode = "start") {
  Json p = sample::_smoke_data(true);
  p["def"]["titleScreen"]["template"] = look;
  OpenedEditor o = open_in_mode(p, QLatin1String(mode));
  if (o.ed) QTest::qWait(50);  // the first frames of the mode
  return o;
}

double clock_of(const Editor& ed) { return ed.model().title_clock.t; }

QPushButton* visible_button(Editor& ed, const QString& name) {
  for (QPushButton* b : ed.findChildren<QPushButton*>(name))
    if (b->isVisible()) return b;
  return nullptr;
}

struct StillRow {
  const char* name;
  const char* mode;
  const char* look;
};
void PrintTo(const StillRow& r, std::ostream* os) { *os << r.name; }
class StillCanvas : public testing::TestWithParam<StillRow> {};

TEST_P(StillCanvas, IsNotDrawnWhileNothingChanges) {
  const StillRow& r = GetParam();
  OpenedEditor o = open_look(r.look, r.mode);
  ASSERT_NE(o.ed, nullptr);
  const double t = clock_of(*o.ed);
  EXPECT_EQ(paints_during(*o.ed, 300).size(), 0u);
  EXPECT_EQ(clock_of(*o.ed), t) << "the clock ran for a picture that does not move";
}

INSTANTIATE_TEST_SUITE_P(Modes, StillCanvas,
                         testing::Values(StillRow{"create", "create", "skybound"}, StillRow{"papercraft", "start", "papercraft"},
                                         StillRow{"redline", "start", "redline"}, StillRow{"unknown_look", "start", "no-such-look"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CreatePreview, IsDrawnWhenAChoiceChangesIt) {
  OpenedEditor o = open_look("skybound", "create");
  ASSERT_NE(o.ed, nullptr);
  EXPECT_GE(paints_during(*o.ed, 100, [&] { QTest::mouseClick(visible_button(*o.ed, "colour_skin_3"), Qt::LeftButton); }).size(), 1u);
  auto* name = o.ed->findChild<QLineEdit*>(QStringLiteral("avatarName"));
  ASSERT_NE(name, nullptr);
  EXPECT_GE(paints_during(*o.ed, 100, [&] { QTest::keyClick(name, Qt::Key_A); }).size(), 1u);
  EXPECT_EQ(paints_during(*o.ed, 200).size(), 0u);
}

TEST(TitleClock, ARunningLookRepaintsOnlyWhereItMoves) {
  OpenedEditor o = open_look("skybound");
  ASSERT_NE(o.ed, nullptr);
  const QRegion canvas(o.ed->map_view->rect());
  const std::vector<QRegion> paints = paints_during(*o.ed, 300);
  EXPECT_GE(paints.size(), 5u) << "the animated title screen";
  for (const QRegion& r : paints) {
    EXPECT_NE(r, canvas) << "a turn of the clock repainted the whole canvas";
    EXPECT_FALSE(r.isEmpty());
  }
}

// Stops the clock between two turns and lets the last repaint land.
void stop_the_clock(Editor& ed) {
  for (QTimer* t : ed.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) t->stop();
  for (int i = 0; i < 3; ++i) QTest::qWait(5);
}

// The preview drawn afresh at the clock's moment, where the canvas at lies in an image of size
// (the rasterizer is not quite shift-invariant, so the place matters); the canvas's part of it.
QImage afresh_at(const EditorModel& m, const QRect& at, QSize size) {
  QImage afresh(size, QImage::Format_ARGB32_Premultiplied);
  afresh.fill(Qt::black);
  {
    QPainter p(&afresh);
    p.translate(at.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), at.size()));
    p.setRenderHint(QPainter::Antialiasing);
    const Json& screen = jr::object(m.doc.def, "titleScreen");
    const QString kind = title::_start_kind(screen);
    title::draw_preview_afresh(p, kind, title::make_frame(kind, at.width(), at.height(), m.title_clock.t,
                                                          title::_start_accent(screen), title::preview_texts(m.doc.def)));
  }
  return afresh.copy(at);
}

int differing_pixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// Turns of the clock at chosen moments, each repainting only what it names as the canvas does (the
// named region as the clip), leave the picture of the last moment: also across a blink, a pulse
// and steps longer than a frame.
class Turns : public testing::TestWithParam<const char*> {};

TEST_P(Turns, LeaveThePictureOfTheLastMoment) {
  EditorModel m;
  Json payload = sample::_smoke_data(true);
  payload["def"]["titleScreen"]["template"] = GetParam();
  m.setup(nullptr, QStringLiteral("g1"), std::move(payload));
  const QRect at(372, 86, 908, 714);  // the canvas in a 1280 x 800 window
  QImage shown(at.right() + 1, at.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
  shown.fill(Qt::black);
  const auto paint = [&](const QRegion& clip) {
    QPainter p(&shown);
    p.translate(at.topLeft());
    p.setClipRegion(clip);
    title::draw_start_preview(m, p, QSizeF(at.size()));
  };
  m.title_clock.t = 0.5;
  paint(QRegion(0, 0, at.width(), at.height()));
  int repainted = 0;
  for (double t = 0.55; t < 3.2; t += 0.05) {
    const QRegion changed = title::tick_start_preview(m, QSizeF(at.size()), t);
    EXPECT_NE(changed, QRegion(0, 0, at.width(), at.height()));
    repainted += !changed.isEmpty();
    paint(changed);
  }
  EXPECT_GE(repainted, 10);  // the clock did move the picture
  EXPECT_EQ(differing_pixels(shown.copy(at), afresh_at(m, at, shown.size())), 0)
      << "pixels of an earlier moment are left on the canvas";
}

INSTANTIATE_TEST_SUITE_P(Looks, Turns, testing::Values("skybound", "neoncircuit", "playbox", "deepsea", "terminal", "emberfall",
                                                       "driftwood", "hollowmoon"));

// The canvas as the window shows it (its backing store, not drawn anew), and as drawn afresh.
std::pair<QImage, QImage> shown_and_afresh(Launcher& launcher, Editor& ed) {
  const QRect at(ed.map_view->mapTo(&launcher, QPoint(0, 0)), ed.map_view->size());
  const QImage shown = launcher.screen()->grabWindow(launcher.winId()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return {shown.copy(at), afresh_at(ed.model(), at, shown.size())};
}

class ShownFrame : public testing::TestWithParam<const char*> {};

TEST_P(ShownFrame, IsThePreviewDrawnAfreshAtTheClocksMoment) {
  OpenedEditor o = open_look(GetParam());
  ASSERT_NE(o.ed, nullptr);
  const double first = clock_of(*o.ed);
  QTest::qWait(400);  // some twenty turns, each repainting only what moved
  stop_the_clock(*o.ed);
  ASSERT_GT(clock_of(*o.ed), first);
  const auto [shown, afresh] = shown_and_afresh(*o.launcher, *o.ed);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(differing_pixels(shown, afresh), 0) << "pixels of an older frame, or of another moment, are left on the canvas";
}

INSTANTIATE_TEST_SUITE_P(Looks, ShownFrame, testing::Values("skybound", "neoncircuit", "playbox", "deepsea", "terminal"));

struct AwayRow {
  const char* name;
  void (*away)(Launcher&);
  void (*back)(Launcher&);
};
void PrintTo(const AwayRow& r, std::ostream* os) { *os << r.name; }
class WindowAway : public testing::TestWithParam<AwayRow> {};

TEST_P(WindowAway, StopsTheClockUntilItIsBack) {
  const AwayRow& r = GetParam();
  OpenedEditor o = open_look("skybound");
  ASSERT_NE(o.ed, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock_of(*o.ed) > 0; }, 1000));
  r.away(*o.launcher);
  QTest::qWait(20);  // the turn that notices
  const double t = clock_of(*o.ed);
  EXPECT_EQ(paints_during(*o.ed, 250).size(), 0u);
  EXPECT_EQ(clock_of(*o.ed), t) << "the clock ran while the window was away";
  r.back(*o.launcher);
  EXPECT_TRUE(QTest::qWaitFor([&] { return clock_of(*o.ed) > t; }, 1000)) << "the clock did not start again";
  EXPECT_GE(paints_during(*o.ed, 200).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowAway,
    testing::Values(AwayRow{"minimized", [](Launcher& l) { l.showMinimized(); }, [](Launcher& l) { l.showNormal(); }},
                    AwayRow{"hidden", [](Launcher& l) { l.hide(); }, [](Launcher& l) { l.show(); }}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
