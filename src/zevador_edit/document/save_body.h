#pragma once
#include "zevador_edit/document/document.h"

/// The largest body the service takes (8 MiB), less a margin for what edits add uncounted (entities).
constexpr int64_t SAVE_BODY_MAX = (int64_t(8) << 20) - (int64_t(64) << 10);

/// The body a save sends: name, def, studio and the template (requested view switch, else def's).
Json save_body(const Document& doc, const QString& requested_template = {});

/// The save body's JSON text, written without copying the document.
std::string save_body_text(const Document& doc, const QString& requested_template = {});
