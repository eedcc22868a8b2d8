#include "title_sample.h"

#include "zevador_edit/document/presets.h"
#include "zevador_edit/title/start_settings.h"

#include <QRegularExpression>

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

QSize canvas_size_arg(const QString& s) {
  const auto m = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(s);
  const int W = m.captured(1).toInt(), H = m.captured(2).toInt();
  if (!m.hasMatch() || W < 1 || H < 1 || W > 16384 || H > 16384) return {};
  return {W, H};
}
