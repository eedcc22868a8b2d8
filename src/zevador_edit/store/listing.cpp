/*
 * Reads one store entry from JSON and derives the texts its card and inspector show. The badge,
 * the info text and the action label test mine, owned and a zero price in the same order, so they
 * agree on a listing for which several hold; a new case belongs in all three.
 */
#include "zevador_edit/store/listing.h"

#include "common/text.h"
#include "zevador_edit/store/sell.h"

Listing read_listing(const Json& j) {
  Listing l;
  l.id = jr::text(j, "id");
  l.name = jr::text(j, "name", l.name);
  l.price = jr::whole(j, "price", 0);
  l.mine = jr::truth(j, "mine");
  l.owned = jr::truth(j, "owned");
  l.adult = jr::truth(j, "adult");
  l.tag = jr::text(j, "tag", l.tag);
  l.desc = jr::text(j, "desc");
  if (const Json* f = jr::at(j, "frames"); f && f->is_array()) {
    // The four empty defaults go only when an array came. An empty array leaves no frames at all,
    // which listing_image_url survives because value(0) then gives an empty string.
    l.frames.clear();
    for (const Json& path : *f) l.frames << jr::as_text(path);
  }
  return l;
}

bool site_path_ok(const QString& path) {
  // The address is made by plain joining, so without the leading slash a path such as ".x/a.png"
  // could lengthen the host name of a site that ends in it.
  if (!path.startsWith(u'/') || path.startsWith(u"//") || path.startsWith(u"/\\")) return false;
  for (QChar c : path)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'\\') return false;
  return true;
}

QString listing_image_url(const QString& site, const Listing& l) {
  const QString path = l.frames.value(0);
  return site_path_ok(path) ? site + path : QString();
}

QString listing_texture_key(const Listing& l) { return QStringLiteral("shop:") + l.id; }

Badge listing_badge(const Listing& l) {
  if (l.mine) return {QStringLiteral("YOURS"), BadgeInk::Cyan};
  if (l.owned) return {QStringLiteral("OWNED"), BadgeInk::Gold};
  if (l.price == 0) return {QStringLiteral("FREE"), BadgeInk::Green};
  return {QString::number(l.price) + QStringLiteral(" BB"), BadgeInk::Gold};
}

QString listing_shelf_line(const Listing& l) { return l.adult ? QStringLiteral("18+") : title_case(l.tag); }

QString listing_info_text(const Listing& l) {
  const QString desc = l.desc.isEmpty() ? QStringLiteral("A sprite drawn in the house style by another creator.") : l.desc;
  // The arg call binds to the literal alone, so a "%1" inside the description stays as typed.
  if (l.mine)
    return desc + QStringLiteral(" This is your listing: you earn %1 BB every time someone buys it.").arg(seller_share(l.price));
  if (l.owned) return desc + QStringLiteral(" You own this: add it to this game free.");
  if (l.price == 0) return desc + QStringLiteral(" A free gift from a fellow creator.");
  return desc + QStringLiteral(" Made by a fellow creator, who earns half the price.");
}

QString listing_action_label(const Listing& l) {
  if (l.mine) return QStringLiteral("REMOVE LISTING");
  if (l.owned) return QStringLiteral("ADD TO GAME");
  if (l.price == 0) return QStringLiteral("ADD FREE");
  return QStringLiteral("BUY · %1 BB").arg(l.price);
}
