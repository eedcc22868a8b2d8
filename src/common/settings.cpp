/*
 * Works out the service's base address from the command line, the environment or a built-in
 * default, and keeps one process-wide copy. The derived addresses are built from that copy at each
 * call, so they follow set_site().
 */
#include "common/settings.h"

#include <QtGlobal>

namespace {
const char* kDefaultSite = "http://127.0.0.1:8787";
QString& site_ref() {
  static QString s = QString::fromLatin1(kDefaultSite);
  return s;
}
QString trimmed_site(QString s) {
  // Addresses are extended with "/api" or "/play/", so a kept slash would double.
  s = s.trimmed();
  while (s.endsWith(u'/')) s.chop(1);
  return s;
}
}  // namespace

QStringList user_args(const QStringList& argv) {
  const int i = argv.indexOf(QStringLiteral("--"));
  return i < 0 ? QStringList{} : argv.mid(i + 1);
}

QString switch_value(const QStringList& args, const QString& key) {
  const QString bare = QStringLiteral("--") + key;
  const QString with = bare + u'=';
  for (const QString& a : args) {
    // The first match wins, whether bare or with a value.
    if (a == bare) return QStringLiteral("1");
    if (a.startsWith(with)) return a.mid(with.size());
  }
  return {};
}

QString site_setting(const QStringList& args) {
  const QString flag = switch_value(args, QStringLiteral("site"));
  // "1" is what a bare --site yields; it names no address, so the environment is tried next.
  if (!flag.isEmpty() && flag != u"1") return trimmed_site(flag);
  const QString env = qEnvironmentVariable("ZODARO_SITE");
  if (!env.trimmed().isEmpty()) return trimmed_site(env);
  return QString::fromLatin1(kDefaultSite);
}

QString SITE() { return site_ref(); }
void set_site(const QString& site) { site_ref() = trimmed_site(site); }
QString GAPI() { return SITE() + QStringLiteral("/api"); }
QString PLAY_URL() { return SITE() + QStringLiteral("/play/"); }
