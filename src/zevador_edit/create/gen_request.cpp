/*
 * Decides whether a prompt may be sent, builds the request and interprets the answer, without
 * sending anything or changing any state itself.
 */
#include "zevador_edit/create/gen_request.h"

#include "common/text.h"
#include "common/url.h"

#include <QList>

// Counted in code points: an emoji such as a smiley face is one here, though it takes two UTF-16
// units in a QString.
int gen_prompt_length(const QString& prompt) { return int(prompt.trimmed().toUcs4().size()); }

GenStart gen_start(const GenState& gen) {
  if (gen.gen_busy || gen.gen_prompt.trimmed().isEmpty()) return GenStart::Ignore;
  if (gen_prompt_length(gen.gen_prompt) > GEN_PROMPT_MAX) return GenStart::TooLong;
  // A negative, still unknown balance does not hold the request back.
  if (gen.coins >= 0 && gen.coins < GEN_PRICE) return GenStart::ShortOfCoins;
  return GenStart::Send;
}

std::optional<ServiceRequest> gen_request(const QString& game_id, const QString& prompt) {
  if (!segment_ok(game_id)) return std::nullopt;
  Json body = {{"kind", "generate"}, {"prompt", prompt.trimmed().toStdString()}};
  return ServiceRequest{QStringLiteral("POST"), QStringLiteral("/projects/") + url_segment(game_id) + QStringLiteral("/assets"),
                        std::move(body)};
}

GenAnswer read_gen_answer(int status, const Json& answer) {
  GenAnswer a;
  a.sprite = jr::text(answer, "sprite");
  a.marker = jr::text(answer, "marker");
  // A 200 without a sprite counts as a failure too, so nothing is added for it.
  a.ok = status == 200 && !a.sprite.isEmpty();
  return a;
}

QString gen_display_name(const QString& prompt) {
  const QString name = title_case(first_chars(prompt.trimmed(), 32));
  return name.isEmpty() ? QStringLiteral("Sprite") : name;
}
