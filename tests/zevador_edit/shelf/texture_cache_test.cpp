/*
 * Checks how keys and sources turn into pictures, with a real local server answering the fetches.
 * Inline SVG is decoded within the call that asks for it, while a "t4:" source gives a placeholder
 * at once and is fetched as the event loop turns. A test on a fetch therefore asks, waits until
 * nothing is in flight, and asks again. What a key came to, good or bad, is remembered until the
 * cache is cleared, and the tests count server hits to prove it.
 */
#include "zevador_edit/shelf/texture_cache.h"

#include "asset_server.h"
#include "common/settings.h"
#include "image_bytes.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/texture_decode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
const char* kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='6'><rect width='12' height='6' fill='red'/></svg>";

// Turns the event loop in slices of up to 10 ms, since replies are delivered there. The condition
// is tried once more after the time is up, so it has to be harmless to repeat.
bool wait_until(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// The sources have different sizes, so a picture's size tells which source it was drawn from. Tile
// "far" names a remote asset instead of carrying its art, and the 99 x 99 "img:1" is there to lose
// against the placeables.
Json palette() {
  return {{"tileW", 128},
          {"tileH", 64},
          {"objectH", 160},
          {"ground", {{"grass", {{"svg", kSvg}}}, {"far", {{"svg", "t4:grass-remote"}}}}},
          {"objects", {{"house", {{"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='40'/>"}}}}},
          {"sprites",
           {{"kit:coin", {{"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='11' height='13'/>"}}},
            {"img:1", {{"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='99' height='99'/>"}}}}}};
}

class TextureCacheTest : public testing::Test {
 protected:
  // The site is set before the cache exists. Two placeables share the reference "img:1", the first
  // 7 x 9 and the second 12 x 6, to show which one is taken.
  void SetUp() override {
    set_site(server.site());
    doc.setup("g", {{"palette", palette()},
                    {"placeables",
                     {{{"sprite", "img:1"}, {"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='7' height='9'/>"}},
                      {{"sprite", "img:1"}, {"svg", kSvg}}}}});
    cache = std::make_unique<TextureCache>(doc);
  }
  void TearDown() override { cache.reset(); }  // the manager goes before the server stops

  bool settled(const QString& key) { return cache->pending(key) && cache->in_flight() == 0; }

  AssetServer server;
  Document doc;
  std::unique_ptr<TextureCache> cache;
};

TEST_F(TextureCacheTest, KeysDecodeTheirPaletteAndPlaceableSources) {
  EXPECT_EQ(cache->_ground_tex("grass").size(), QSize(12, 6));
  EXPECT_TRUE(cache->has("g:grass"));
  EXPECT_EQ(cache->_object_tex("house").size(), QSize(30, 40));
  EXPECT_TRUE(cache->has("o:house"));
  EXPECT_EQ(cache->_sprite_tex("img:1").size(), QSize(7, 9));  // the first placeable with the reference
  EXPECT_TRUE(cache->has("s:img:1"));
  EXPECT_EQ(cache->_sprite_tex("kit:coin").size(), QSize(11, 13));  // what no placeable carries, the palette draws
  EXPECT_EQ(cache->_texture("preview:char:0,1,2,3", kSvg).size(), QSize(12, 6));
}

TEST_F(TextureCacheTest, UnknownIdsAndReferencesGiveTheBlankImageAtPaletteSize) {
  // The three pointers are collected before any is read, so earlier references must survive later
  // lookups. Even the ground tile gets 128 x 160, the tile width by the object height.
  for (const QImage* img : {&cache->_ground_tex("nope"), &cache->_object_tex("nope"), &cache->_sprite_tex("img:none")}) {
    EXPECT_EQ(img->size(), QSize(128, 160));
    EXPECT_EQ(img->pixelColor(64, 80).alpha(), 0);
  }
  EXPECT_TRUE(cache->has("s:img:none"));  // stored, so it is not looked for again
}

TEST_F(TextureCacheTest, TheFirstSourceOfAKeyWins) {
  const QImage& a = cache->_texture("preview:x", kSvg);
  const QImage& b = cache->_texture("preview:x", "<svg xmlns='http://www.w3.org/2000/svg' width='99' height='99'/>");
  // The same address means the second source was not even looked at. A caller's key must therefore
  // name everything that makes its picture different.
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(b.size(), QSize(12, 6));
}

TEST_F(TextureCacheTest, UndecodableSourcesStoreTheBlankImage) {
  // An unfinished tag and, below, a GIF both end in the blank image. It is stored under the key
  // like a real picture, so has() is true.
  EXPECT_EQ(cache->_texture("preview:bad", "<svg").size(), QSize(128, 160));
  EXPECT_TRUE(cache->has("preview:bad"));
  EXPECT_EQ(cache->_texture("preview:gif", data_url("image/gif", encoded("gif"))).size(), QSize(128, 160));
}

// A server answer, and whether its image ends up in the cache.
struct RemoteRow {
  const char* name;
  AssetServer::Answer answer;
  bool arrives;
};
class RemoteFetch : public TextureCacheTest, public testing::WithParamInterface<RemoteRow> {};

TEST_P(RemoteFetch, StoresOnlyAGoodImageAndFetchesOncePerKey) {
  server.set("pic", GetParam().answer);
  // The target of the redirect row. It is a valid image, so following the redirect would store a
  // picture and fail the row.
  server.set("good", {200, encoded("png").toStdString()});
  // Shorter than the 1500 ms delay of the time-out row and well within the five seconds waited
  // below.
  cache->set_timeout_ms(400);
  const QImage& first = cache->_texture("s:img:pic", "t4:pic");
  const QImage& second = cache->_texture("s:img:pic", "t4:pic");
  // Compared by address: both calls hand out the same placeholder, not two equal ones.
  EXPECT_EQ(&first, &second);  // one shared placeholder while the fetch runs
  EXPECT_EQ(first.size(), QSize(128, 160));
  EXPECT_EQ(first.pixelColor(10, 10).alpha(), 0);
  ASSERT_TRUE(wait_until([&] { return cache->in_flight() == 0; }));
  EXPECT_EQ(cache->has("s:img:pic"), GetParam().arrives) << GetParam().name;
  // Asked again after the outcome is known. Neither a stored image nor a failure may start another
  // fetch, so the server still counts one hit.
  for (int i = 0; i < 3; ++i) cache->_texture("s:img:pic", "t4:pic");
  QCoreApplication::processEvents();
  EXPECT_EQ(cache->in_flight(), 0);
  EXPECT_EQ(server.hits("pic"), 1);
  if (GetParam().arrives) {
    EXPECT_EQ(cache->_texture("s:img:pic", "t4:pic").size(), QSize(16, 8));
  }
}

// Longer than the limit by itself. The rows put a valid PNG in front of it, so the size and not
// the content has to cause the refusal.
const std::string kBig(MAX_IMAGE_BODY + 1024, 'x');

// The 404 row carries a valid PNG, which shows that the status is judged and not just the body.
// The body over the cap comes once plain and once chunked.
INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteFetch,
    testing::Values(RemoteRow{"png", {200, encoded("png").toStdString()}, true},
                    RemoteRow{"webp", {200, encoded("webp").toStdString()}, true},
                    RemoteRow{"not found", {404, encoded("png").toStdString()}, false},
                    RemoteRow{"server error", {500, "oops"}, false},
                    RemoteRow{"jpeg is not taken", {200, encoded("jpeg").toStdString()}, false},
                    RemoteRow{"corrupt", {200, "garbage bytes"}, false},
                    RemoteRow{"bomb header", {200, png_claiming(60000).toStdString()}, false},
                    RemoteRow{"time-out", {200, encoded("png").toStdString(), 1500}, false},
                    RemoteRow{"trickle past the limit", {200, encoded("png").toStdString(), 0, false, 100}, false},
                    RemoteRow{"redirect is not followed", {302, "", 0, false, 0, "/api/asset/good/0"}, false},
                    RemoteRow{"body over the cap", {200, encoded("png").toStdString() + kBig}, false},
                    RemoteRow{"chunked body over the cap", {200, encoded("png").toStdString() + kBig, 0, true}, false}),
    RowName());

