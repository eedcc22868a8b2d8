/*
 * Controls a headless browser by sending JSON requests over loopback to a chromedriver process
 * that it starts itself. The constructor checks the profile folder, starts the driver, reads the
 * driver's port from its output and then opens a session. Every later call goes through command(),
 * which uses port_ for the address, while the callers put session_ in the path. A session_ that is
 * not empty is the sign of a running browser, and why_ keeps the text of the latest failure.
 */
#include "browser/chromium.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {
// Milliseconds a command may go without any bytes transferred before Qt aborts it.
constexpr int kCommandMs = 60000;
// The key under which a find-element answer carries the element's id; element() reads it.
const char* kElementKey = "element-6066-11e4-a52e-4f735466cecf";

// Marks a failure. It must differ from null, which is a valid result, for example of a script that
// returns nothing.
Json discarded() { return Json(Json::value_t::discarded); }
}  // namespace

// Each step runs only when the one before it worked. The first that fails leaves its reason in
// why_ and session_ empty, so ok() is false.
Chromium::Chromium(QSize window) : net_(std::make_unique<QNetworkAccessManager>()) {
  if (!profile_.isValid()) {
    why_ = QStringLiteral("no temporary folder for the browser's profile");
    return;
  }
  if (start_driver()) start_session(window);
}

// The session is deleted while the driver can still answer, then the driver gets 5 seconds to end
// before it is killed. Members are destroyed after this body, so the profile folder outlives both
// waits.
Chromium::~Chromium() {
  if (ok()) command("DELETE", QStringLiteral("/session/") + session_);
  if (driver_ && driver_->state() != QProcess::NotRunning) {
    driver_->terminate();
    if (!driver_->waitForFinished(5000)) driver_->kill(), driver_->waitForFinished(3000);
  }
}

bool Chromium::start_driver() {
  const QString exe = QStandardPaths::findExecutable(QStringLiteral("chromedriver"));
  if (exe.isEmpty()) {
    why_ = QStringLiteral("chromedriver is not installed (Debian package chromium-driver)");
    return false;
  }
  driver_ = std::make_unique<QProcess>();
  // With both streams merged, the line that names the port is found on either one, and a startup
  // error ends up in why_.
  driver_->setProcessChannelMode(QProcess::MergedChannels);
  driver_->start(exe, {QStringLiteral("--port=0")});
  // It picks a free port itself and says which.
  static const QRegularExpression started(QStringLiteral("started successfully on port (\\d+)"));
  QDeadlineTimer deadline(15000);
  // Output is collected over all reads, since the line may arrive in pieces.
  QString said;
  // All reads share one 15 second deadline, and the minimum of 1 keeps the wait positive if it
  // expires between the two calls. A driver that exits ends the loop early, because
  // waitForReadyRead() then returns false.
  while (!deadline.hasExpired() && driver_->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
    said += QString::fromUtf8(driver_->readAll());
    const QRegularExpressionMatch m = started.match(said);
    if (m.hasMatch()) return (port_ = m.captured(1).toInt()) > 0;
  }
  why_ = QStringLiteral("chromedriver did not start: ") + said.trimmed();
  return false;
}

bool Chromium::start_session(QSize window) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (chromium.isEmpty()) {
    why_ = QStringLiteral("chromium is not installed");
    return false;
  }
  // The scale factor of 1 makes one screenshot pixel one CSS pixel; tests that look up pixels by
  // page position depend on it.
  Json args = {"--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--force-device-scale-factor=1",
               QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()).toStdString(),
               (QStringLiteral("--user-data-dir=") + profile_.path()).toStdString()};
  // Chromium's sandbox refuses to run as root.
  if (geteuid() == 0) args.push_back("--no-sandbox");
  // The logging preference is what lets console_errors() read the page's console later.
  const Json caps = {{"capabilities",
                      {{"alwaysMatch",
                        {{"browserName", "chrome"},
                         {"goog:loggingPrefs", {{"browser", "ALL"}}},
                         {"goog:chromeOptions", {{"binary", chromium.toStdString()}, {"args", args}}}}}}}};
  const Json v = command("POST", QStringLiteral("/session"), caps);
  session_ = jr::text(v, "sessionId");
  // After a failed command why_ already holds the driver's message, which is kept behind the
  // prefix.
  if (session_.isEmpty()) why_ = QStringLiteral("the browser did not start: ") + why_;
  return ok();
}

