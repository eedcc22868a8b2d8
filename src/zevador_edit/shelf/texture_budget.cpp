/*
 * Works out the byte budget for decoded art from the switch or the environment, and keeps the one
 * process-wide value behind a getter and a setter.
 */
#include "zevador_edit/shelf/texture_budget.h"

#include "common/settings.h"

#include <QString>

namespace {
qint64& budget_ref() {
  static qint64 bytes = DEFAULT_TEXTURE_BUDGET;
  return bytes;
}

// Megabytes as typed: a whole number within the allowed range, else 0.
qint64 megabytes(const QString& text) {
  bool ok = false;
  const qint64 mb = text.trimmed().toLongLong(&ok);
  return ok && mb >= 16 && mb <= 65536 ? mb : 0;
}
}  // namespace

qint64 texture_budget_setting(const QStringList& args) {
  const QString flag = switch_value(args, QStringLiteral("texture-cache-mb"));
  qint64 mb = flag.isEmpty() || flag == u"1" ? 0 : megabytes(flag);
  // Only an empty flag falls through to the environment: a flag of "abc" or "8" gives the default
  // even when the variable is valid.
  if (mb == 0 && flag.isEmpty()) mb = megabytes(qEnvironmentVariable("ZODARO_TEXTURE_CACHE_MB"));
  return mb ? mb << 20 : DEFAULT_TEXTURE_BUDGET;
}

qint64 TEXTURE_BUDGET() { return budget_ref(); }
void set_texture_budget(qint64 bytes) { budget_ref() = bytes > 0 ? bytes : DEFAULT_TEXTURE_BUDGET; }
