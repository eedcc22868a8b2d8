/*
 * Builds the save request's body in two forms, a JSON value and its text, with the same members in
 * the same order. A member added to one must be added to the other, since EditorModel::save_room
 * measures the text.
 */
#include "zevador_edit/document/save_body.h"

namespace {
// When both the request and the definition's template are empty, the callers leave the key out.
QString body_template(const Document& doc, const QString& requested) {
  return requested.isEmpty() ? jr::text(doc.def, "template") : requested;
}
}  // namespace

std::string save_body_text(const Document& doc, const QString& requested_template) {
  std::string out = "{\"name\":" + jr::dump(Json(jr::text(doc.def, "title", QStringLiteral("My game")).toStdString()));
  out += ",\"def\":" + jr::dump(doc.def);
  out += ",\"studio\":" + jr::dump(doc.studio);
  const QString t = body_template(doc, requested_template);
  if (!t.isEmpty()) out += ",\"template\":" + jr::dump(Json(t.toStdString()));
  out += '}';
  return out;
}

Json save_body(const Document& doc, const QString& requested_template) {
  Json body = Json::object();
  body["name"] = jr::text(doc.def, "title", QStringLiteral("My game")).toStdString();
  body["def"] = doc.def;
  body["studio"] = doc.studio;
  const QString t = body_template(doc, requested_template);
  if (!t.isEmpty()) body["template"] = t.toStdString();
  return body;
}
