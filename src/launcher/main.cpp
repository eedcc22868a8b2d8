#include "common/settings.h"
#include "launcher/launcher.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Game Launcher"));
  QCoreApplication::setOrganizationName(QStringLiteral("RO Zodaro"));
  const QStringList args = user_args(QCoreApplication::arguments());
  set_site(site_setting(args));
  Launcher launcher(args);
  launcher.resize(1280, 800);
  launcher.start();
  launcher.show();
  return app.exec();
}