Json Chromium::command(const QByteArray& method, const QString& path, const Json& body) {
  QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path)));
  req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  req.setTransferTimeout(kCommandMs);
  // A null body sends no bytes, as GET and DELETE need. A POST without parameters must pass
  // Json::object(), as click() does.
  const QByteArray data = body.is_null() ? QByteArray() : QByteArray::fromStdString(jr::dump(body));
  QNetworkReply* reply = net_->sendCustomRequest(req, method, data);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  const Json answer = jr::parse(reply->readAll().toStdString());
  // Without an HTTP answer, as after a timeout, the attribute is missing and status is 0, which
  // the test for 200 turns into a failure.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  reply->deleteLater();
  const Json& value = jr::object(answer, "value");
  if (status != 200) {
    why_ = QStringLiteral("%1 %2: %3 %4").arg(QString::fromLatin1(method), path, jr::text(value, "error"),
                                              jr::text(value, "message").left(300));
    return discarded();
  }
  const Json* v = jr::at(answer, "value");
  return v ? *v : Json();
}

bool Chromium::open(const QString& url) {
  return !command("POST", QStringLiteral("/session/%1/url").arg(session_), {{"url", url.toStdString()}}).is_discarded();
}

Json Chromium::run(const QString& script, const Json& args) {
  return command("POST", QStringLiteral("/session/%1/execute/sync").arg(session_),
                 {{"script", script.toStdString()}, {"args", args}});
}

// Down, pause and up go out as one request, so the driver times the hold and not the gaps between
// requests. The result is dropped: a failure shows only in why_.
void Chromium::press(const QString& key, int hold_ms) {
  Json steps = Json::array({{{"type", "keyDown"}, {"value", key.toStdString()}}});
  if (hold_ms > 0) steps.push_back({{"type", "pause"}, {"duration", hold_ms}});
  steps.push_back({{"type", "keyUp"}, {"value", key.toStdString()}});
  command("POST", QStringLiteral("/session/%1/actions").arg(session_),
          {{"actions", Json::array({{{"type", "key"}, {"id", "keyboard"}, {"actions", steps}}})}});
}

// A failed lookup gives an empty id, on which click() and type() stop before they send a second
// command.
QString Chromium::element(const QString& css) {
  const Json v = command("POST", QStringLiteral("/session/%1/element").arg(session_),
                         {{"using", "css selector"}, {"value", css.toStdString()}});
  return jr::text(v, kElementKey);
}

bool Chromium::click(const QString& css) {
  const QString id = element(css);
  return !id.isEmpty() &&
         !command("POST", QStringLiteral("/session/%1/element/%2/click").arg(session_, id), Json::object()).is_discarded();
}

bool Chromium::type(const QString& css, const QString& text) {
  const QString id = element(css);
  return !id.isEmpty() && !command("POST", QStringLiteral("/session/%1/element/%2/value").arg(session_, id),
                                   {{"text", text.toStdString()}})
                               .is_discarded();
}

// Read by script, so a missing element gives an empty text and no WebDriver error, and callers can
// poll. textContent includes the text of hidden elements.
QString Chromium::text(const QString& css) {
  return jr::as_text(run(QStringLiteral("var e = document.querySelector(arguments[0]); return e ? e.textContent : '';"),
                         Json::array({css.toStdString()})));
}

// The picture arrives as base64 text of a PNG; a failed command leaves no data to decode and gives
// a null image.
QImage Chromium::screenshot() {
  const Json v = command("GET", QStringLiteral("/session/%1/screenshot").arg(session_));
  return QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(v.is_string() ? v.get<std::string>() : "")),
                          "PNG");
}

Json Chromium::cdp(const std::string& cmd, const Json& params) {
  return command("POST", QStringLiteral("/session/%1/goog/cdp/execute").arg(session_), {{"cmd", cmd}, {"params", params}});
}

// With no alert open the driver answers with an error status, so v is discarded and not a string.
QString Chromium::alert_text() {
  const Json v = command("GET", QStringLiteral("/session/%1/alert/text").arg(session_));
  return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

std::vector<std::string> Chromium::console_errors() {
  std::vector<std::string> out;
  const Json log = command("POST", QStringLiteral("/session/%1/se/log").arg(session_), {{"type", "browser"}});
  // An unreadable log is returned as an error of its own, so that a caller does not take it for a
  // console without errors.
  if (!log.is_array()) return {"the console could not be read: " + why_.toStdString()};
  for (const Json& entry : log)
    if (jr::str(entry, "level") == "SEVERE") out.push_back(jr::str(entry, "message"));
  return out;
}
