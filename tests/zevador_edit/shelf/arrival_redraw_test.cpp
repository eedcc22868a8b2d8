// The editor's canvas redraws when fetched art lands, also while its frame clock stands still.
#include "asset_server.h"
#include "common/settings.h"
#include "image_bytes.h"
#include "launcher/launcher.h"
#include "sample/sample_project.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
bool wait_until(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    paints += e->type() == QEvent::Paint;
    return false;
  }
};

TEST(TextureArrival, RedrawsTheEditorsCanvas) {
  AssetServer server;
  set_site(server.site());
  server.set("grass-remote", {200, encoded("png").toStdString(), 200});
  Json payload = sample::_smoke_data(true);
  payload["palette"]["ground"]["grass"]["svg"] = "t4:grass-remote";
  Launcher launcher({});
  launcher.resize(1280, 800);
  launcher.start();
  launcher.show();
  launcher._open_editor_data(QStringLiteral("g1"), payload);
  Editor* ed = launcher._editor;
  ASSERT_NE(ed, nullptr);
  ed->_set_mode(QStringLiteral("build"));
  // Without the frame clock only the arrival can ask for the next frame.
  for (QTimer* t : ed->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) t->stop();
  ed->map_view->grab();  // the first frame asks for the ground image
  ASSERT_TRUE(ed->model().textures->pending("g:grass"));
  QCoreApplication::processEvents();
  PaintCounter counter;
  ed->map_view->installEventFilter(&counter);
  ASSERT_TRUE(wait_until([&] { return ed->model().textures->has("g:grass"); }));
  EXPECT_TRUE(wait_until([&] { return counter.paints > 0; }, 1000));
  ed->map_view->removeEventFilter(&counter);
}

}  // namespace
