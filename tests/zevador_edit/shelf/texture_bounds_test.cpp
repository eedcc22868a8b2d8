// What art may cost: decoded at the size it is drawn at, off the calling thread, within a budget
// per picture, and held within a budget of bytes that lets the least recently used go first.
#include "zevador_edit/shelf/texture_cache.h"

#include "asset_server.h"
#include "common/settings.h"
#include "image_bytes.h"
#include "support/app_bounds.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/svg_guard.h"
#include "zevador_edit/shelf/texture_budget.h"
#include "zevador_edit/shelf/texture_decode.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {
using Decoding = TextureCache::Decoding;

// A red rectangle fills the whole picture and body is drawn on top of it. The declared width and
// height are the natural size that the size limits start from.
std::string svg(int w, int h, const std::string& body = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
         "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) + "' fill='#ff0000'/>" + body +
         "</svg>";
}

// Each layer covers the full side and is translucent, so drawing cost grows with n while the text
// stays short.
std::string layers(int n, int side) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += "<rect width='" + std::to_string(side) + "' height='" + std::to_string(side) + "' fill-opacity='0.5'/>";
  return svg(side, side, s);
}

// A palette of n objects "o0"… whose art is w x h.
Json objects(int n, int w, int h) {
  // The art is the same for all n objects, but each has its own key and so its own decode and its
  // own place in the budget.
  Json o = Json::object();
  for (int i = 0; i < n; ++i) o["o" + std::to_string(i)] = {{"svg", svg(w, h)}};
  return o;
}

// Runs a cache against a local asset server. The cache is built by open() and not in a SetUp,
// because each test brings its own art and way of decoding.
class Bounds : public testing::Test {
 protected:
  // The site and the document are set before the cache is made. The palette's 128 and 160 give the
  // placeholder its size.
  void open(Json objs, Decoding decoding = Decoding::InBackground) {
    set_site(server.site());
    doc.setup("g", {{"palette", {{"tileW", 128}, {"tileH", 64}, {"objectH", 160}, {"objects", std::move(objs)}}}});
    cache = std::make_unique<TextureCache>(doc, nullptr, decoding);
  }
  void TearDown() override { cache.reset(); }
  // Turns the event loop until nothing is in flight, for at most ten seconds. Fetches count as
  // well as decodes, so a picture from the server is ready too once this returns true.
  bool idle() { return run_until([&] { return cache->in_flight() == 0; }, 10000); }
  const QImage& object(int i) { return cache->_object_tex(QStringLiteral("o%1").arg(i)); }
  // The cache's own key puts "o:" before the object's id, so object 0 is "o:o0". Asking this does
  // not count as a use for eviction.
  bool ready(int i) { return cache->has(QStringLiteral("o:o%1").arg(i)); }

  // Members are destroyed in reverse order, so the cache would go before the document and server
  // it uses even without TearDown.
  AssetServer server;
  Document doc;
  std::unique_ptr<TextureCache> cache;
};

TEST_F(Bounds, ArtIsDrawnOnAWorkerWhileThePlaceholderStandsIn) {
  open(objects(1, 30, 40));
  // Connected before the first request, so that the signal cannot be missed.
  QSignalSpy arrived(cache.get(), &TextureCache::arrived);
  const QImage& first = object(0);
  EXPECT_EQ(first.size(), QSize(128, 160));  // the placeholder, at once
  // The middle of the 30 x 40 art: transparent in the placeholder, red once the real picture has
  // arrived.
  EXPECT_EQ(first.pixelColor(15, 20).alpha(), 0);
  EXPECT_EQ(cache->in_flight(), 1);
  EXPECT_FALSE(ready(0));
  ASSERT_TRUE(idle());
  ASSERT_EQ(arrived.count(), 1);
  EXPECT_EQ(arrived.at(0).at(0).toString(), u"o:o0");
  EXPECT_EQ(object(0).size(), QSize(30, 40));
  EXPECT_EQ(object(0).pixelColor(15, 20), QColor(255, 0, 0));
}

