#include "offscreen_tool.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>

void use_offscreen_platform() {
  // SVG text needs fonts, and fonts need a QGuiApplication: there is no screen here to show one on.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type >= QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
  });
}