TEST_F(TextureCacheTest, AFailedKeyIsFetchedAgainOnlyAfterTheCacheIsEmptied) {
  const QString far = QStringLiteral("g:far");
  cache->_ground_tex("far");
  // The server has no answer set for this asset yet, so the first fetch fails.
  ASSERT_TRUE(wait_until([&] { return cache->in_flight() == 0; }));
  EXPECT_EQ(server.hits("grass-remote"), 1);
  // This request must not reach the server. The total of two hits at the end covers it, as one
  // belongs to the failure and one to the fetch after clear().
  cache->_ground_tex("far");
  server.set("grass-remote", {200, encoded("png").toStdString()});
  // Forgets the failure along with the pictures, which is what allows the new fetch.
  cache->clear();
  EXPECT_FALSE(cache->pending(far));
  cache->_ground_tex("far");
  ASSERT_TRUE(wait_until([&] { return cache->has(far); }));
  EXPECT_EQ(server.hits("grass-remote"), 2);
  EXPECT_EQ(cache->_ground_tex("far").size(), QSize(16, 8));
}

struct IdRow {
  QString id;
  std::string target;  // what reaches the server, "" for no request at all
};
class AssetIds : public TextureCacheTest, public testing::WithParamInterface<IdRow> {};

TEST_P(AssetIds, StayInsideTheAssetPath) {
  cache->_texture("s:x", "t4:" + GetParam().id);
  if (GetParam().target.empty()) {
    EXPECT_EQ(cache->in_flight(), 0);
    EXPECT_TRUE(cache->pending("s:x"));  // refused once, not again until the cache is emptied
    return;
  }
  ASSERT_TRUE(wait_until([&] { return cache->in_flight() == 0; }));
  // Exactly one request, so the target below is the one this id caused.
  ASSERT_EQ(server.targets().size(), 1u);
  EXPECT_EQ(server.targets()[0], GetParam().target);
  EXPECT_EQ(server.hits(GetParam().id.toStdString()), 1);  // the decoded id is exactly the asked one
}

