#pragma once
// How many bytes of decoded art an editor keeps: a setting, like SITE.
#include <QStringList>
#include <QtGlobal>

/// The default: 256 MB.
constexpr qint64 DEFAULT_TEXTURE_BUDGET = qint64(256) << 20;

/// --texture-cache-mb=<n>, else ZODARO_TEXTURE_CACHE_MB, else the default; whole megabytes from
/// 16 to 65536, anything else (not a number, a bare switch) giving the default.
qint64 texture_budget_setting(const QStringList& args);
/// The process-wide budget, set once at start-up (the default until then).
qint64 TEXTURE_BUDGET();
void set_texture_budget(qint64 bytes);
