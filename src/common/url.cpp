/*
 * Rules for using URLs: escaping one path segment, reading a host, and deciding whether an address
 * may be sent a bearer token.
 */
#include "common/url.h"

#include <QHostAddress>
#include <QUrl>

QString url_segment(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

bool segment_ok(const QString& s) { return !s.isEmpty() && s != u"." && s != u".."; }

QString url_host(const QString& url) { return QUrl(url).host(); }

bool is_loopback_url(const QString& url) {
  const QString host = QUrl(url).host().toLower();
  if (host == u"localhost") return true;
  QHostAddress addr;
  // Nothing is looked up: setAddress takes only literal addresses, so other names are not
  // loopback.
  return addr.setAddress(host) && addr.isLoopback();
}

bool may_send_token(const QString& url) {
  const QUrl u(url);
  const QString scheme = u.scheme().toLower();
  return scheme == u"https" || (scheme == u"http" && is_loopback_url(url));
}
