#pragma once
// One headless Chromium, driven through Debian's chromedriver over its WebDriver HTTP protocol on
// loopback. A test binary starts one for all its cases:
//
//   Chromium b;                       // starts chromedriver, then the browser
//   if (!b.ok()) GTEST_SKIP() << b.why();
//   b.open(url); b.press(kEnter); QImage shot = b.screenshot();
#include "common/json_read.h"

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class QNetworkAccessManager;

/// WebDriver's names of keys that have no character of their own.
inline const QString kEnter = QStringLiteral("\uE007");
inline const QString kLeft = QStringLiteral("\uE012"), kUp = QStringLiteral("\uE013");
inline const QString kRight = QStringLiteral("\uE014"), kDown = QStringLiteral("\uE015");

class Chromium {
 public:
  /// Starts chromedriver and a headless browser whose window is window (the page gets a little
  /// less: innerWidth and innerHeight tell); check ok().
  explicit Chromium(QSize window = {1024, 900});
  /// Ends the session (which closes the browser) and chromedriver.
  ~Chromium();
  Chromium(const Chromium&) = delete;
  Chromium& operator=(const Chromium&) = delete;

  /// Whether the browser runs; why() says why not.
  bool ok() const { return !session_.isEmpty(); }
  QString why() const { return why_; }

  /// Loads url and waits for its load event; false on a WebDriver error.
  bool open(const QString& url);
  /// Runs script in the page as a function body (arguments as `arguments`); its return value.
  Json run(const QString& script, const Json& args = Json::array());
  /// A real key press: down, held for hold_ms, up (a WebDriver key name or one character).
  void press(const QString& key, int hold_ms = 0);
  /// Clicks the element that css selects; false when there is none.
  bool click(const QString& css);
  /// Types text into the element that css selects, as key presses; false when there is none.
  bool type(const QString& css, const QString& text);
  /// The text content of the element css selects ("" when there is none).
  QString text(const QString& css);
  /// The page as it is shown now.
  QImage screenshot();
  /// Sends a Chrome DevTools command through chromedriver (for figures, e.g. a CPU slowdown).
  Json cdp(const std::string& cmd, const Json& params);
  /// The text of an open alert, or "" when none is open.
  QString alert_text();
  /// The console's errors (and failed loads) since the last call.
  std::vector<std::string> console_errors();

 private:
  bool start_driver();
  bool start_session(QSize window);
  /// One WebDriver command; its "value", or a discarded Json on any failure (status, error, time).
  Json command(const QByteArray& method, const QString& path, const Json& body = Json());
  QString element(const QString& css);

  QTemporaryDir profile_;
  std::unique_ptr<QProcess> driver_;
  std::unique_ptr<QNetworkAccessManager> net_;
  int port_ = 0;
  QString session_, why_;
};
