#include "zevador_edit/create/gen_status.h"

#include "zevador_edit/create/gen_request.h"

QString gen_short_text(int64_t coins) {
  return QStringLiteral("You need %1 Brassbits for a sprite. You have %2.").arg(GEN_PRICE).arg(coins);
}

QString gen_drawing_text() { return QStringLiteral("Drawing your sprite... this takes about a minute."); }

QString sign_in_expired_text() { return QStringLiteral("Sign in expired. Reopen the creator."); }

QString gen_unreachable_text() { return QStringLiteral("Could not reach RO Zodaro. Check the connection."); }

QString gen_status(int status, const Json& answer, const QString& prompt) {
  if (status == 402)
    return QStringLiteral("Not enough Brassbits: a sprite costs %1 BB.").arg(jr::whole(answer, "price", GEN_PRICE));
  if (!read_gen_answer(status, answer).ok)
    return QStringLiteral("The sprite did not arrive. Nothing was charged unless it did. Try again in a minute.");
  return gen_display_name(prompt) + QStringLiteral(" is ready under MY ASSETS.");
}
