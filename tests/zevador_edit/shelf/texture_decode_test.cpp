/*
 * Feeds texture source strings and raw image bytes to the decoder and checks what comes out.
 * Tables of rows drive the parameterised tests: one pairs a source with its kind, one with the
 * picture it must give, and one lists sources that must give a null image. The good rows share a
 * picture, red beside blue, so the same two pixel probes fit SVG text, data addresses and raster
 * formats. The remaining tests pin the limits on side length and body length, the size rules of
 * the blank image, and the escaping of ids in asset addresses.
 */
#include "zevador_edit/shelf/texture_decode.h"

#include "image_bytes.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {
// The colour seam lies at x = 10 of 20, so each half is one flat colour. The size comes from the
// width and height attributes, which the good rows expect back as 20 by 10.
const QString kSvg = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
    "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/><rect x=\"10\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>");

struct KindRow {
  QString source;
  SourceKind kind;
};
class Kinds : public testing::TestWithParam<KindRow> {};

TEST_P(Kinds, FollowTheFirstMatchingPrefix) { EXPECT_EQ(source_kind(GetParam().source), GetParam().kind); }

// The gif row is classed as Jpeg, so such a source is accepted here by its prefix and fails only
// when its bytes are read; BadSources holds that second half.
INSTANTIATE_TEST_SUITE_P(
    Rows, Kinds,
    testing::Values(KindRow{"t4:abc", SourceKind::Remote}, KindRow{"data:image/svg+xml,<svg/>", SourceKind::SvgData},
                    KindRow{"data:image/png;base64,AAAA", SourceKind::Png},
                    KindRow{"data:image/webp;base64,AAAA", SourceKind::Webp},
                    KindRow{"data:image/jpeg;base64,AAAA", SourceKind::Jpeg},
                    KindRow{"data:image/gif;base64,AAAA", SourceKind::Jpeg}, KindRow{"<svg/>", SourceKind::SvgText},
                    KindRow{"", SourceKind::Empty}));

// Every good source decodes to the two-tone picture: red on the left, blue on the right.
struct GoodRow {
  const char* name;
  QString source;
  QSize size;
};
class GoodSources : public testing::TestWithParam<GoodRow> {};

TEST_P(GoodSources, DecodeToTheirPicture) {
  const QImage img = decode_source(GetParam().source);
  // An assertion that stops the test, because the probes below need a real image to read pixels
  // from.
  ASSERT_FALSE(img.isNull()) << GetParam().name;
  EXPECT_EQ(img.size(), GetParam().size);
  // Probes one pixel in from each side at half height, far from the seam. For a 16 by 8 picture
  // these are (1, 4) and (14, 4).
  const QColor left = img.pixelColor(1, img.height() / 2), right = img.pixelColor(img.width() - 2, img.height() / 2);
  // Loose bounds instead of exact colours, since JPEG is lossy and may shift pure red or blue a
  // little.
  EXPECT_GT(left.red(), 200);
  EXPECT_LT(left.blue(), 60);
  EXPECT_GT(right.blue(), 200);
  EXPECT_LT(right.red(), 60);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GoodSources,
    testing::Values(GoodRow{"svg text", kSvg, {20, 10}},
                    GoodRow{"svg percent", "data:image/svg+xml;charset=utf-8," + QString::fromLatin1(QUrl::toPercentEncoding(kSvg)), {20, 10}},
                    GoodRow{"svg base64", data_url("image/svg+xml", kSvg.toUtf8()), {20, 10}},
                    GoodRow{"png", data_url("image/png", encoded("png")), {16, 8}},
                    GoodRow{"webp", data_url("image/webp", encoded("webp")), {16, 8}},
                    GoodRow{"jpeg", data_url("image/jpeg", encoded("jpeg", 32, 16)), {32, 16}}),
    RowName());

// Drops the last n characters. Base64 works in groups of four, so cutting 3 leaves a broken group,
// while cutting 8 removes two whole groups and leaves text that still decodes, but to a PNG
// without its last bytes.
QString cut(const QString& s, int n) { return s.left(s.size() - n); }

// Each bad source gives no image (the cache stores the blank one in its place).
struct BadRow {
  const char* name;
  QString source;
};
class BadSources : public testing::TestWithParam<BadRow> {};

TEST_P(BadSources, GiveNoImage) { EXPECT_TRUE(decode_source(GetParam().source).isNull()) << GetParam().name; }

