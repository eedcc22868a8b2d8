#pragma once
// What launcher tests share: a private data folder and store entry per test, a launcher on a
// chosen SITE, a browser that records, and bounded waits for coroutines.
#include "common/settings.h"
#include "launcher/browser.h"
#include "launcher/launcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class RecordingBrowser final : public Browser {
 public:
  void open(const QUrl& url) override { opened.push_back(url); }
  std::vector<QUrl> opened;
};

/// Gives each test its own data folder and its own credential-store entry, so tests run in parallel.
class LauncherTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QCoreApplication::setOrganizationName(QStringLiteral("gl-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("gl-%1-%2-%3")
                                             .arg(QString::fromUtf8(info->test_suite_name()))
                                             .arg(QString::fromUtf8(info->name()))
                                             .arg(QCoreApplication::applicationPid())
                                             .replace(u'/', u'_'));
  }

  /// A launcher on site, not yet started, with short waits and a recording browser.
  std::unique_ptr<Launcher> make_launcher(const QString& site) {
    set_site(site);
    auto l = std::make_unique<Launcher>(QStringList{});
    l->request_timeout_ms = 2000;
    l->store_timeout_ms = 2000;
    l->claim_pause_ms = 20;
    l->browser = browser;
    l->resize(1280, 800);
    return l;
  }

  QString data_dir() const { return data_.path(); }

  std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();

 private:
  QTemporaryDir data_;
};

/// The visible button showing text under root, or nullptr.
inline QPushButton* button(QWidget* root, const QString& text) {
  for (QPushButton* b : root->findChildren<QPushButton*>())
    if (b->text() == text && b->isVisibleTo(root)) return b;
  return nullptr;
}
inline int count_buttons(QWidget* root, const QString& text) {
  int n = 0;
  for (QPushButton* b : root->findChildren<QPushButton*>()) n += b->text() == text && b->isVisibleTo(root);
  return n;
}
/// Clicks the visible button showing text under root; false when there is none.
[[nodiscard]] inline bool click(QWidget* root, const QString& text) {
  QPushButton* b = root ? button(root, text) : nullptr;
  if (b) QTest::mouseClick(b, Qt::LeftButton);
  return b != nullptr;
}
/// Waits until the status line reads text (at most limit_ms).
inline bool status_becomes(Launcher& l, const QString& text, int limit_ms = 10000) {
  return QTest::qWaitFor([&] { return l._status->text() == text; }, limit_ms);
}
/// Types email and password into the login box and presses SIGN IN.
inline void sign_in_with(Launcher& l, const QString& email, const QString& password) {
  l._email_edit->setText(email);
  l._pass_edit->setText(password);
  EXPECT_TRUE(click(&l, QStringLiteral("SIGN IN")));
}

/// Runs a task to its end, at most limit_ms; nullopt when it did not finish in time.
template <class T>
std::optional<T> finish(QCoro::Task<T> task, int limit_ms = 10000) {
  auto out = std::make_shared<std::optional<T>>();
  auto cont = task.then([out](T v) { *out = std::move(v); });
  // A task that does not end in time gives nullopt; the caller's ASSERT says so.
  (void)QTest::qWaitFor([&] { return out->has_value(); }, limit_ms);
  return *out;
}
