// The BUILD shelf's ground column: one swatch per palette ground, pressing one arms the paint tool.
#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/inspector_texts.h"
#include "zevador_edit/shelf/shelf_row.h"
#include "zevador_edit/shelf/shelf_rules.h"
#include "zevador_edit/shelf/shelf_widgets.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kColumns = 5;
const QSize kCell(46, 32);

void choose_ground(Editor& ed, const QString& id) {
  ed.canvas.last_tile = id.toStdString();
  ed.canvas.tool = {{"mode", "ground"}, {"tile", id.toStdString()}};
  ed.canvas.sel = Json::object();
  ed._refresh_build_ui();
}
}  // namespace

QWidget* _ground_column(Editor& ed) {
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("groundColumn"));
  column->setAttribute(Qt::WA_TranslucentBackground);
  auto* lines = new QVBoxLayout(column);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(6);
  QLabel* title = kit::_lab(ground_column_title(ed.doc.projection, ed.doc.template_), 9, ec::MUTED, true);
  title->setWordWrap(false);
  lines->addWidget(title);
  auto* grid = new QGridLayout;
  grid->setSpacing(5);
  const Json& tool = ed.canvas.tool;
  const bool painting = jr::str(tool, "mode") == "ground";
  int k = 0;
  for (const auto& [key, ground] : jr::object(ed.doc.palette, "ground").items()) {
    const QString id = QString::fromStdString(key);
    const QImage& art = ed.textures ? ed.textures->_ground_tex(id) : QImage();
    ShelfSwatch* sw = _swatch(art, display_name(ground, id), kCell, painting && jr::text(tool, "tile") == id);
    sw->setObjectName(QStringLiteral("swatch_") + id);
    if (ed.textures) ed.textures->follow(TextureCache::ground_key(id), sw, [sw](const QImage& img) { sw->set_picture(img); });
    sw->on_press = [&ed, id] { choose_ground(ed, id); };
    sw->on_enter = [&ed, id] {
      const InfoText t = ground_info(ed.doc.palette, id);
      _show_info(ed, t.kicker, t.name, t.desc);
    };
    grid->addWidget(sw, k / kColumns, k % kColumns);
    ++k;
  }
  lines->addLayout(grid);
  lines->addStretch(1);
  return column;
}
