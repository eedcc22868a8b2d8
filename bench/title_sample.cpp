#include "title_sample.h"

#include "zevador_edit/document/presets.h"
#include "zevador_edit/title/start_settings.h"

Json title_sample_def(const QString& look) {
  Json def = {{"title", "Game"}, {"intro", "Find the lights before nightfall."}, {"titleScreen", {{"template", look.toStdString()}}}};
  for (const Json& p : builtin_start_presets())
    if (title::preset_id(p) == look) {
      def["title"] = jr::str(p, "name");
      for (const char* k : {"eyebrow", "startLabel", "accent"}) def["titleScreen"][k] = jr::str(p, k);
    }
  return def;
}

title::Frame title_sample_frame(const QString& look, int W, int H, double t, const Json& def) {
  const Json& ts = jr::object(def, "titleScreen");
  return title::make_frame(look, W, H, t, title::_start_accent(ts), title::preview_texts(def));
}
