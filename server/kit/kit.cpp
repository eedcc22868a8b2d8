/*
 * Gathers the kit's grounds, objects and sprites for one view into a single JSON palette, keyed by
 * id, with the pictures embedded as SVG text. Ground pictures are drawn again on each call.
 */
#include "server/kit/kit.h"

#include "server/kit/grounds.h"
#include "server/kit/objects.h"
#include "server/kit/sprites.h"

Json kit_palette(View view) {
  Json ground = Json::object(), objects = Json::object();
  for (const GroundKind& g : ground_kinds())
    ground[g.id] = {{"name", g.name}, {"walk", g.walk}, {"svg", ground_svg(g, view)}};
  for (const ObjectKind& o : object_kinds())
    objects[o.id] = {{"name", o.name}, {"block", o.block}, {"cat", o.cat}, {"svg", object_svg(o, view)}};
  return {{"projection", view == View::Iso ? "iso" : "top"},
          {"tileW", kGroundW},
          {"tileH", kGroundTopH},
          {"objectH", kObjectH},
          {"defaultTile", "grass"},
          {"ground", std::move(ground)},
          {"objects", std::move(objects)},
          {"sprites", kit_sprites(view)}};
}

// An unknown or empty template id falls back to the isometric view.
View view_of_template(const std::string& template_id) { return template_id == "top" ? View::Top : View::Iso; }