// A slash is sent as %2F, so "../../x" stays a single path segment, and an encoded question mark
// or hash cannot start a query or fragment. Percent-encoding leaves dots as they are, so "." and
// ".." would still act as path steps; they are refused, as is the empty id.
INSTANTIATE_TEST_SUITE_P(Ids, AssetIds,
                         testing::Values(IdRow{"plain", "/api/asset/plain/0"}, IdRow{"a/b", "/api/asset/a%2Fb/0"},
                                         IdRow{"../../x", "/api/asset/..%2F..%2Fx/0"},
                                         IdRow{"q?token=1", "/api/asset/q%3Ftoken%3D1/0"},
                                         IdRow{"h#frag", "/api/asset/h%23frag/0"}, IdRow{"..", ""}, IdRow{".", ""},
                                         IdRow{"", ""}));

TEST_F(TextureCacheTest, AnAnswerAfterTheCacheIsGoneChangesNothing) {
  server.set("slow", {200, encoded("png").toStdString(), 300});
  cache->_texture("s:slow", "t4:slow");
  // The reply is a child of the cache, which is why it can be found here and why it is deleted
  // together with it.
  const auto replies = cache->findChildren<QNetworkReply*>();
  ASSERT_EQ(replies.size(), 1u);
  QPointer<QNetworkReply> reply = replies[0];
  int answers = 0;
  QObject watcher;  // outlives the cache, so it would see an answer the cache no longer can
  QObject::connect(reply, &QNetworkReply::readyRead, &watcher, [&] { ++answers; });
  // Waits until the request has reached the server. Its answer is held back for 300 ms, so the
  // reset below falls between the two.
  ASSERT_TRUE(wait_until([&] { return server.hits("slow") == 1; }));
  cache.reset();  // the editor closes while the answer is on its way
  EXPECT_TRUE(reply.isNull());  // the fetch ended with its cache
  // Keeps the loop turning for 600 ms, twice the server's delay, so a late answer would have had
  // time to show up.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(doc.palette.empty());
}
}  // namespace
