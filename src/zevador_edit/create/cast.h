#pragma once
// Adding a made character to the game's cast and to the creator's own placeable things.
#include "zevador_edit/create/avatar.h"

#include "common/json_read.h"

#include <QDateTime>

class Document;

/// The name a new cast member gets: trimmed, at most 40 characters; when blank "My hero" for a
/// hero and "New character" for a person.
QString cast_name(const Avatar& a);
/// Adds the character: an earlier hero of the cast becomes a person, then the cast member and its
/// placeable are appended and the document is marked changed. Returns the new cast member.
Json add_character_to(Document& doc, const Avatar& a, qint64 now_ms = QDateTime::currentMSecsSinceEpoch());
/// The status line after adding a character of that name.
QString joined_text(const QString& name);

/// How the creator's cast list names a member ("Character" without a name).
QString cast_row_name(const Json& member);
/// How the cast list gives a member's role: "Hero" or "Person".
QString cast_row_role(const Json& member);
