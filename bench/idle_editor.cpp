// An idle editor for whole-process CPU figures: the smoke run's window (the sample with its level)
// in a mode and title look, left shown, minimized or hidden. It runs until it is killed; a script
// reads its CPU time from outside (bench/idle_cpu.sh).
//   idle_editor -- [--smoke-mode=MODE] [--look=ID] [--window=shown|minimized|hidden]
#include "common/settings.h"
#include "launcher/launcher.h"
#include "zevador_edit/workspace/editor.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList args = user_args(QCoreApplication::arguments());
  args << QStringLiteral("--editor-smoke") << QStringLiteral("--with-level");
  Launcher launcher(args);
  launcher.resize(1280, 800);
  launcher.start();
  launcher.show();
  const QString look = switch_value(args, QStringLiteral("look"));
  const QString window = switch_value(args, QStringLiteral("window"));
  // After the editor has opened (the smoke run opens it on the first turn of the loop).
  QTimer::singleShot(300, &launcher, [&] {
    if (!look.isEmpty() && launcher._editor) {
      EditorModel& m = launcher._editor->model();
      m.doc.def["titleScreen"]["template"] = look.toStdString();
      m.note(Aspect::Side | Aspect::View);
    }
    if (window == u"minimized") launcher.showMinimized();
    if (window == u"hidden") launcher.hide();
  });
  return app.exec();
}
