#include "zevador_edit/shelf/svg_guard.h"

#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>
#include <vector>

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

bool is_use(QStringView name) { return name == u"use" || name.endsWith(u":use"); }

// Counts elements as they open and close: a <use> draws its target's whole subtree again, so its
// weight is known only once every id has been seen. A <use> of a subtree holding a <use> is
// refused, which also refuses cycles and exponential fan-out.
class ElementCount {
 public:
  void open(const QXmlStreamReader& in) {
    Frame f;
    for (const QXmlStreamAttribute& a : in.attributes()) {
      if (a.qualifiedName() == u"id") f.id = a.value().toString();
      if (is_use(in.qualifiedName()) && is_link(a.qualifiedName()) && a.value().trimmed().startsWith(u'#'))
        uses_.push_back(a.value().trimmed().mid(1).toString());
    }
    f.has_use = is_use(in.qualifiedName());
    open_.push_back(std::move(f));
    ++elements_;
  }
  void close() {
    if (open_.empty()) return;
    Frame f = std::move(open_.back());
    open_.pop_back();
    if (!f.id.isEmpty()) subtrees_.insert(f.id, {f.size, f.has_use});
    if (!open_.empty()) {
      open_.back().size += f.size;
      open_.back().has_use |= f.has_use;
    }
  }
  qint64 raw() const { return elements_; }
  /// The elements drawn with every <use> expanded; max + 1 when it cannot be bounded.
  qint64 drawn(qint64 max) const {
    qint64 n = elements_;
    for (const QString& target : uses_) {
      const auto it = subtrees_.constFind(target);
      if (it == subtrees_.constEnd()) continue;  // names nothing: draws nothing
      if (it->has_use) return max + 1;
      n += it->size;
      if (n > max) return max + 1;
    }
    return n;
  }

 private:
  struct Frame {
    QString id;
    qint64 size = 1;
    bool has_use = false;
  };
  struct Subtree {
    qint64 size;
    bool has_use;
  };
  std::vector<Frame> open_;
  QHash<QString, Subtree> subtrees_;
  std::vector<QString> uses_;
  qint64 elements_ = 0;
};
}  // namespace

GuardedSvg guard_svg(const QByteArray& svg, qint64 max_elements) {
  QXmlStreamReader in(svg);
  // Names stay as written, prefixes included, so the copy declares exactly what the source did.
  in.setNamespaceProcessing(false);
  GuardedSvg out;
  QXmlStreamWriter w(&out.text);
  ElementCount count;
  QString style_name;  // the open <style> element, whose text is checked whole
  QString style_text;
  auto refuse = [&](bool over) {
    out.text.clear();
    out.over = over;
    out.elements = count.raw();
    return out;
  };
  while (!in.atEnd()) {
    switch (in.readNext()) {
      case QXmlStreamReader::DTD:
      case QXmlStreamReader::EntityReference: return refuse(false);
      case QXmlStreamReader::StartDocument: w.writeStartDocument(); break;
      case QXmlStreamReader::StartElement:
        count.open(in);
        if (count.raw() > max_elements) return refuse(true);
        copy_start(in, w);
        if (in.name() == u"style" || in.name().endsWith(u":style")) style_name = in.qualifiedName().toString();
        break;
      case QXmlStreamReader::EndElement:
        count.close();
        if (!style_name.isEmpty() && in.qualifiedName() == style_name) {
          if (urls_stay_inside(style_text)) w.writeCharacters(style_text);
          style_name.clear();
          style_text.clear();
        }
        w.writeEndElement();
        break;
      case QXmlStreamReader::Characters:
        if (!style_name.isEmpty()) style_text += in.text();
        else if (in.isCDATA()) w.writeCDATA(in.text().toString());
        else w.writeCharacters(in.text().toString());
        break;
      default: break;  // comments and processing instructions (an xml-stylesheet) are left out
    }
  }
  if (in.hasError()) return refuse(false);
  out.elements = count.drawn(max_elements);
  if (out.elements > max_elements) {
    out.text.clear();
    out.over = true;
  }
  return out;
}

QByteArray self_contained_svg(const QByteArray& svg) {
  return guard_svg(svg, std::numeric_limits<qint64>::max() - 1).text;
}
