/*
 * Builds the two HTML pages of the link flow as strings: a form that posts code, email and
 * password to /link, and a plain confirmation. Both share kStyle and go through html_page. The
 * form can be shown again with values already typed and a message, and each of those passes
 * html_escape first because it lands inside markup. The policy string fits what the pages use, so
 * adding a script, an image or an outside form target means changing it too.
 */
#include "server/link_page.h"

#include "server/html.h"

namespace {
// The uppercase rule changes only how the code looks; the posted value keeps the case that was
// typed.
const char* kStyle =
    "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"
    "background:#12141f;color:#f3ead8;font:16px 'Segoe UI',Arial,sans-serif}"
    "main{background:#1c1f2e;border:1px solid #2e3348;border-radius:14px;padding:32px 36px;width:340px}"
    "h1{font-size:20px;margin:0 0 6px}p{color:#a9a393;margin:0 0 18px;line-height:1.4}"
    "label{display:block;font-size:12px;letter-spacing:.08em;color:#a9a393;margin:12px 0 4px}"
    "input{box-sizing:border-box;width:100%;padding:10px 12px;border-radius:8px;border:1px solid #2e3348;"
    "background:#12141f;color:#f3ead8;font-size:16px}"
    "input[name=code]{letter-spacing:.2em;text-transform:uppercase}"
    "button{margin-top:20px;width:100%;padding:12px;border:none;border-radius:8px;background:#00ff85;"
    "color:#0d1a12;font-weight:700;font-size:15px;cursor:pointer}"
    ".msg{color:#ff8a7a;margin:0 0 12px}";
}  // namespace

const std::string& link_page_csp() {
  // 'unsafe-inline' admits inline styles, and form-action has to be named because default-src does
  // not cover it.
  static const std::string csp =
      "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";
  return csp;
}

std::string link_form_page(const std::string& code, const std::string& email, const std::string& message) {
  std::string body = "<main><h1>Link the Game Launcher</h1>"
                     "<p>Enter the code that the Game Launcher shows, then sign in to approve it.</p>";
  if (!message.empty()) body += "<p class=\"msg\">" + html_escape(message) + "</p>";
  // The password field gets no value, so a form shown again asks for it afresh.
  body += "<form method=\"post\" action=\"/link\">"
          "<label for=\"code\">CODE</label><input id=\"code\" name=\"code\" maxlength=\"12\" required "
          "autocomplete=\"off\" value=\"" + html_escape(code) + "\">"
          "<label for=\"email\">EMAIL</label><input id=\"email\" name=\"email\" type=\"email\" required "
          "autocomplete=\"username\" value=\"" + html_escape(email) + "\">"
          "<label for=\"password\">PASSWORD</label><input id=\"password\" name=\"password\" type=\"password\" "
          "required autocomplete=\"current-password\">"
          "<button type=\"submit\">APPROVE</button></form></main>";
  return html_page("Link the Game Launcher", kStyle, body);
}

std::string link_done_page() {
  return html_page("Game Launcher linked", kStyle,
                   "<main><h1>Approved</h1><p>The Game Launcher signs you in in a moment. "
                   "You can close this tab.</p></main>");
}
