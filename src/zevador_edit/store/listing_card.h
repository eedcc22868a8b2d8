#pragma once
// A listing's card: the shelf's card look, with the listing's image, which the texture cache
// fetches from SITE and the card shows as soon as it lands.
#include "zevador_edit/store/listing.h"

#include <functional>

class TextureCache;
class QWidget;

/// The card; pointer entry and a left press call show.
QWidget* listing_card(TextureCache& textures, const Listing& l, std::function<void()> show);
