#include "zevador_edit/shelf/svg_guard.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
QString unquoted(QStringView v) {
  v = v.trimmed();
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
  return v.trimmed().toString();
}

// Every url(…) must name a fragment of this document; a CSS escape could hide one, so any
// backslash counts as outside too.
bool urls_stay_inside(QStringView text) {
  if (text.contains(u'\\') || text.contains(u"@import", Qt::CaseInsensitive)) return false;
  for (qsizetype at = text.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(u"url(", at + 4, Qt::CaseInsensitive)) {
    const qsizetype close = text.indexOf(u')', at);
    if (close < 0 || !unquoted(text.mid(at + 4, close - at - 4)).startsWith(u'#')) return false;
  }
  return true;
}

bool is_link(QStringView name) { return name == u"href" || name.endsWith(u":href"); }

bool attribute_stays_inside(const QXmlStreamAttribute& a) {
  if (is_link(a.qualifiedName()) && !a.value().trimmed().startsWith(u'#')) return false;
  return urls_stay_inside(a.value());
}

// Copies one element's start tag, dropping attributes that point outside.
void copy_start(const QXmlStreamReader& in, QXmlStreamWriter& out) {
  out.writeStartElement(in.qualifiedName().toString());
  for (const QXmlStreamAttribute& a : in.attributes())
    if (attribute_stays_inside(a)) out.writeAttribute(a.qualifiedName().toString(), a.value().toString());
}
}  // namespace

QByteArray self_contained_svg(const QByteArray& svg) {
  QXmlStreamReader in(svg);
  // Names stay as written, prefixes included, so the copy declares exactly what the source did.
  in.setNamespaceProcessing(false);
  QByteArray result;
  QXmlStreamWriter out(&result);
  QString style_name;  // the open <style> element, whose text is checked whole
  QString style_text;
  while (!in.atEnd()) {
    switch (in.readNext()) {
      case QXmlStreamReader::DTD:
      case QXmlStreamReader::EntityReference: return {};
      case QXmlStreamReader::StartDocument: out.writeStartDocument(); break;
      case QXmlStreamReader::StartElement:
        copy_start(in, out);
        if (in.name() == u"style" || in.name().endsWith(u":style")) style_name = in.qualifiedName().toString();
        break;
      case QXmlStreamReader::EndElement:
        if (!style_name.isEmpty() && in.qualifiedName() == style_name) {
          if (urls_stay_inside(style_text)) out.writeCharacters(style_text);
          style_name.clear();
          style_text.clear();
        }
        out.writeEndElement();
        break;
      case QXmlStreamReader::Characters:
        if (!style_name.isEmpty()) style_text += in.text();
        else if (in.isCDATA()) out.writeCDATA(in.text().toString());
        else out.writeCharacters(in.text().toString());
        break;
      default: break;  // comments and processing instructions (an xml-stylesheet) are left out
    }
  }
  if (in.hasError()) return {};
  return result;
}