TEST_F(Bounds, APendingKeyIsOneDecodeHoweverOftenItIsAskedFor) {
  open(objects(1, 30, 40));
  // The event loop does not turn between these calls, so the later ones all meet a key that is
  // still pending.
  for (int i = 0; i < 50; ++i) object(0);
  EXPECT_EQ(cache->in_flight(), 1);
  ASSERT_TRUE(idle());
  EXPECT_TRUE(ready(0));
}

// Art is decoded no larger than it is drawn: the canvas's 128 x 160 at its closest zoom 1.8 is
// 231 x 288 on this screen, and no side of the box goes below 256; proportions are kept, and art
// smaller than that stays at its own size.
struct SizeRow {
  const char* name;
  std::string source;
  QSize size;
};
void PrintTo(const SizeRow& r, std::ostream* os) { *os << r.name; }
class DrawnSize : public Bounds, public testing::WithParamInterface<SizeRow> {};

TEST_P(DrawnSize, IsNoLargerThanDrawn) {
  open({{"o0", {{"svg", GetParam().source}}}});
  object(0);
  ASSERT_TRUE(idle());
  EXPECT_EQ(object(0).size(), GetParam().size);
}

// The picture is scaled to cover a box of 256 x 288, so the larger of the two factors wins. For
// 4096 x 1024 that is 288 / 1024, giving 1152 x 288; for 512 x 4096 it is 256 / 512, giving 256 x
// 2048. Bitmaps follow the same rule as SVG.
INSTANTIATE_TEST_SUITE_P(
    Rows, DrawnSize,
    testing::Values(SizeRow{"small svg as declared", svg(30, 40), {30, 40}},
                    SizeRow{"square 4096 svg", svg(4096, 4096), {288, 288}},
                    SizeRow{"wide svg covers the height", svg(4096, 1024), {1152, 288}},
                    SizeRow{"tall svg covers the width", svg(512, 4096), {256, 2048}},
                    SizeRow{"4096 png", data_url("image/png", encoded("png", 4096, 4096)).toStdString(), {288, 288}},
                    SizeRow{"4096 webp", data_url("image/webp", encoded("webp", 4096, 2048)).toStdString(), {576, 288}}),
    RowName());

TEST_F(Bounds, AFetchedImageIsDecodedAtTheSizeDrawn) {
  open(Json::object());
  server.set("big", {200, encoded("png", 4096, 4096).toStdString()});
  // The first call only starts the fetch; the picture is read by asking again once the cache is
  // idle.
  cache->_texture("s:img:big", "t4:big");
  ASSERT_TRUE(idle());
  EXPECT_EQ(cache->_texture("s:img:big", "t4:big").size(), QSize(288, 288));
}

TEST_F(Bounds, EvictsTheLeastRecentlyUsedFirst) {
  open(objects(5, 100, 100));
  // Four bytes a pixel make 40,000 bytes a picture, and the budget of 120,000 holds exactly three.
  const qint64 one = 100 * 100 * 4;
  cache->set_budget(3 * one);
  for (int i = 0; i < 3; ++i) object(i);
  ASSERT_TRUE(idle());
  // After these uses the order from oldest to newest is 1, 2, 0. Storing 3 makes four pictures, so
  // 1 goes; storing 4 later pushes out 2.
  for (int i : {1, 2, 0}) object(i);  // used in this order, whatever order they arrived in
  object(3);
  ASSERT_TRUE(idle());
  EXPECT_TRUE(ready(0));
  EXPECT_FALSE(ready(1));  // the least recently used
  EXPECT_TRUE(ready(2));
  EXPECT_TRUE(ready(3));
  EXPECT_EQ(cache->bytes(), 3 * one);
  object(4);
  ASSERT_TRUE(idle());
  EXPECT_FALSE(ready(2));
  EXPECT_TRUE(ready(0) && ready(3) && ready(4));
  // An evicted picture is drawn again when it is next asked for.
  object(1);
  ASSERT_TRUE(idle());
  EXPECT_TRUE(ready(1));
  EXPECT_EQ(cache->bytes(), 3 * one);
}

