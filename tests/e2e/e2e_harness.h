#pragma once
// What end-to-end tests share: a launcher started on a real service inside test.sh's keyring
// session, and a wait for a game to be listed.
#include "launcher/credential_store.h"
#include "launcher/launcher_harness.h"
#include "support/service_fixture.h"

#include <memory>

class EndToEnd : public LauncherTest {
 public:
  void SetUp() override {
    LauncherTest::SetUp();
    ASSERT_TRUE(cred::read_token(5000).answered) << "no credential store: run inside test.sh's keyring session";
  }
  void TearDown() override {
    cred::write_token(QString());
    cred::wait_for_writes(5000);
  }
  std::unique_ptr<Launcher> started(const ServiceFixture& svc) {
    auto l = make_launcher(svc.site());
    l->request_timeout_ms = 10000;
    l->start();
    l->show();
    return l;
  }
  /// A new account on svc, signed in through the login box of a started launcher.
  std::unique_ptr<Launcher> signed_in_as(const ServiceFixture& svc, const QString& mail, const QString& password) {
    EXPECT_TRUE(svc.add_user(mail, password));
    auto l = started(svc);
    sign_in_with(*l, mail, password);
    return l;
  }
  /// The visible name label of the listed game, once the list shows it (at most 10 s), or nullptr.
  static QLabel* listed(Launcher& l, const QString& game) {
    QLabel* found = nullptr;
    (void)QTest::qWaitFor([&] {
      if (!l._list_box->isVisible()) return false;
      for (QLabel* lab : l._list_box->findChildren<QLabel*>())
        if (lab->text() == game && lab->isVisible()) found = lab;
      return found != nullptr;
    }, 10000);
    return found;
  }
  static bool list_shows(Launcher& l, const QString& game) { return listed(l, game) != nullptr; }
};
