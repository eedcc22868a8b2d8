/*
 * Turns presses in the store into what the inspector shows. A listing and the age gate both reach
 * it through shelf::choose, each with its texts, an action kind and a key. A shelf button asks
 * press_shelf first, and only when no gate is wanted is the old choice dropped and a load started.
 */
#include "zevador_edit/store/store_choice.h"

#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/store/listing.h"
#include "zevador_edit/store/shelf_load.h"
#include "zevador_edit/store/shop_flow.h"

namespace store {
InspectorChoice listing_choice(const Json& listing) {
  const Listing l = read_listing(listing);
  // The listing travels inside the choice as its target, which take_new_price later matches by
  // "id" to refresh what the inspector shows.
  return {{QStringLiteral("KQ Store"), l.name, listing_info_text(l)}, InfoActions::Listing, listing, listing_key(listing)};
}

QString listing_key(const Json& listing) { return QStringLiteral("listing:") + read_listing(listing).id; }

void _show_store_info(EditorModel& m, const Json& listing) { shelf::choose(m, listing_choice(listing)); }

void _show_adult_gate(EditorModel& m) {
  shelf::choose(m, {{QStringLiteral("18+ shelf"), QStringLiteral("Adults only"),
                     QStringLiteral("This shelf can hold grown-up artwork, so it stays closed until you confirm your "
                                    "age. Enter your birth year.")},
                    InfoActions::AgeGate, Json(), QStringLiteral("gate")});
}

void press_shelf_button(EditorModel& m, const QString& tag) {
  if (press_shelf(m.shop, tag) == ShelfPress::Gate) return _show_adult_gate(m);
  shelf::rest(m);
  m.note(Aspect::Shelf);
  _load_shop(m);
}
}  // namespace store
