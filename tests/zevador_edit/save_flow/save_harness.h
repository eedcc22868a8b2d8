#pragma once
// A real service with one account and its game, and a launcher holding that account's tokens,
// so a test can open the game in the real editor and save it.
#include "launcher/launcher_harness.h"
#include "support/service_fixture.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/play.h"
#include "zevador_edit/workspace/save.h"
#include "zevador_edit/workspace/view_switch.h"

#include <QSignalSpy>

class SaveFlowTest : public LauncherTest {
 public:
  static constexpr const char* kMail = "ann@example.com";
  static constexpr const char* kPass = "secret-pass";

  void SetUp() override {
    LauncherTest::SetUp();
    ASSERT_TRUE(svc.ok());
    ASSERT_TRUE(svc.add_user(QString::fromLatin1(kMail), QString::fromLatin1(kPass)));
    const ServiceReply in = svc.call("POST", "/api/editor/auth/login", {{"email", kMail}, {"password", kPass}});
    ASSERT_EQ(in.status, 200);
    id_token = jr::text(in.body, "idToken");
    refresh_token = jr::text(in.body, "refreshToken");
    const ServiceReply games = svc.call("GET", "/api/projects", Json(), id_token.toStdString());
    game = jr::text(jr::list(games.body, "projects").at(0), "id");
    ASSERT_FALSE(game.isEmpty());
  }

  /// A started launcher on site, signed in as the account (tokens held, fresh for an hour).
  std::unique_ptr<Launcher> signed_in(const QString& site) {
    auto l = make_launcher(site);
    l->start();
    l->email = QString::fromLatin1(kMail);
    l->_refresh_token = refresh_token;
    l->_id_token = id_token;
    l->_id_token_exp = l->wall_clock() + 3600;
    return l;
  }

  /// Opens the game as its EDIT button does; the editor, or nullptr after 10 s.
  static Editor* open_game(Launcher& l, const QString& id) {
    l._open_editor(id);
    (void)QTest::qWaitFor([&] { return l._editor != nullptr; }, 10000);
    return l._editor;
  }

  /// What the service now serves for the game.
  Json served(const QString& id) const {
    return svc.call("GET", "/api/editor/" + id.toStdString(), Json(), id_token.toStdString()).body;
  }

  /// Saves def as the game's definition through the API, as another client would; the status.
  int put_def(const Json& def) const {
    return svc.call("PUT", "/api/projects/" + game.toStdString(), {{"def", def}}, id_token.toStdString()).status;
  }

  /// Runs a save and waits for its end (at most 10 s).
  static bool save_now(Editor& ed) {
    QSignalSpy ended(&ed.model(), &EditorModel::save_ended);
    workspace::_save(ed.model());
    return !ended.isEmpty() || ended.wait(10000);
  }

  static void retitle(Editor& ed, const QString& title) {
    title::apply_start_field(ed.model().doc, title::StartField::Title, title);
  }

  ServiceFixture svc;
  QString id_token, refresh_token, game;
};
