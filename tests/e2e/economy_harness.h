#pragma once
// What the coin, generation and store tests share: the demo account's editor on a game, an
// inspector of the shelf's shape to show store details in, and reads of the service's balances.
#include "e2e/e2e_harness.h"
#include "zevador_edit/shelf/shelf_probe.h"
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
    ed->_set_mode(QStringLiteral("buy"));
    if (!QTest::qWaitFor([&] { return ed->model().gen.coins >= 0; }, 10000)) return nullptr;
    return ed;
  }
  static bool status_is(Editor& ed, const QString& text, int ms = 15000) {
    const bool shown = QTest::qWaitFor([&] { return ed.model().status_text() == text; }, ms);
    settle();
    return shown;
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

  /// Prices a listing anew in the service's database, as its seller sending it again would.
  static bool set_listing_price(const ServiceFixture& svc, const char* name, int64_t price) {
    sqlite3* db = nullptr;
    bool done = false;
    if (sqlite3_open_v2(svc.db_path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 5000);
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "UPDATE listings SET price = ? WHERE name = ?", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(st, 1, price);
        sqlite3_bind_text(st, 2, name, -1, SQLITE_TRANSIENT);
        done = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db) == 1;
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return done;
  }

  /// Replaces a field's text by typing, as the creator would (the fields follow typed edits).
  static void type_into(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

  /// The bottom shelf of the editor.
  static QWidget& shelf(Editor& ed) { return *region(ed, "bottomShelf"); }
  /// The shown control of this kind and object name on the shelf (a rebuild leaves the old ones
  /// hidden until they are deleted), or nullptr.
  template <class W>
  static W* shown(Editor& ed, const QString& object_name) {
    settle();
    for (W* w : shelf(ed).findChildren<W*>(object_name))
      if (w->isVisibleTo(&shelf(ed))) return w;
    return nullptr;
  }
  /// Presses the shelf's chip or button with this object name; false when there is none.
  [[nodiscard]] static bool tap(Editor& ed, const QString& object_name) {
    auto* b = shown<QPushButton>(ed, object_name);
    if (b) QTest::mouseClick(b, Qt::LeftButton);
    settle();
    return b != nullptr;
  }
  /// The store chip pressed and its listings in (the shelf rebuilt with them).
  [[nodiscard]] static bool store_loaded(Editor& ed, const QString& chip_or_shelf = QStringLiteral("chip_store")) {
    if (!tap(ed, chip_or_shelf)) return false;
    const bool ready = QTest::qWaitFor([&] { return ed.model().shop.shop_state == u"ready"; }, 10000);
    settle();
    return ready;
  }
  std::unique_ptr<Launcher> launcher;
};
