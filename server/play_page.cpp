/*
 * Builds the play page as one HTML document: title screen, hidden play area, game data as JSON,
 * and the script inline. The page is laid out once with a mark where the nonce belongs and cut in
 * two there, so the costly part does not depend on the nonce and the halves can be reused. A
 * caller joins them around a nonce and must send the policy built from that same nonce, or the
 * browser will not run the script.
 */
#include "server/play_page.h"

#include "server/html.h"
#include "server/play_data.h"

// These stay outside the unnamed namespace: declared inside it, they would name different
// variables, local to this file.
extern const char* const kPlayArt;
extern const char* const kPlayView;
extern const char* const kPlayWorld;
extern const char* const kPlayScript;

namespace {
// The !important on [hidden] is needed because .title and #hud set their own display, which would
// otherwise beat the browser's rule for the hidden attribute. --accent comes from the div that
// wraps the page body.
const char* kStyle =
    "html,body{margin:0;height:100%;overflow:hidden;background:#12141f;color:#f3ead8;"
    "font:16px 'Segoe UI',Arial,sans-serif}[hidden]{display:none!important}"
    ".title{position:fixed;inset:0;display:flex;flex-direction:column;align-items:center;justify-content:center;"
    "text-align:center;padding:20px;box-sizing:border-box}"
    ".title>*{max-width:min(720px,92vw);overflow-wrap:anywhere}"
    ".eyebrow{letter-spacing:.24em;text-transform:uppercase;font-size:13px;color:var(--accent)}"
    "h1{font-size:46px;margin:10px 0}.sub{color:#a9a393;margin:0 0 26px;line-height:1.5}"
    "#start{background:var(--accent);color:#12141f;border:none;border-radius:999px;padding:14px 34px;"
    "font-size:16px;font-weight:700;cursor:pointer}.keys{color:#6f6b60;font-size:13px;margin-top:22px}"
    ".badge{position:fixed;top:12px;right:14px;z-index:2;font-size:12px;letter-spacing:.12em;color:#a9a393;"
    "border:1px solid #2e3348;border-radius:6px;padding:4px 8px}"
    "#level{position:fixed;inset:0;width:100vw;height:100vh;display:block}"
    ".panel{position:fixed;background:#1c1f2ee6;border:1px solid #2e3348;border-radius:10px;padding:8px 12px;"
    "overflow-wrap:anywhere}"
    "#hud{top:12px;left:12px;display:flex;gap:14px;font-weight:700}#hp{color:#ff8a7a}#coins{color:#f0c24b}"
    "#where{bottom:12px;left:12px;max-width:70vw;color:#a9a393;font-size:13px;display:flex;gap:12px;align-items:center;"
    "white-space:nowrap}#level-name{overflow:hidden;text-overflow:ellipsis;min-width:0}"
    "#next{background:none;color:var(--accent);border:1px solid var(--accent);border-radius:6px;padding:3px 8px;"
    "cursor:pointer}"
    "#talk{left:50%;bottom:64px;transform:translateX(-50%);width:min(560px,90vw);box-sizing:border-box}"
    "#talk-name{color:var(--accent);font-weight:700;font-size:13px;margin-bottom:4px}"
    "#toast{top:12px;left:50%;transform:translateX(-50%);max-width:60vw}"
    "#note{top:64px;left:50%;transform:translateX(-50%);max-width:80vw;color:#a9a393}#note:empty{display:none}";

// Unlike play::cut alone, this takes strings only, so a stored number gives def. A stored empty
// string is kept, which lets a game blank out a text, and def itself is not shortened.
std::string field(const Json& j, const char* key, int chars, const std::string& def) {
  const Json* v = jr::at(j, key);
  return v && v->is_string() ? play::cut(v, chars) : def;
}

// Stands for the nonce while the page is laid out; its first place is ours, since every text
// before it is escaped (no raw '<').
constexpr char kNonceMark[] = "<nonce>";

// The parts are joined inside one function, so they share their names without making them global.
// "use strict" has to be its first statement to take effect, and the parts keep this order.
std::string script() {
  return std::string("(function () {\n\"use strict\";\n") + kPlayArt + kPlayView + kPlayWorld + kPlayScript + "})();\n";
}
}  // namespace

// Everything not listed is refused, including requests made by the script. Images may come from
// this site or from data: addresses, the two forms of "url" that play_data() gives. Inline styles
// must be allowed for the style sheet and the --accent attribute.
std::string play_page_csp(const std::string& nonce) {
  return "default-src 'none'; img-src 'self' data:; style-src 'unsafe-inline'; script-src 'nonce-" + nonce +
         "'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

std::string play_page(const std::string& name, const Json& def, const Json& palette, const std::string& nonce,
                      bool preview) {
  const PlayPageParts parts = play_page_parts(name, def, palette, preview);
  return parts.before + nonce + parts.after;
}

PlayPageParts play_page_parts(const std::string& name, const Json& def, const Json& palette, bool preview) {
  const Json& screen = jr::object(def, "titleScreen");
  // The editor's limits on these texts, so a stored text of any length keeps the layout.
  const Json stored_name = name;
  // The title falls back from the game's own to the given name, then to "My game". The name is
  // wrapped as Json because play::cut reads a Json value.
  const std::string title = field(def, "title", 60, name.empty() ? "My game" : play::cut(&stored_name, 60));
  // Seven characters are just enough for a colour such as "#00ff85".
  const std::string accent = css_colour(field(screen, "accent", 7, ""), "#00ff85");
  std::string body = "<div style=\"--accent:" + accent + "\">";
  if (preview) body += "<div class=\"badge\">PLAY TEST</div>";
  // The subtitle falls back to the game's intro, then to nothing. The JSON block is data to the
  // browser and is not run, so it needs no nonce. The text ends inside the script tag's nonce
  // attribute, which the next step completes.
  body += "<div id=\"title\" class=\"title\"><div class=\"eyebrow\">" +
          html_escape(field(screen, "eyebrow", 60, "A new adventure")) + "</div><h1>" + html_escape(title) +
          "</h1><p class=\"sub\">" + html_escape(field(screen, "subtitle", 180, field(def, "intro", 180, ""))) +
          "</p><button id=\"start\" type=\"button\">" + html_escape(field(screen, "startLabel", 32, "Start")) +
          "</button><p class=\"keys\">Arrows or WASD walk · E or Space talks · N goes to the next level</p></div>"
          "<div id=\"play\" hidden><canvas id=\"level\"></canvas>"
          "<div id=\"hud\" class=\"panel\"><span id=\"hp\"></span><span id=\"coins\"></span></div>"
          "<div id=\"where\" class=\"panel\"><span id=\"level-name\"></span><span id=\"cell\"></span>"
          "<button id=\"next\" type=\"button\">Next level ▸</button></div>"
          "<div id=\"talk\" class=\"panel\" hidden><div id=\"talk-name\"></div><div id=\"talk-line\"></div></div>"
          "<div id=\"toast\" class=\"panel\" hidden></div><div id=\"note\" class=\"panel\"></div></div></div>"
          "<script type=\"application/json\" id=\"game-data\">" +
          json_for_script(play_data(def, palette)) + "</script><script nonce=\"";
  // The mark goes where the nonce will stand, and what follows it closes the attribute and the
  // tag.
  const std::string page = html_page(title, kStyle, body + kNonceMark + "\">" + script() + "</script>");
  const size_t at = page.find(kNonceMark);
  // sizeof counts the closing zero byte, so 1 is taken off: the array has 8 bytes and the mark 7
  // characters.
  return {page.substr(0, at), page.substr(at + sizeof(kNonceMark) - 1)};
}
