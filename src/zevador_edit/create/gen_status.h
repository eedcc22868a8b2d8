#pragma once
// The status-line texts of a generation, as functions of where it ended.
#include "common/json_read.h"

#include <QString>
#include <cstdint>

/// A loaded balance below the price; nothing is sent.
QString gen_short_text(int64_t coins);
/// The request is about to go out.
QString gen_drawing_text();
/// No fresh identity token (shared by the store's actions).
QString sign_in_expired_text();
/// The request could not be started.
QString gen_unreachable_text();
/// A prompt longer than the service takes; nothing is sent.
QString gen_too_long_text(int length);
/// The text an answered (or unanswered, status 0) generation ends with; for a success the
/// sprite's display name, made from prompt, " is ready under MY ASSETS.".
QString gen_status(int status, const Json& answer, const QString& prompt);
