/*
 * Passes addresses to Qt's desktop services and ignores whether one opened.
 */
#include "launcher/browser.h"

#include <QDesktopServices>

void DesktopBrowser::open(const QUrl& url) { QDesktopServices::openUrl(url); }
