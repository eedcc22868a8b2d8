// editor_shot PAYLOAD.json OUT.png [--level=N] [--keys] [--select=X,Y] [--stay]: the real editor
// opened on a payload in BUILD, on level N, with the keys sheet shown or the thing at cell (X, Y)
// selected, written as the window's PNG. --stay keeps the window open instead (to try it by hand).
#include "common/json_read.h"
#include "common/settings.h"
#include "launcher/launcher.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/pick.h"
#include "zevador_edit/shelf/levels.h"
#include "zevador_edit/workspace/editor.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  QFile file(args.value(0));
  if (args.size() < 2 || args.value(0).startsWith(u"--") || !file.open(QIODevice::ReadOnly)) {
    std::fputs("usage: editor_shot PAYLOAD.json OUT.png [--level=N] [--keys] [--select=X,Y] [--stay]\n", stderr);
    return 2;
  }
  Launcher launcher(QStringList{QStringLiteral("--smoke-mode=build")});
  launcher.resize(1280, 800);
  launcher.start();
  launcher.show();
  launcher._open_editor_data(QStringLiteral("shot"), jr::parse_object(file.readAll().toStdString()));
  Editor* ed = launcher._editor;
  if (!ed) return 1;
  EditorModel& m = ed->model();
  shelf::_open_level(m, switch_value(args, QStringLiteral("level")).toInt());
  if (!switch_value(args, QStringLiteral("keys")).isEmpty()) {
    m.canvas.keys_shown = true;
    m.note(Aspect::View);
  }
  const QStringList cell = switch_value(args, QStringLiteral("select")).split(u',');
  if (cell.size() == 2) canvas::select(m, canvas::_hit_test(m.doc._map(), PickResult{cell[0].toInt(), cell[1].toInt(), cell[0].toDouble(), cell[1].toDouble(), true}));
  if (!switch_value(args, QStringLiteral("stay")).isEmpty()) return app.exec();
  QTimer::singleShot(800, &launcher, [&] {
    const bool ok = launcher.grab().save(args.value(1));
    if (!ok) std::fprintf(stderr, "editor_shot: cannot write %s\n", qPrintable(args.value(1)));
    app.exit(ok ? 0 : 1);
  });
  return app.exec();
}
