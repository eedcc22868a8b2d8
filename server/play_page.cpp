#include "server/play_page.h"

#include "server/html.h"

extern const char* const kPlayScript;

namespace {
const char* kStyle =
    "body{margin:0;background:#12141f;color:#f3ead8;font:16px 'Segoe UI',Arial,sans-serif;text-align:center}"
    "header{padding:56px 20px 28px}.eyebrow{letter-spacing:.24em;text-transform:uppercase;font-size:13px;"
    "color:var(--accent)}h1{font-size:46px;margin:10px 0}.sub{color:#a9a393;max-width:640px;margin:0 auto 26px;"
    "line-height:1.5}#start{background:var(--accent);color:#12141f;border:none;border-radius:999px;"
    "padding:14px 34px;font-size:16px;font-weight:700;cursor:pointer}.badge{position:fixed;top:12px;right:14px;"
    "font-size:12px;letter-spacing:.12em;color:#a9a393;border:1px solid #2e3348;border-radius:6px;padding:4px 8px}"
    "canvas{display:block;margin:24px auto 48px;max-width:96vw;border-radius:12px}#note{color:#a9a393}";

std::string field(const Json& screen, const char* key, const std::string& def) {
  const Json* v = jr::at(screen, key);
  return v && v->is_string() ? v->get<std::string>() : def;
}

// The first level and the palette: all the canvas script needs.
Json level_data(const Json& def, const Json& palette) {
  const Json& maps = jr::list(def, "maps");
  return {{"map", maps.empty() || !maps[0].is_object() ? Json() : maps[0]},
          {"palette", palette}};
}
}  // namespace

std::string play_page_csp(const std::string& nonce) {
  return "default-src 'none'; img-src 'self' data:; style-src 'unsafe-inline'; script-src 'nonce-" + nonce +
         "'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

std::string play_page(const std::string& name, const Json& def, const Json& palette, const std::string& nonce,
                      bool preview) {
  const Json& screen = jr::object(def, "titleScreen");
  const std::string title = field(def, "title", name.empty() ? "My game" : name);
  const std::string accent = css_colour(field(screen, "accent", ""), "#00ff85");
  std::string body = "<div style=\"--accent:" + accent + "\">";
  if (preview) body += "<div class=\"badge\">PLAY TEST</div>";
  body += "<header><div class=\"eyebrow\">" + html_escape(field(screen, "eyebrow", "A new adventure")) +
          "</div><h1>" + html_escape(title) + "</h1><p class=\"sub\">" +
          html_escape(field(screen, "subtitle", field(def, "intro", ""))) + "</p><button id=\"start\">" +
          html_escape(field(screen, "startLabel", "Start")) + "</button></header>"
          "<p id=\"note\"></p><canvas id=\"level\" width=\"1\" height=\"1\"></canvas></div>"
          "<script type=\"application/json\" id=\"level-data\">" +
          json_for_script(level_data(def, palette)) + "</script><script nonce=\"" + nonce + "\">" +
          kPlayScript + "</script>";
  return html_page(title, kStyle, body);
}
