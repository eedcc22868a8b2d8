#pragma once
// Sprite generation as data: whether a press may send, the request, and reading its answer.
#include "common/service_request.h"
#include "zevador_edit/create/gen_state.h"

#include <QString>
#include <optional>

/// The longest description the service draws from, in characters (it refuses longer ones).
constexpr int GEN_PROMPT_MAX = 500;

/// What a press of the generate button leads to before anything is sent.
enum class GenStart {
  Ignore,        // blank prompt, or a generation already waiting
  TooLong,       // a trimmed prompt past GEN_PROMPT_MAX: say so, send nothing
  ShortOfCoins,  // a loaded balance below GEN_PRICE: say so, send nothing
  Send,
};
/// The length of a prompt as the service counts it: characters (code points) of the trimmed text.
int gen_prompt_length(const QString& prompt);
GenStart gen_start(const GenState& gen);

/// POST "/projects/<game id>/assets" with {"kind": "generate", "prompt": the trimmed prompt}; none
/// when the game id cannot stand as a path segment (the request cannot be started).
std::optional<ServiceRequest> gen_request(const QString& game_id, const QString& prompt);

struct GenAnswer {
  bool ok = false;  // status 200 with a non-empty "sprite"
  QString sprite;   // "img:" and an asset id
  QString marker;   // the image source the sprite is drawn from; may be empty
};
GenAnswer read_gen_answer(int status, const Json& answer);

/// The generated sprite's name: the first 32 characters of the trimmed prompt in Title case
/// ("Sprite" when nothing of it is left), the name the service gives the asset too.
QString gen_display_name(const QString& prompt);
