#pragma once
#include "zevador_edit/document/document.h"

/// The body a save sends: name, def, studio and the template (requested view switch, else def's).
Json save_body(const Document& doc, const QString& requested_template = {});

/// The save body's JSON text, written without copying the document.
std::string save_body_text(const Document& doc, const QString& requested_template = {});
