// Texts and canvases no one would choose still draw: nothing crashes or hangs, and what fits shows.
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/paint_log.h"
#include "zevador_edit/title/look_image.h"

#include <gtest/gtest.h>

using namespace title;
using namespace title_test;

namespace {
// first_band is the colour expected at the top of the picture, in hex. shows_subtitle is false for
// the one look that leaves the subtitle out.
struct Look { const char* id; const char* first_band; bool shows_subtitle; };
const Look kLooks[] = {{"playbox", "ffe36e", true}, {"redline", "14161b", false}, {"terminal", "04140a", true},
                       {"papercraft", "f6ecd7", true}, {"deepsea", "06547a", true}};

QString repeat(const char* s, int n) { return QString::fromUtf8(s).repeated(n); }

// A kind that matches no branch, such as "plain", keeps the default texts.
Texts texts(const char* kind) {
  Texts tx;
  const QString k = QString::fromLatin1(kind);
  if (k == u"empty") {
    tx.title = tx.eyebrow = tx.subtitle = tx.start_label = QString();
  } else if (k == u"long") {
    tx.title = repeat("W", 4000);
    tx.eyebrow = repeat("eyebrow ", 500);
    // "lorem" stands in the subtitle alone, which lets the test recognise subtitle lines among
    // everything drawn.
    tx.subtitle = repeat("lorem ", 3000);
    tx.start_label = repeat("x", 2000);
  } else if (k == u"breaks") {
    tx.title = QStringLiteral("two\nlines\r\n");
    tx.eyebrow = QStringLiteral("\n");
    tx.subtitle = QString::fromUtf8("lorem\nipsum\u2028dolor\tsit");
    tx.start_label = QStringLiteral("\r");
  } else if (k == u"rtl") {
    tx.title = QString::fromUtf8("لعبة الفوانيس");
    tx.eyebrow = QString::fromUtf8("מתחת לירח");
    tx.subtitle = QString::fromUtf8("ابحث عن lorem الأضواء");
    tx.start_label = QString::fromUtf8("ابدأ");
  } else if (k == u"combining") {
    tx.title = repeat("e\u0301\u0323", 300);
    tx.eyebrow = QString::fromUtf8("\u0301a\u0301");  // starts with a mark
    // Half of a surrogate pair is not a valid character, yet a QString can hold it. Here the first
    // half ends the text, and below the second half stands before a complete emoji.
    tx.subtitle = QString::fromUtf8("lorem ") + QString(QChar(0xD800));  // ends in a lone surrogate
    tx.start_label = QString(QChar(0xDC00)) + QString::fromUtf8("😀");
  }
  return tx;
}

// Sizes of zero, a single pixel and very thin strips catch divisions by the size and rectangles
// that turn negative. A huge and a negative t do the same for whatever moves.
struct Canvas { int W, H; double t; };
const Canvas kCanvases[] = {{0, 0, 0}, {1, 1, 0.3}, {0, 600, 1}, {800, 0, 1}, {1, 2000, 2.1}, {4000, 1, 2.1},
                            {3000, 40, 5}, {40, 3000, 5}, {200, 120, 0.3}, {1280, 720, 1e6}, {640, 360, -3}};
}  // namespace

// The parameters are the index of the look, the kind of texts and the index of the canvas, in that
// order.
class BadInput : public ::testing::TestWithParam<std::tuple<int, const char*, int>> {
 protected:
  const Look& look() const { return kLooks[std::get<0>(GetParam())]; }
  const Canvas& canvas() const { return kCanvases[std::get<2>(GetParam())]; }
};

TEST_P(BadInput, DrawsWithoutFault) {
  const Canvas c = canvas();
  const Texts tx = texts(std::get<1>(GetParam()));
  const QImage img = render(QString::fromLatin1(look().id), c.W, c.H, c.t, hex("ff5f6d"), tx);
  // Smaller canvases may have no pixel at (1, 2), or bands too thin to tell apart. They still have
  // to be drawn, but their colour is not checked.
  if (c.W >= 100 && c.H >= 100) {
    EXPECT_TRUE(near(at(img, 1, 2), hex(look().first_band), 0));
  }
  // Wrapped text stops after two lines however long it is.
  const auto log = logged(QString::fromLatin1(look().id), c.W, c.H, c.t, hex("ff5f6d"), tx);
  // Each drawn line is a Text item of its own, so the count is the number of subtitle lines that
  // hold the word.
  int lorem = 0;
  for (const Drawn& d : log->items())
    if (d.kind == Drawn::Text && d.text.contains(u"lorem")) ++lorem;
  EXPECT_LE(lorem, 2);
  if (!look().shows_subtitle) {
    EXPECT_EQ(lorem, 0);
  }
}

// 5 looks, 6 kinds of texts and 11 canvases make 330 tests. The canvases are counted by std::size,
// but the 5 has to be raised by hand when kLooks grows.
INSTANTIATE_TEST_SUITE_P(Table, BadInput,
                         ::testing::Combine(::testing::Range(0, 5),
                                            ::testing::Values("plain", "empty", "long", "breaks", "rtl", "combining"),
                                            ::testing::Range(0, int(std::size(kCanvases)))));
