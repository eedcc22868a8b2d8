// Sign-in with a link code approved in the browser: ask for a code, open the link page, claim until approved.
#include "common/settings.h"
#include "launcher/browser.h"
#include "launcher/launcher.h"

#include <QCoro/QCoroTimer>
#include <QLabel>

#include <chrono>

namespace {
constexpr int kPauseSeconds = 3;
constexpr int kPauseLimitSeconds = 600;

// A 200 alone is not approval: the answer must also not be pending and must carry a non-empty
// idToken string.
bool approved(const Response& r) {
  const Json* id = jr::at(r.data, "idToken");
  return r.code == 200 && !jr::truth(r.data, "pending") && id && id->is_string() && !id->get_ref<const std::string&>().empty();
}

// The service names the page; only a web address may reach the browser.
QUrl link_page(const Json& answer) {
  const QUrl named(jr::text(answer, "linkUrl"));
  const QString scheme = named.scheme().toLower();
  if (named.isValid() && (scheme == u"https" || scheme == u"http")) return named;
  // A missing, invalid or other-scheme address ends here, so the user still gets a page to approve
  // on.
  return QUrl(SITE() + QStringLiteral("/link"));
}

QString waiting_text(const QString& user_code) {
  return QStringLiteral("Code ") + user_code +
         QStringLiteral(" — a browser tab has opened; sign in with Google there and approve the code.");
}
}  // namespace

void Launcher::_google_login() {
  // Opening a game sets the same busy flag, so neither flow starts while the other runs.
  if (busy || site_refused()) return;
  device_flow();
}

QCoro::Task<> Launcher::device_flow() {
  busy = true;
  _status->setText(QStringLiteral("Getting a link code..."));
  // The window may be destroyed while a request is out; self is then null and no member may be
  // touched.
  QPointer<Launcher> self(this);
  const Response r = co_await _http(QStringLiteral("POST"), QStringLiteral("/editor/device"), Json::object(), false);
  if (!self) co_return;
  if (r.code != 200) {
    busy = false;
    _status->setText(QStringLiteral("Could not start Google sign-in. Try again in a minute."));
    co_return;
  }
  _status->setText(waiting_text(jr::text(r.data, "userCode")));
  browser->open(link_page(r.data));
  const Claim c = co_await poll_claims(jr::str(r.data, "deviceSecret"));
  if (!self) co_return;
  // Released for each outcome. Superseded matches none of the lines below, so the status text is
  // left alone.
  busy = false;
  if (c.outcome == Claim::Approved) take_device_sign_in(c.answer);
  if (c.outcome == Claim::Expired) _status->setText(QStringLiteral("That link code expired. Press the Google button for a fresh one."));
  if (c.outcome == Claim::TimedOut) _status->setText(QStringLiteral("Sign-in timed out. Press the Google button to try again."));
}

// secret is taken by value, so the copy lives in the coroutine across its pauses.
QCoro::Task<Launcher::Claim> Launcher::poll_claims(std::string secret) {
  QPointer<Launcher> self(this);
  const int sign_ins_at_start = sign_ins_;
  const Json body = {{"deviceSecret", secret}};
  // paused counts nominal seconds, not measured time: 600 / 3 allows 200 rounds, however long
  // claim_pause_ms or the requests really take.
  for (int paused = 0; paused < kPauseLimitSeconds; paused += kPauseSeconds) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(claim_pause_ms));
    // Another sign-in finished meanwhile; it has set the card itself.
    if (!self || sign_ins_ != sign_ins_at_start) co_return Claim{Claim::Superseded};
    const Response r = co_await _http(QStringLiteral("POST"), QStringLiteral("/editor/device/claim"), body, false);
    if (!self) co_return Claim{Claim::Superseded};
    if (approved(r)) co_return Claim{Claim::Approved, r.data};
    // These two codes end the run; another answer that is no approval is tried again after the
    // next pause.
    if (r.code == 404 || r.code == 410) co_return Claim{Claim::Expired};
  }
  co_return Claim{Claim::TimedOut};
}

// The account state must be in place before signed_in(), which shows the account and loads its
// list.
void Launcher::take_device_sign_in(const Json& answer) {
  email = jr::text(answer, "email");
  take_tokens(answer, false);
  _status->clear();
  signed_in();
}