// The size rows sit past a side limit of 4096: 4097 is the first refused value, and a picture
// 100000 square would need 40 GB at four bytes a pixel. One long side is enough for refusal, as
// the 5000 by 1 webp shows.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadSources,
    testing::Values(
        BadRow{"empty", ""}, BadRow{"remote", "t4:abc"}, BadRow{"svg that does not parse", "<svg width='10'"},
        BadRow{"plain text", "hello"}, BadRow{"svg without size", "<svg xmlns='http://www.w3.org/2000/svg'/>"},
        BadRow{"corrupt png", data_url("image/png", "not a png at all")},
        BadRow{"corrupt webp", data_url("image/webp", "RIFF0000WEBPjunk")},
        BadRow{"base64 cut mid-quantum", cut(data_url("image/png", encoded("png")), 3)},
        BadRow{"base64 cut on a quantum", cut(data_url("image/png", encoded("png")), 8)},
        BadRow{"jpeg cut after its scan began", cut(data_url("image/jpeg", encoded("jpeg", 64, 64)), 40)},
        BadRow{"base64 with stray characters", "data:image/png;base64,iVBO*w0K"},
        BadRow{"gif goes to the jpeg reader", data_url("image/gif", encoded("gif"))},
        BadRow{"data address without a comma", "data:image/png" + QString::fromLatin1(encoded("png").toBase64())},
        BadRow{"svg too large", "<svg xmlns='http://www.w3.org/2000/svg' width='5000' height='10'/>"},
        BadRow{"svg data too large",
               "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='100000' height='100000'/%3E"},
        BadRow{"png header claims 100000 square", data_url("image/png", png_claiming(100000))},
        BadRow{"png header claims 4097 square", data_url("image/png", png_claiming(4097))},
        BadRow{"webp 5000 wide", data_url("image/webp", encoded("webp", 5000, 1))},
        BadRow{"jpeg 5000 wide", data_url("image/jpeg", encoded("jpeg", 5000, 8))}),
    RowName());

// The accepting side of the limit: 4096 passes for both a raster and an SVG, where the bad rows
// refuse 4097.
TEST(Decode, LargestAllowedSideStillDecodes) {
  EXPECT_FALSE(decode_source(data_url("image/png", encoded("png", 4096, 2))).isNull());
  EXPECT_EQ(decode_svg("<svg xmlns='http://www.w3.org/2000/svg' width='4096' height='1'/>").width(), 4096);
}

// A remote body arrives as bare bytes with no prefix to name its format. A JPEG is refused here
// although decode_source takes one from a data address.
TEST(Decode, RemoteBodiesAreWebpThenPngAndCapped) {
  EXPECT_EQ(decode_remote(encoded("webp")).size(), QSize(16, 8));
  EXPECT_EQ(decode_remote(encoded("png")).size(), QSize(16, 8));
  EXPECT_TRUE(decode_remote(encoded("jpeg")).isNull());
  EXPECT_TRUE(decode_remote("<html>oops</html>").isNull());
  // The PNG's own bytes come on top of MAX_IMAGE_BODY, so the total is past the cap whatever its
  // value.
  QByteArray big = encoded("png");
  big.append(QByteArray(MAX_IMAGE_BODY, '\0'));  // a valid PNG followed by padding past the cap
  EXPECT_TRUE(decode_remote(big).isNull());
}

TEST(Blank, IsTransparentAtThePaletteSizesCutToWholeNumbersAndBounded) {
  const QImage b = blank_image(128, 160);
  EXPECT_EQ(b.size(), QSize(128, 160));
  EXPECT_EQ(b.pixelColor(5, 5).alpha(), 0);
  EXPECT_EQ(b.pixelColor(127, 159).alpha(), 0);
  EXPECT_EQ(blank_image(64.9, 90.2).size(), QSize(64, 90));
  EXPECT_EQ(blank_image(0, -5).size(), QSize(1, 1));
  // Neither 1e12 nor NaN fits an int, and converting them directly is undefined in C++, so the
  // bounds must be applied before the cast. The huge side becomes the maximum and NaN becomes 1.
  EXPECT_EQ(blank_image(1e12, std::nan("")).size(), QSize(MAX_IMAGE_SIDE, 1));
}

struct UrlRow {
  QString id;
  QString url;
};
class AssetUrls : public testing::TestWithParam<UrlRow> {};

// A slash, question mark or hash left bare would end the segment early. Dots are not changed by
// percent-encoding, so "." and ".." would still act as path steps; they give an empty address, as
// does an empty id.
TEST_P(AssetUrls, KeepTheIdInOnePathSegment) {
  EXPECT_EQ(asset_url(QStringLiteral("http://site"), GetParam().id), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Rows, AssetUrls,
                         testing::Values(UrlRow{"abc123", "http://site/api/asset/abc123/0"},
                                         UrlRow{"a/b", "http://site/api/asset/a%2Fb/0"},
                                         UrlRow{"../../admin", "http://site/api/asset/..%2F..%2Fadmin/0"},
                                         UrlRow{"x?y=1", "http://site/api/asset/x%3Fy%3D1/0"},
                                         UrlRow{"x#frag", "http://site/api/asset/x%23frag/0"},
                                         UrlRow{"..", ""}, UrlRow{".", ""}, UrlRow{"", ""}));
}  // namespace
