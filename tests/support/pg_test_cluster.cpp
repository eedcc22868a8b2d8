// pg_test_cluster start|stop: the PostgreSQL server one ctest run shares (its `pg` fixture).
#include "support/pg_cluster.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString command = argc > 1 ? argv[1] : "";
  QFile file(QStringLiteral(GL_BUILD_DIR "/pg-test.dir"));
  QString old;
  if (file.open(QIODevice::ReadOnly)) old = QString::fromUtf8(file.readAll()).trimmed();
  file.close();
  if (!old.isEmpty()) pg_test::stop_cluster(old);  // one left by a run that was cut short
  file.remove();
  if (command == "stop") return 0;
  if (command != "start") return std::fprintf(stderr, "usage: pg_test_cluster start|stop\n"), 2;
  QString error;
  const QString folder = pg_test::start_cluster(error);
  if (folder.isEmpty()) return std::fprintf(stderr, "%s\n", qPrintable(error)), 1;
  if (!file.open(QIODevice::WriteOnly) || file.write(folder.toUtf8()) < 0) return 1;
  std::printf("PostgreSQL for the tests in %s\n", qPrintable(folder));
  return 0;
}