TEST_F(Bounds, NeverHoldsMoreThanItsBudgetOnceAPictureIsStored) {
  open(objects(40, 200, 200));
  // A picture takes 160,000 bytes, so five fit into 801,000. The spare 1,000 bytes are not enough
  // for a sixth.
  const qint64 budget = 5 * 200 * 200 * 4 + 1000;
  cache->set_budget(budget);
  qint64 most = 0;
  // Measured at each settled signal, since looking only at the end would miss a peak on the way.
  QObject::connect(cache.get(), &TextureCache::settled, [&] { most = std::max(most, cache->bytes()); });
  for (int i = 0; i < 40; ++i) object(i);
  ASSERT_TRUE(idle());
  EXPECT_LE(most, budget);
  // Guards against passing by keeping next to nothing: more than half the budget has to have been
  // in use.
  EXPECT_GT(most, budget / 2);
}

TEST_F(Bounds, ArtDrawnAtOnceIsEvictedOnTheNextTurnNotInsideTheFrame) {
  // Pictures are decoded inside the call here, so all three are stored before the event loop
  // turns.
  open(objects(3, 100, 100), Decoding::AtOnce);
  cache->set_budget(2 * 100 * 100 * 4);
  // The reference is held while two more pictures push the cache to 120,000 bytes against a budget
  // of 80,000. Evicting inside a call would leave it dangling.
  const QImage& a = object(0);
  object(1);
  object(2);
  EXPECT_EQ(a.size(), QSize(100, 100));  // a reference of this frame still stands
  EXPECT_TRUE(ready(0));
  // The eviction runs in this turn of the loop. Picture 0 is the oldest and goes, so its reference
  // must not be read from here on.
  QCoreApplication::processEvents();
  EXPECT_FALSE(ready(0));
  EXPECT_EQ(cache->bytes(), 2 * 100 * 100 * 4);
}

TEST_F(Bounds, AnEvictedFetchedImageIsFetchedAgain) {
  open(objects(2, 100, 100));
  server.set("a", {200, encoded("png", 100, 100).toStdString()});
  // Room for one picture of 100 x 100, so the fetched image and the object cannot both stay.
  cache->set_budget(100 * 100 * 4);
  cache->_texture("s:img:a", "t4:a");
  ASSERT_TRUE(idle());
  object(0);  // pushes the fetched one out
  ASSERT_TRUE(idle());
  EXPECT_FALSE(cache->has("s:img:a"));
  cache->_texture("s:img:a", "t4:a");
  ASSERT_TRUE(idle());
  EXPECT_TRUE(cache->has("s:img:a"));
  EXPECT_EQ(server.hits("a"), 2);
}

// Command line arguments and an environment value, with the budget in bytes they must give. An
// empty env sets the variable to an empty text.
struct BudgetRow {
  const char* name;
  QStringList args;
  const char* env;
  qint64 bytes;
};
void PrintTo(const BudgetRow& r, std::ostream* os) { *os << r.name; }
class BudgetSetting : public testing::TestWithParam<BudgetRow> {};

TEST_P(BudgetSetting, ReadsTheSwitchThenTheEnvironment) {
  qputenv("ZODARO_TEXTURE_CACHE_MB", GetParam().env);
  EXPECT_EQ(texture_budget_setting(GetParam().args), GetParam().bytes);
  // Removed again because the environment belongs to the whole process and would reach later
  // tests.
  qunsetenv("ZODARO_TEXTURE_CACHE_MB");
}

constexpr qint64 MB = qint64(1) << 20;
// The switch wins even when it is unusable: a bare switch beside an environment of 512 gives the
// default of 256 MB, not 512. Values that are too small or negative also give the default instead
// of being raised to a minimum.
INSTANTIATE_TEST_SUITE_P(
    Rows, BudgetSetting,
    testing::Values(BudgetRow{"default", {}, "", 256 * MB}, BudgetRow{"switch", {"--texture-cache-mb=64"}, "", 64 * MB},
                    BudgetRow{"environment", {}, "512", 512 * MB},
                    BudgetRow{"switch before environment", {"--texture-cache-mb=32"}, "512", 32 * MB},
                    BudgetRow{"bare switch", {"--texture-cache-mb"}, "512", 256 * MB},
                    BudgetRow{"not a number", {"--texture-cache-mb=lots"}, "", 256 * MB},
                    BudgetRow{"too small", {"--texture-cache-mb=2"}, "", 256 * MB},
                    BudgetRow{"negative environment", {}, "-5", 256 * MB}),
    RowName());

