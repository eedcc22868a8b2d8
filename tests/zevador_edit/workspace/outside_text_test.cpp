// Text from the service or the creator is shown as typed: markup in it draws as its own characters.
#include "launcher/launcher.h"
#include "sample/sample_project.h"
#include "zevador_edit/create/add_character.h"
#include "zevador_edit/create/create_panel.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/elide_label.h"
#include "zevador_edit/workspace/map_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

namespace {
// A label draws its text as written when it is plain and wide enough for every character of it.
void expect_drawn_as_written(const QLabel* l) {
  EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
  if (qobject_cast<const ElideLabel*>(l)) return;  // paints its own text, cut to the free width
  EXPECT_GE(l->sizeHint().width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
}

QLabel* label_showing(const QWidget* root, const QString& text) {
  for (QLabel* l : root->findChildren<QLabel*>())
    if (l->text().contains(text)) return l;
  return nullptr;
}
}  // namespace

TEST(OutsideText, MarkupInEmailGameAndLevelNamesIsShownAsText) {
  Json payload = sample::_smoke_data(true);
  payload["def"]["title"] = "<i>My</i> game";
  payload["def"]["maps"][0]["name"] = "<b>Cave</b>";
  Launcher launcher({});
  launcher.resize(1280, 800);
  launcher.start();
  launcher.email = QStringLiteral("<b>ann</b>@x.com");
  launcher.show();
  launcher._open_editor_data(QStringLiteral("g1"), payload);
  Editor* ed = launcher._editor;
  ASSERT_NE(ed, nullptr);
  ed->map_view->grab();  // the map label follows the drawn frame
  for (const char* shown : {"<b>ann</b>", "<i>My</i> game", "<b>Cave</b>"}) {
    QLabel* l = label_showing(ed, QString::fromUtf8(shown));
    ASSERT_NE(l, nullptr) << shown;
    expect_drawn_as_written(l);
  }
}

TEST(OutsideText, MarkupInACharacterNameIsShownAsText) {
  Launcher launcher({});
  launcher.resize(1280, 800);
  launcher.start();
  launcher.show();
  launcher._open_editor_data(QStringLiteral("g1"), sample::_smoke_data(true));
  Editor* ed = launcher._editor;
  ASSERT_NE(ed, nullptr);
  ed->_set_mode(QStringLiteral("create"));
  ed->model().avatar.avatar_name = QStringLiteral("<b>Bo</b>");
  create::_add_character(ed->model());
  QCoreApplication::processEvents();  // the panel is rebuilt with the new cast row
  QLabel* l = label_showing(ed, QStringLiteral("<b>Bo</b>"));
  ASSERT_NE(l, nullptr);
  expect_drawn_as_written(l);
}
