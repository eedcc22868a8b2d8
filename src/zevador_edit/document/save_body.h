#pragma once
#include "zevador_edit/document/document.h"

/// The body a save sends: name, def, studio and the template (requested view switch, else def's).
Json save_body(const Document& doc, const QString& requested_template = {});
