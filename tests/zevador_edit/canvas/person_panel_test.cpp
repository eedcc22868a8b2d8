// The inspector's fields of a placed person in the real editor: what the kind offers, each change
// one undo step that keeps the entity's other keys, and an undo shown in the fields.
#include "open_editor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {
template <class W>
W* field(const OpenEditor& o, const char* name) {
  QCoreApplication::processEvents();  // the inspector is built after the event that changed it
  for (W* w : o.ed->findChildren<W*>(QLatin1String(name)))
    if (w->isVisible()) return w;
  return nullptr;
}
int steps(const OpenEditor& o) { return o.ed->model().history.stack().count(); }
const Json& person(const OpenEditor& o, int i) { return o.map()["entities"][i]; }

void select_at(const OpenEditor& o, QPoint pos) {
  o.move(pos);
  o.click(pos);
}

Json with_people() {
  Json p = sample::_smoke_data(true);
  p["def"]["maps"][0]["entities"] = Json::array(
      {{{"id", "n1"}, {"kind", "npc"}, {"x", 6}, {"y", 6}, {"name", "Bo"}, {"dialogue", {"Hi."}}, {"mood", "calm"}},
       {{"id", "e1"}, {"kind", "enemy"}, {"x", 9}, {"y", 9}, {"hp", "7"}, {"glow", true}}});
  return p;
}
}  // namespace

TEST(PersonPanel, OffersWhatTheKindHasAndEachChangeIsOneStep) {
  OpenEditor o(true, with_people());
  ASSERT_NE(o.ed, nullptr);
  const Json start = o.map();
  EXPECT_EQ(field<QLineEdit>(o, "person_name"), nullptr);  // nothing selected, no fields

  select_at(o, o.at(6, 6));
  ASSERT_EQ(o.ed->model().canvas.sel, (Json{{"kind", "entity"}, {"id", "n1"}}));
  QLineEdit* name = field<QLineEdit>(o, "person_name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Bo");
  EXPECT_EQ(field<QSpinBox>(o, "person_hp"), nullptr);  // a person has lines, not numbers
  name->setText(QStringLiteral("Mo"));
  emit name->editingFinished();
  EXPECT_EQ(person(o, 0)["name"], "Mo");
  EXPECT_EQ(person(o, 0)["mood"], "calm");
  EXPECT_EQ(steps(o), 1);
  EXPECT_EQ(field<QLabel>(o, "infoName")->text(), "Mo");  // the inspector names the person anew
  emit name->editingFinished();  // the same again is no step
  EXPECT_EQ(steps(o), 1);

  o.drag({o.at(6, 6), o.at(7, 6), o.at(7, 7)});  // a drag moves the person, and the fields stay as they are
  EXPECT_EQ(person(o, 0)["x"], 7);
  EXPECT_EQ(field<QLineEdit>(o, "person_name"), name);
  EXPECT_EQ(steps(o), 2);

  field<QPushButton>(o, "person_add_line")->click();
  QLineEdit* line = field<QLineEdit>(o, "person_line_1");
  ASSERT_NE(line, nullptr);
  line->setText(QStringLiteral("Bye."));
  emit line->editingFinished();
  EXPECT_EQ(person(o, 0)["dialogue"], (Json{"Hi.", "Bye."}));
  EXPECT_EQ(steps(o), 4);

  select_at(o, o.at(9, 9));
  ASSERT_EQ(o.ed->model().canvas.sel, (Json{{"kind", "entity"}, {"id", "e1"}}));
  QSpinBox* hp = field<QSpinBox>(o, "person_hp");
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->value(), 7);  // read as the play page reads "7"
  EXPECT_EQ(hp->maximum(), 99);
  hp->setValue(150);
  EXPECT_EQ(person(o, 1)["hp"], 99);
  QComboBox* behaviour = field<QComboBox>(o, "person_behaviour");
  ASSERT_NE(behaviour, nullptr);
  EXPECT_EQ(behaviour->count(), 3);
  behaviour->setCurrentText(QStringLiteral("chase"));
  emit behaviour->activated(behaviour->currentIndex());
  EXPECT_EQ(person(o, 1)["behaviour"], "chase");
  EXPECT_EQ(person(o, 1)["glow"], true);
  EXPECT_EQ(field<QLineEdit>(o, "person_line_0"), nullptr);
  EXPECT_EQ(steps(o), 6);

  o.key(Qt::Key_Z, Qt::ControlModifier);  // the fields follow an undo
  EXPECT_EQ(field<QComboBox>(o, "person_behaviour")->currentText(), "still");
  for (int i = 0; i < 5; ++i) o.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(o.map().dump(), start.dump());
  EXPECT_EQ(field<QSpinBox>(o, "person_hp")->value(), 7);
}
