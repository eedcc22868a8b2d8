// render_level as a whole process: its PNG is the canvas's own drawing of the whole level.
#include "bench/tool_run.h"
#include "bench_level.h"
#include "sample/sample_project.h"
#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/texture_cache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>

namespace {
// The whole level drawn at once into one image, nothing culled: what every strip must add up to.
QImage drawn_whole(const Json& payload) {
  Document doc;
  doc.setup(QStringLiteral("render"), payload);
  TextureCache art(doc);
  MapScene sc;
  sc.map = &doc._map();
  sc.proj = projection_of(doc);
  sc.zoom = 1;  // the tool's default
  sc.grid_on = true;
  sc.default_tile = doc.default_tile.toStdString();
  const QRectF b = level_bounds(sc);
  const int w = int(std::ceil(b.width())), h = int(std::ceil(b.height()));
  sc.cam = QPointF(-w / 2.0 - b.left(), -h / 2.0 - b.top());
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&img);
    paint_map(p, sc, art, QSizeF(w, h), QRectF(0, 0, w, h), false);
  }
  return img.convertToFormat(QImage::Format_RGB888);
}

bool write_json(const QString& path, const Json& j) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(QByteArray::fromStdString(jr::dump(j))) > 0;
}

// A level whose ground art holds text (fonts need a GUI application) and one standing sprite.
Json text_art_payload() {
  Json p = bench_level_payload(3);
  p["palette"]["ground"]["grass"]["svg"] =
      "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='64'><rect width='128' height='64' fill='#3a6'/>"
      "<text x='20' y='40' font-size='24' fill='#fff'>Hi</text></svg>";
  p["placeables"] = Json::array({{{"kind", "npc"}, {"sprite", "char:1,2,3,4"},
                                  {"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='80'>"
                                          "<circle cx='20' cy='30' r='18' fill='#c33'/></svg>"}}});
  p["def"]["maps"][0]["entities"] = Json::array({{{"id", "e1"}, {"x", 1.5}, {"y", 1.5}, {"sprite", "char:1,2,3,4"}}});
  return p;
}

// A level whose image is as wide as no multiple of four pixels and as high as no multiple of eight, so
// rows end part-way through a group of pixels and strips part-way through a band.
Json odd_sizes_payload() {
  Json p = bench_level_payload(9);
  p["palette"]["tileW"] = 131;
  p["palette"]["tileH"] = 61;
  return p;
}

// The same level seen from above: its grid is lines across the whole map, not outlines per cell.
Json top_down_payload() {
  Json p = bench_level_payload(9);
  p["palette"]["projection"] = "top";
  return p;
}

struct LevelCase {
  const char* name;
  Json (*payload)();
};

class RenderLevelPixels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RenderLevelPixels, AreTheWholeLevelDrawnAtOnce) {
  QTemporaryDir dir;
  const Json payload = GetParam().payload();
  const QString in = dir.filePath(QStringLiteral("p.json")), out = dir.filePath(QStringLiteral("l.png"));
  ASSERT_TRUE(write_json(in, payload));
  const ToolRun r = run_tool(QStringLiteral("render_level"), {in, out});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QImage want = drawn_whole(payload);
  const QImage got = QImage(out, "PNG").convertToFormat(QImage::Format_RGB888);
  ASSERT_EQ(got.size(), want.size());
  int differing = 0;
  for (int y = 0; y < want.height(); ++y)
    differing += std::memcmp(got.constScanLine(y), want.constScanLine(y), size_t(want.width()) * 3) != 0;
  EXPECT_EQ(differing, 0) << "rows differ";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Table, RenderLevelPixels,
                         ::testing::Values(LevelCase{"bench9", [] { return bench_level_payload(9); }},
                                           LevelCase{"sample", [] { return sample::_smoke_data(true); }},
                                           LevelCase{"text_art", text_art_payload},
                                           LevelCase{"odd_sizes", odd_sizes_payload},
                                           LevelCase{"top_down", top_down_payload}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderLevel, OversizedPaletteIsBoundedAndDrawn) {
  QTemporaryDir dir;
  Json p = bench_level_payload(1);
  for (const char* k : {"tileW", "tileH", "objectH"}) p["palette"][k] = 40000;
  const QString in = dir.filePath(QStringLiteral("p.json")), out = dir.filePath(QStringLiteral("l.png"));
  ASSERT_TRUE(write_json(in, p));
  const ToolRun r = run_tool(QStringLiteral("render_level"), {in, out});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QImage got(out, "PNG");
  EXPECT_LE(got.width(), MAX_TILE_SIZE);
  EXPECT_NE(got.pixelColor(got.width() / 2, got.height() - 2), map_fill()) << "the ground is drawn";
  EXPECT_EQ(got, drawn_whole(p).convertToFormat(got.format()));
}

TEST(RenderLevel, BenchPayloadNothingCanDrawIsRefused) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("p.json"));
  const ToolRun r = run_tool(QStringLiteral("render_level"), {QStringLiteral("--bench-payload=100000"), out});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err.trimmed().count(u'\n'), 0) << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(out));
}
}  // namespace
