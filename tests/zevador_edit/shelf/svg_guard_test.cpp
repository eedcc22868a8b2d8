// SVG art must not reach the local files (or anything else) its text names.
#include "zevador_edit/shelf/svg_guard.h"
#include "zevador_edit/shelf/texture_decode.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The svg element is left open, so each user has to append the closing tag. The xlink prefix is
// declared here because rows with xlink:href would not parse without it.
const QString kHead = QStringLiteral(
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='20' height='20'>");

// A real green PNG in a temporary directory that is deleted along with this object, so it has to
// outlive the decode. The constructor may call path() because dir is already built when its body
// runs.
struct LocalFile {
  LocalFile() {
    QImage green(20, 20, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0));
    green.save(path(), "PNG");
  }
  QString path() const { return dir.filePath(QStringLiteral("green.png")); }
  QTemporaryDir dir;
};

// True if a visible pixel is clearly green. The thresholds leave room for smoothing, and a null
// image has no pixels and gives false.
bool shows_green(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.alpha() > 0 && c.green() > 200 && c.red() < 60) return true;
    }
  return false;
}

struct ReachRow {
  const char* name;
  const char* body;  // %1 is the local file's path
};
class OutsideReferences : public testing::TestWithParam<ReachRow> {};

TEST_P(OutsideReferences, NeverDrawTheLocalFile) {
  LocalFile file;
  // The path is filled into the body alone, since arg binds before the plus signs.
  const QString svg = kHead + QString::fromUtf8(GetParam().body).arg(file.path()) + QStringLiteral("</svg>");
  const QImage img = decode_source(svg);
  EXPECT_FALSE(shows_green(img)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OutsideReferences,
    testing::Values(ReachRow{"href path", "<image href='%1' width='20' height='20'/>"},
                    ReachRow{"xlink path", "<image xlink:href='%1' width='20' height='20'/>"},
                    ReachRow{"file address", "<image xlink:href='file://%1' width='20' height='20'/>"},
                    ReachRow{"spaced address", "<image xlink:href='  file://%1' width='20' height='20'/>"},
                    ReachRow{"use of another file", "<use xlink:href='%1#a'/>"},
                    ReachRow{"style import", "<style>@import url('%1');</style><rect width='20' height='20'/>"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "href path"
      // becomes "href_path". Rows must still differ after that.
      std::string n = info.param.name;
      for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST(SvgGuard, ReferencesInsideTheDocumentStillDraw) {
  // Both gradient stops are the same red, so the colour can be compared exactly. The left half is
  // drawn through a use element and a fill attribute, the right half through a style, which covers
  // three kinds of inner reference.
  const QString svg = kHead +
                      QStringLiteral("<defs><linearGradient id='g'><stop offset='0' stop-color='#ff0000'/>"
                                     "<stop offset='1' stop-color='#ff0000'/></linearGradient>"
                                     "<rect id='r' width='10' height='20' fill='url(#g)'/></defs>"
                                     "<use xlink:href='#r'/><rect x='10' width='10' height='20' style='fill:url(#g)'/></svg>");
  const QImage img = decode_source(svg);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixelColor(5, 10), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(15, 10), QColor(255, 0, 0));
}

TEST(SvgGuard, OutsideAttributesAreDroppedAndTheRestKept) {
  // The fill points at another file and must go, while the plain stroke beside it stays. The
  // embedded data image loses its href too. Attributes come back in double quotes because the text
  // is written anew.
  const QByteArray out = self_contained_svg(
      "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4' fill='url(/x.svg#p)' "
      "stroke='#00f'/><image href='data:image/png;base64,AAAA'/></svg>");
  EXPECT_FALSE(out.contains("url(")) << out.constData();
  EXPECT_FALSE(out.contains("href")) << out.constData();
  EXPECT_TRUE(out.contains("stroke=\"#00f\"")) << out.constData();
}

TEST(SvgGuard, DoctypesAndEntitiesAreRefused) {
  LocalFile file;
  const QString entity = QStringLiteral("<!DOCTYPE svg [<!ENTITY x SYSTEM 'file://%1'>]>").arg(file.path());
  EXPECT_TRUE(self_contained_svg((entity + kHead + "<text>&x;</text></svg>").toUtf8()).isEmpty());
  // The entity is declared but not used here, so the doctype alone is enough for a refusal.
  EXPECT_TRUE(decode_source(entity + kHead + "<rect width='20' height='20'/></svg>").isNull());
  EXPECT_TRUE(self_contained_svg("<svg").isEmpty());
}
}  // namespace
