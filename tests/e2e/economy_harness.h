#pragma once
// What the coin, generation and store tests share: the demo account's editor on a game, an
// inspector of the shelf's shape to show store details in, and reads of the service's balances.
#include "e2e/e2e_harness.h"
#include "zevador_edit/store/store_shelf.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <sqlite3.h>

class Economy : public EndToEnd {
 public:
  /// Signs in and opens game in the editor; the editor once its balance is shown, or nullptr.
  Editor* open_game(const ServiceFixture& svc, const QString& email, const QString& password, const QString& game) {
    launcher = started(svc);
    sign_in_with(*launcher, email, password);
    QLabel* name = listed(*launcher, game);
    if (!name || !click(name->parentWidget(), QStringLiteral("EDIT"))) return nullptr;
    if (!QTest::qWaitFor([&] { return launcher->_editor != nullptr; }, 10000)) return nullptr;
    Editor* ed = launcher->_editor;
    if (!QTest::qWaitFor([&] { return ed->gen.coins >= 0; }, 10000)) return nullptr;
    return ed;
  }
  static bool status_is(Editor& ed, const QString& text, int ms = 15000) {
    return QTest::qWaitFor([&] { return ed.status_text() == text; }, ms);
  }
  /// An account's coins as the service stores them.
  static int64_t stored_coins(const ServiceFixture& svc, const char* email) {
    sqlite3* db = nullptr;
    int64_t coins = -1;
    if (sqlite3_open_v2(svc.db_path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT coins FROM users WHERE email = ?", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, email, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) coins = sqlite3_column_int64(st, 0);
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return coins;
  }

  /// Replaces a field's text by typing, as the creator would (the fields follow typed edits).
  static void type_into(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

  /// An inspector like the shelf's, standing on its own.
  struct Inspector {
    QWidget root;
    InfoTarget info;
    Inspector() {
      auto* col = new QVBoxLayout(&root);
      info = {new QLabel, new QLabel, new QLabel, new QVBoxLayout};
      col->addWidget(info.kicker);
      col->addWidget(info.name);
      col->addWidget(info.desc);
      col->addLayout(info.actions);
      root.resize(320, 200);
    }
  };

  std::unique_ptr<Launcher> launcher;
};