TEST(BudgetSettingGlobal, ANewCacheTakesTheProcessBudget) {
  set_texture_budget(48 * MB);
  Document doc;
  doc.setup("g", Json::object());
  EXPECT_EQ(TextureCache(doc).budget(), 48 * MB);
  // The budget is shared by the whole process, so it is put back for the tests that follow.
  set_texture_budget(DEFAULT_TEXTURE_BUDGET);
}

// Over its budget a picture is the placeholder, said once; under it, drawn.
struct HeavyRow {
  const char* name;
  std::string source;
  // The fields are, in order, the length of the text, the number of elements and the time for
  // drawing. Empty braces take the defaults.
  SvgBudget budget;
  bool heavy;
};
void PrintTo(const HeavyRow& r, std::ostream* os) { *os << r.name; }
class Heavy : public Bounds, public testing::WithParamInterface<HeavyRow> {};

TEST_P(Heavy, IsThePlaceholderNamedOnce) {
  open({{"o0", {{"svg", GetParam().source}}}});
  // Set before the first request, since that request starts the decode the budget applies to.
  cache->set_svg_budget(GetParam().budget);
  QSignalSpy heavy(cache.get(), &TextureCache::too_heavy);
  object(0);
  ASSERT_TRUE(idle());
  // Further requests must neither try the heavy picture again nor repeat the signal, so the count
  // below stays at one.
  for (int i = 0; i < 3; ++i) object(0);
  ASSERT_TRUE(idle());
  EXPECT_EQ(heavy.count(), GetParam().heavy ? 1 : 0);
  EXPECT_EQ(cache->failed("o:o0"), GetParam().heavy);
  // The art in all rows is 4096 square, so a drawn picture is 288 x 288 and anything refused keeps
  // the placeholder's 128 x 160.
  EXPECT_EQ(object(0).size(), GetParam().heavy ? QSize(128, 160) : QSize(288, 288));
  if (GetParam().heavy) {
    EXPECT_EQ(heavy.at(0).at(0).toString(), u"o:o0");
    EXPECT_EQ(object(0).pixelColor(64, 80).alpha(), 0);
  }
}

// Group h holds nothing but a use of g, for the row that repeats a repeat. The text stays short
// however many elements the repeats stand for.
std::string uses(int groups) {
  // Each <use> repeats a group of 100 rects.
  std::string s = "<defs><g id='g'>";
  for (int i = 0; i < 100; ++i) s += "<rect width='10' height='10'/>";
  s += "</g><g id='h'><use href='#g'/></g></defs>";
  for (int i = 0; i < groups; ++i) s += "<use href='#g'/>";
  return s;
}

// Each heavy row goes over one limit. Ten repeats of 100 rects reach 1,000 before the group itself
// is counted and exceed that limit, while five stay below it. The 3,000 layers are well within
// 20,000 elements, so only the time limit of 1 can stop them.
INSTANTIATE_TEST_SUITE_P(
    Rows, Heavy,
    testing::Values(HeavyRow{"within every budget", layers(50, 4096), {}, false},
                    HeavyRow{"too many elements", layers(50, 4096), {qint64(4) << 20, 50, 500}, true},
                    HeavyRow{"repeats count as elements", svg(4096, 4096, uses(10)), {qint64(4) << 20, 1000, 500}, true},
                    HeavyRow{"repeats within the budget", svg(4096, 4096, uses(5)), {qint64(4) << 20, 1000, 500}, false},
                    HeavyRow{"a repeat of a repeat", svg(4096, 4096, uses(0) + "<use href='#h'/>"), {}, true},
                    HeavyRow{"too long a text", layers(50, 4096), {1000, 20000, 500}, true},
                    HeavyRow{"too slow to draw", layers(3000, 4096), {qint64(4) << 20, 20000, 1}, true}),
    RowName());

