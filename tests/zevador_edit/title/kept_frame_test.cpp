// A preview drawn from kept images has the pixels of the same look drawn afresh, frame after frame.
#include "look_fixture.h"
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/outline_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {
const char* const kLooks[] = {"emberfall", "neoncircuit", "driftwood", "hollowmoon", "skybound",
                              "playbox",   "redline",     "terminal",  "papercraft", "deepsea"};
// Moments across the motions' periods, out of order so a kept image made earlier is reused.
const double kTimes[] = {0, 1.0 / 60, 0.5, 7.3, 2.1, 100.017, 0.61, 33.3};

// The canvas as the editor's widget sees it: inside a larger device, shifted, clipped to itself.
struct Canvas {
  QImage device{1320, 770, QImage::Format_ARGB32_Premultiplied};
  QPoint at;
  explicit Canvas(QPoint offset) : at(offset) { device.fill(look_test::kBackground); }
  void draw(const char* look, QSize s, double t, const title::Texts& tx, bool kept) {
    QPainter p(&device);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(at);
    p.setClipRect(QRect(QPoint(0, 0), s));
    const title::Frame f = title::make_frame(look, s.width(), s.height(), t, QColor(0xb4, 0x5a, 0x8b), tx);
    kept ? title::draw_preview(p, look, f) : title::draw_preview_afresh(p, look, f);
  }
};

struct KeptCase {
  QSize size;
  QPoint offset;
  title::Texts texts;
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.size.width() << "x" << c.size.height(); }

class KeptFrame : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptFrame, SamePixelsAsDrawnAfresh) {
  const KeptCase& c = GetParam();
  for (const char* look : kLooks) {
    Canvas kept(c.offset), afresh(c.offset);
    for (double t : kTimes) {
      kept.draw(look, c.size, t, c.texts, true);
      afresh.draw(look, c.size, t, c.texts, false);
      ASSERT_TRUE(kept.device == afresh.device)
          << look << " at t " << t << ": differs in " << look_test::diff_box(kept.device, afresh.device).x() << ","
          << look_test::diff_box(kept.device, afresh.device).y();
    }
  }
}

title::Texts long_texts() {
  title::Texts tx;
  tx.title = QStringLiteral("The Very Long Lantern Keepers of the Drowned Valley");
  tx.eyebrow = QStringLiteral("Chapter one of many, many more");
  tx.subtitle = QStringLiteral("Find the lights before nightfall, then bring them home across the hills and the sea.");
  tx.start_label = QStringLiteral("Begin the whole story now");
  return tx;
}

INSTANTIATE_TEST_SUITE_P(Table, KeptFrame, ::testing::Values(
    KeptCase{{1280, 720}, {0, 0}, {}},
    KeptCase{{1000, 600}, {17, 9}, long_texts()},
    KeptCase{{801, 533}, {3, 40}, title::Texts{QString(), QString(), QString(), QString()}},
    KeptCase{{300, 200}, {0, 0}, long_texts()}));

// Large titles are kept as stamps; other lines drawn meanwhile push this one's out of the keeping.
void forget_kept_titles() {
  QImage scratch(400, 100, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&scratch);
  for (int i = 0; i < 40; ++i) title::draw_outlined(p, QStringLiteral("Other line %1").arg(i), 0, 80, 72, Qt::white);
}

// A frame follows from its time stamp alone: Playbox's bobbing title (72 px at this width, so drawn
// from a stamp) looks the same at 0.57 s whether or not the frames before it were drawn.
TEST(KeptFrameInputs, AFrameDependsOnItsTimeStampAlone) {
  title::Texts tx;
  tx.title = QStringLiteral("Bobbing Along");
  Canvas({0, 0}).draw("playbox", {1280, 720}, 3, tx, true);  // the font's outlines made as a look makes them
  forget_kept_titles();
  Canvas first({0, 0});
  first.draw("playbox", {1280, 720}, 0.57, tx, true);
  forget_kept_titles();
  Canvas after({0, 0});
  for (double t : {0.5, 0.52, 0.54, 0.57}) after.draw("playbox", {1280, 720}, t, tx, true);
  EXPECT_TRUE(first.device == after.device) << look_test::diff_box(first.device, after.device).x() << ","
                                            << look_test::diff_box(first.device, after.device).y() << " "
                                            << look_test::diff_box(first.device, after.device).width() << "x"
                                            << look_test::diff_box(first.device, after.device).height();
}

// A change of any input shows in the very next frame, not the kept one.
TEST(KeptFrameInputs, AChangeShowsAtOnce) {
  Canvas kept({0, 0}), afresh({0, 0});
  title::Texts tx;
  for (const char* title : {"One", "Two", "Two"}) {
    tx.title = QString::fromLatin1(title);
    kept.draw("papercraft", {640, 360}, 1, tx, true);
    afresh.draw("papercraft", {640, 360}, 1, tx, false);
    EXPECT_TRUE(kept.device == afresh.device) << title;
  }
}
}  // namespace
