#pragma once
// One listing of the store as the service sends it, read leniently, and what its card shows.
#include "common/json_read.h"

#include <QString>
#include <QStringList>
#include <cstdint>

struct Listing {
  QString id;
  QString name = QStringLiteral("Sprite");
  int64_t price = 0;  // 0 is a free gift
  bool mine = false, owned = false, adult = false;
  QString tag = QStringLiteral("other");
  QString desc;
  QStringList frames{QString(), QString(), QString(), QString()};  // paths below SITE
};

/// Never throws: missing or ill-typed fields take their defaults.
Listing read_listing(const Json& j);

/// Whether path may be put behind SITE: it begins with "/" and is no address of another host
/// ("//host", "/\host"), and holds no control characters.
bool site_path_ok(const QString& path);
/// The address of the listing's first image, or "" (the card keeps its placeholder) when there is
/// none or it does not stay on SITE.
QString listing_image_url(const QString& site, const Listing& l);
/// The texture-cache key of the listing's image.
QString listing_texture_key(const Listing& l);

enum class BadgeInk { Cyan, Gold, Green };
struct Badge {
  QString text;
  BadgeInk ink;
};
/// "YOURS", "OWNED", "FREE" or the price and " BB", by the first that holds.
Badge listing_badge(const Listing& l);
/// The line under the badge: "18+" for adult artwork, else the shelf in Title case.
QString listing_shelf_line(const Listing& l);
/// The inspector's text: the description and what this listing means for this account.
QString listing_info_text(const Listing& l);
/// The inspector's one action: "REMOVE LISTING", "ADD TO GAME", "ADD FREE" or "BUY · 25 BB".
QString listing_action_label(const Listing& l);
