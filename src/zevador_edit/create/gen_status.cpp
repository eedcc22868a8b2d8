/*
 * Turns the outcome of a sprite generation into the sentence the user reads, using nothing but the
 * arguments and sending nothing itself. Most of the texts are fixed or filled with one or two
 * numbers; gen_status alone chooses by HTTP status, passing a refusal's reason through reason_of
 * first.
 */
#include "zevador_edit/create/gen_status.h"

#include "zevador_edit/create/gen_request.h"

QString gen_short_text(int64_t coins) {
  return QStringLiteral("You need %1 Brassbits for a sprite. You have %2.").arg(GEN_PRICE).arg(coins);
}

QString gen_drawing_text() { return QStringLiteral("Drawing your sprite... this takes about a minute."); }

QString sign_in_expired_text() { return QStringLiteral("Sign in expired. Reopen the creator."); }

QString gen_unreachable_text() { return QStringLiteral("Could not reach RO Zodaro. Check the connection."); }

QString gen_too_long_text(int length) {
  return QStringLiteral("Describe it in at most %1 characters; this description has %2.").arg(GEN_PROMPT_MAX).arg(length);
}

namespace {
// The service's reason, as plain text of one bounded line.
QString reason_of(const Json& answer) {
  QString why;
  // The cut to 160 comes before the filter, so dropped characters count toward it; line breaks are
  // not printable and go too.
  for (const QChar c : jr::text(answer, "error").left(160))
    if (c.isPrint()) why += c;
  return why.trimmed();
}
}  // namespace

QString gen_status(int status, const Json& answer, const QString& prompt) {
  if (status == 400) {
    const QString why = reason_of(answer);
    return QStringLiteral("RO Zodaro could not use that description") + (why.isEmpty() ? QString() : QStringLiteral(": ") + why) +
           QStringLiteral(". Change it and try again; nothing was charged.");
  }
  if (status == 402)
    return QStringLiteral("Not enough Brassbits: a sprite costs %1 BB.").arg(jr::whole(answer, "price", GEN_PRICE));
  // Reached with 400 and 402 already handled. The outcome may be unknown here, so this text leaves
  // the charge open where the 400 text rules it out.
  if (!read_gen_answer(status, answer).ok)
    return QStringLiteral("The sprite did not arrive. Nothing was charged unless it did. Try again in a minute.");
  return gen_display_name(prompt) + QStringLiteral(" is ready under MY ASSETS.");
}