TEST(SvgTimeBudget, StopsDrawingAtItsDeadline) {
  // Thousands of full-size translucent layers at 2048 x 2048 take seconds to fill.
  const QByteArray text = self_contained_svg(QByteArray::fromStdString(layers(3000, 2048)));
  QElapsedTimer t;
  t.start();
  const SvgPicture pic = render_svg_within(text, QSize(), 50);
  EXPECT_TRUE(pic.over_budget);
  // Drawing that was stopped hands back no half-finished picture.
  EXPECT_TRUE(pic.image.isNull());
  // Far above the deadline of 50 ms to allow for a busy machine, yet below the seconds a full
  // drawing would take.
  EXPECT_LT(t.elapsed(), 1000);
}

// The budget's device draws exactly what a painter on the image draws.
struct SameRow {
  const char* name;
  std::string body;
};
void PrintTo(const SameRow& r, std::ostream* os) { *os << r.name; }
class BudgetDeviceDraws : public testing::TestWithParam<SameRow> {};

TEST_P(BudgetDeviceDraws, ThePixelsOfAPlainPainter) {
  // The view box is half the declared size, so everything is drawn at a scale of 2 and the device
  // has to handle a transform in each row.
  const QByteArray text = self_contained_svg(QByteArray::fromStdString(
      "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48' viewBox='0 0 32 24'>" + GetParam().body + "</svg>"));
  // Reads the same filtered text as the budgeted path, so a difference can only come from how it
  // is drawn.
  QSvgRenderer r(text);
  QImage want(64, 48, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
  // it.
  want.fill(Qt::transparent);
  QPainter p(&want);
  r.render(&p);
  // Painting must be finished before the image is compared.
  p.end();
  // An empty size asks for the declared one, here 64 x 48. The five seconds are meant to be ample,
  // and the assertion below makes sure that the limit did not cut the drawing short.
  const SvgPicture got = render_svg_within(text, QSize(), 5000);
  ASSERT_FALSE(got.over_budget);
  EXPECT_EQ(got.image, want) << GetParam().name;
}

// The rows go through different kinds of painting: basic shapes, filled and open paths, group
// opacity under a rotation, both gradients, dashed strokes and text.
INSTANTIATE_TEST_SUITE_P(
    Rows, BudgetDeviceDraws,
    testing::Values(
        SameRow{"shapes", "<rect x='2' y='2' width='10' height='8' fill='#3a7'/><circle cx='20' cy='12' r='6' fill='blue'/>"
                          "<ellipse cx='8' cy='18' rx='6' ry='3' fill='#f80'/><line x1='0' y1='0' x2='32' y2='24' stroke='red'/>"},
        SameRow{"paths and polygons", "<path d='M2 2 Q16 20 30 2 Z' fill='#a0f' stroke='#000' stroke-width='0.5'/>"
                                      "<polygon points='4,20 10,14 16,22' fill='green' fill-rule='evenodd'/>"
                                      "<polyline points='0,10 8,4 16,10 24,4' fill='none' stroke='#0ff'/>"},
        SameRow{"opacity and transforms", "<g opacity='0.5' transform='rotate(15 16 12)'><rect width='20' height='12' "
                                          "fill='red'/></g><rect x='10' y='10' width='12' height='10' fill='blue' "
                                          "fill-opacity='0.4' transform='scale(1.2)'/>"},
        SameRow{"gradients", "<defs><linearGradient id='l'><stop offset='0' stop-color='#f00'/><stop offset='1' "
                             "stop-color='#00f'/></linearGradient><radialGradient id='r'><stop offset='0' "
                             "stop-color='#fff'/><stop offset='1' stop-color='#000' stop-opacity='0'/></radialGradient>"
                             "</defs><rect width='32' height='12' fill='url(#l)'/><circle cx='16' cy='18' r='6' "
                             "fill='url(#r)'/>"},
        SameRow{"dashes and joins", "<path d='M2 20 L10 4 L18 20 L26 4' fill='none' stroke='#fa0' stroke-width='2' "
                                    "stroke-dasharray='3 1' stroke-linejoin='round' stroke-linecap='round'/>"},
        SameRow{"text", "<text x='2' y='14' font-size='10' font-family='DejaVu Sans' fill='#222'>Hi</text>"}),
    RowName());
}  // namespace
