#pragma once
#include <QString>

/// Percent-encodes s as one URL path segment or query value: only unreserved characters stay.
QString url_segment(const QString& s);
/// False for texts that cannot stand as one path segment however escaped: empty, "." and "..".
bool segment_ok(const QString& s);
/// True when url's host is loopback (127.0.0.0/8, ::1, localhost).
bool is_loopback_url(const QString& url);
/// True when a bearer token may be sent to url: https, or plain http to loopback.
bool may_send_token(const QString& url);
/// The host name of a URL ("" when it has none).
QString url_host(const QString& url);
