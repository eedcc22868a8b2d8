// The BUILD shelf's ground column: one swatch per palette ground, pressing one arms the paint tool.
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/shelf/shelf_row.h"
#include "zevador_edit/shelf/shelf_rules.h"
#include "zevador_edit/shelf/shelf_widgets.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace shelf {
namespace {
constexpr int kColumns = 5;
const QSize kCell(46, 32);
}  // namespace

QWidget* _ground_column(EditorModel& m) {
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("groundColumn"));
  column->setAttribute(Qt::WA_TranslucentBackground);
  auto* lines = new QVBoxLayout(column);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(6);
  QLabel* title = kit::_lab(ground_column_title(m.doc.projection, m.doc.template_), 9, ec::MUTED, true);
  title->setWordWrap(false);
  lines->addWidget(title);
  auto* grid = new QGridLayout;
  grid->setSpacing(5);
  // Read once before the loop; it sets only the first marks, and _mark_held moves them afterwards.
  const QString held = canvas::tool_for(m.canvas.tool).holds(m.canvas.tool);
  int k = 0;
  for (const auto& [key, ground] : jr::object(m.doc.palette, "ground").items()) {
    const QString id = QString::fromStdString(key);
    const QImage& art = m.textures->_ground_tex(id);
    ShelfSwatch* sw = _swatch(art, display_name(ground, id), kCell, held == ground_key(id));
    sw->setObjectName(QStringLiteral("swatch_") + id);
    // _mark_held compares this with what the tool holds, so it must be the same key as the one
    // used for the starting mark above.
    sw->hold_key = ground_key(id);
    // The swatch starts with the picture the cache gives now and takes later ones through this
    // callback. TextureCache::ground_key names the texture here; it is a different function from
    // the shelf's ground_key.
    m.textures->follow(TextureCache::ground_key(id), sw, [sw](const QImage& img) { sw->set_picture(img); });
    sw->on_press = [&m, id] { choose_ground(m, id); };
    previews(m, sw, ground_key(id), ground_info(m.doc.palette, id));
    // Fills row by row: with 5 columns, the swatch at k = 7 lands in row 1, column 2, both counted
    // from 0.
    grid->addWidget(sw, k / kColumns, k % kColumns);
    ++k;
  }
  lines->addLayout(grid);
  // Takes up the spare height, so the title and swatches stay at the top.
  lines->addStretch(1);
  return column;
}
}  // namespace shelf
