#pragma once
#include <QString>
#include <QStringList>

/// The user arguments: those after the first lone "--" of argv.
QStringList user_args(const QStringList& argv);
/// The value of switch "--key" among the user arguments: "1" when bare, the text after "=", or "".
QString switch_value(const QStringList& args, const QString& key);

/// SITE: --site=, else ZODARO_SITE, else the local service; no trailing slash.
QString site_setting(const QStringList& args);
/// The process-wide SITE, set once at start-up (default until then).
QString SITE();
void set_site(const QString& site);
/// SITE + "/api".
QString GAPI();
/// SITE + "/play/".
QString PLAY_URL();
