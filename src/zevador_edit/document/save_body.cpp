#include "zevador_edit/document/save_body.h"

Json save_body(const Document& doc, const QString& requested_template) {
  Json body = Json::object();
  body["name"] = jr::text(doc.def, "title", QStringLiteral("My game")).toStdString();
  body["def"] = doc.def;
  body["studio"] = doc.studio;
  const QString t = requested_template.isEmpty() ? jr::text(doc.def, "template") : requested_template;
  if (!t.isEmpty()) body["template"] = t.toStdString();
  return body;
}
