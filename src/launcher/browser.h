#pragma once
// Browser launches go through here, so tests can record the address instead of opening a browser.
#include <QUrl>

class Browser {
 public:
  virtual ~Browser() = default;
  /// Asks for url to be shown in a web browser; gives up silently when none opens.
  virtual void open(const QUrl& url) = 0;
};

/// The desktop's default browser.
class DesktopBrowser final : public Browser {
 public:
  void open(const QUrl& url) override;
};
