/*
 * Starts the launcher: applies the site and texture settings from the arguments, then builds,
 * starts and shows the window.
 */
#include "common/settings.h"
#include "launcher/first_paint.h"
#include "launcher/launcher.h"
#include "zevador_edit/shelf/texture_budget.h"

#include <QApplication>
#include <QElapsedTimer>

int main(int argc, char** argv) {
  // Runs before QApplication is built, so Qt's own start-up is counted.
  QElapsedTimer started;
  started.start();
  QApplication app(argc, argv);
  // AppDataLocation is derived from these two names; changing either moves the session file.
  QCoreApplication::setApplicationName(QStringLiteral("Game Launcher"));
  QCoreApplication::setOrganizationName(QStringLiteral("RO Zodaro"));
  const QStringList args = user_args(QCoreApplication::arguments());
  set_site(site_setting(args));
  set_texture_budget(texture_budget_setting(args));
  Launcher launcher(args);
  launcher.resize(1280, 800);
  launcher.start();
  report_first_paint(&launcher, started);
  launcher.show();
  return app.exec();
}
