#pragma once
// What end-to-end tests share: a launcher started on a real service inside test.sh's keyring
// session, and a wait for a game to be listed.
#include "launcher/credential_store.h"
#include "launcher/launcher_harness.h"
#include "support/service_fixture.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/editor.h"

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
  std::unique_ptr<Launcher> started(const ServiceFixture& svc) { return started_on(svc.site()); }
  /// A started launcher on a site (the service, or something in front of it).
  std::unique_ptr<Launcher> started_on(const QString& site) {
    auto l = make_launcher(site);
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
  /// Opens a listed game with its EDIT button; the editor, or nullptr after 10 s.
  static Editor* open_listed(Launcher& l, const QString& game) {
    QLabel* name = listed(l, game);
    if (!name || !click(name->parentWidget(), QStringLiteral("EDIT"))) return nullptr;
    (void)QTest::qWaitFor([&] { return l._editor != nullptr; }, 10000);
    return l._editor;
  }
  /// The title field of the START SCREEN panel, once it shows (at most 2 s), or nullptr.
  static QLineEdit* title_field(Editor& ed) {
    QLineEdit* found = nullptr;
    const QString hint = QString::fromUtf8(title::START_FIELDS[0].placeholder);
    (void)QTest::qWaitFor([&] {
      for (QLineEdit* f : ed.findChildren<QLineEdit*>())
        if (f->placeholderText() == hint && f->isVisibleTo(&ed)) found = f;
      return found != nullptr;
    }, 2000);
    return found;
  }
  /// Types a new title into its field as a creator does; false when the field is not there.
  static bool title_edit(Editor& ed, const QString& title) {
    QLineEdit* field = title_field(ed);
    if (!field) return false;
    field->selectAll();
    QTest::keyClicks(field, title);
    return true;
  }
};
