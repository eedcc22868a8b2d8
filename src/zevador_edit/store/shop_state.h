#pragma once
// What the editor keeps about the store: the shelf shown, its listings, the age gate and the
// sell form. Starts afresh with every editor and is never stored.
#include "common/json_read.h"

#include <QString>
#include <array>

struct ShopTag {
  const char* id;     // the shelf id the service knows; "" is every shelf
  const char* label;  // its button
};

/// The shelves, in the order they are shown.
inline constexpr std::array<ShopTag, 9> SHOP_TAGS = {{{"", "ALL"},
                                                      {"characters", "CHARACTERS"},
                                                      {"creatures", "CREATURES"},
                                                      {"buildings", "BUILDINGS"},
                                                      {"nature", "NATURE"},
                                                      {"items", "ITEMS"},
                                                      {"vehicles", "VEHICLES"},
                                                      {"other", "OTHER"},
                                                      {"18plus", "18+"}}};
/// The shelf of grown-up artwork, closed until the age is confirmed.
inline constexpr const char* ADULT_TAG = "18plus";

struct ShopState {
  Json shop_items = Json::array();  // the listings the shelf shows
  QString shop_state;               // "" (never loaded), "loading", "ready" or "error"
  bool shop_busy = false;           // a store action (age, buy, sell, unlist) waits for the service
  QString shop_tag;                 // the chosen shelf; empty is every shelf
  bool shop_adult_ok = false;       // the service's last word on the 18+ shelf
  QString birth_year;               // the age gate's field, kept while the editor is open

  // The sell form, shared by every sprite shown and remembering the last values used.
  QString sell_price = QStringLiteral("40");
  QString sell_tag = QStringLiteral("other");
  bool sell_adult = false;
  QString sell_desc;  // empty sends the sprite's own "look"

  int shop_load = 0;  // the newest load's number: an answer of an older one is dropped
};
