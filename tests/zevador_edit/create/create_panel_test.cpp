// The CREATE mode on a real editor: the choices, the name field, the preview and adding to the cast.
#include "sample/sample_project.h"
#include "zevador_edit/create/character_svg.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/map_view.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
// Finds the button by its object name among those now visible, as a rebuilt panel may have hidden
// ones of the same name. Returns nullptr when none is shown.
QPushButton* find_button(Editor& ed, const QString& name) {
  for (QPushButton* b : ed.findChildren<QPushButton*>(name))
    if (b->isVisible()) return b;
  return nullptr;
}

// Looks the button up on each call and leaves it alone after the press, which may rebuild the
// panel and delete it. A failed ASSERT leaves only this helper, so the calling test goes on.
void click(Editor& ed, const QString& name) {
  QPushButton* b = find_button(ed, name);
  ASSERT_NE(b, nullptr) << name.toStdString();
  QTest::mouseClick(b, Qt::LeftButton);
  settle();
}

// Collects the texts in the order of the child widgets, which lets a test compare them with the
// order of the cast.
std::vector<QString> visible_texts(Editor& ed, const char* name) {
  std::vector<QString> out;
  for (QLabel* l : ed.findChildren<QLabel*>(QLatin1String(name)))
    if (l->isVisible()) out.push_back(l->text());
  return out;
}

// The colour of the preview where the figure's point (x, y) of its 128 x 160 image is drawn.
QColor figure_pixel(Editor& ed, double x, double y) {
  const QImage shot = ed.map_view->grab().toImage();
  // Finds the figure's top left corner from the centre of the view, so it holds for any window
  // size: in a view 1000 wide, left is 500 - 260 + 110 = 350. These offsets and the drawn size of
  // 300 x 374 below must follow the preview's layout. Point x = 64 of the image then lies 64 * 300
  // / 128 = 150 pixels to the right of left.
  const double left = ed.map_view->width() / 2.0 - 260 + 110, top = ed.map_view->height() / 2.0 - 310 + 112;
  return shot.pixelColor(int(left + x * 300 / 128), int(top + y * 374 / 160));
}

// Adds up the differences of the three channels, leaving room for small changes from scaling. A
// colour 9 off in each channel gives 27 and passes, while 10 off gives 30 and fails.
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
}
}  // namespace

TEST(CreatePanel, DefaultsAddAHeroThatTheCastListShows) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(false), QStringLiteral("create"));
  Editor& ed = *o.ed;
  EXPECT_EQ(status_text(ed), QStringLiteral("Build a face, then ADD TO MY CAST."));
  EXPECT_TRUE(visible_texts(ed, "castName").empty());
  click(ed, QStringLiteral("addToCast"));
  const Json& cast = ed.model().doc.studio["cast"];
  ASSERT_EQ(cast.size(), 1u);
  EXPECT_EQ(jr::str(cast[0], "name"), "My hero");
  EXPECT_EQ(jr::str(cast[0], "sprite"), "char:0:0:0:0");
  EXPECT_EQ(jr::str(ed.model().doc.placeables[0], "kind"), "player");
  EXPECT_TRUE(ed.model().doc.dirty());
  // Adding changes the document, so the message is expected in its unsaved form.
  EXPECT_EQ(status_text(ed), unsaved(QStringLiteral("My hero joined your cast.")));
  EXPECT_EQ(visible_texts(ed, "castName"), std::vector<QString>{QStringLiteral("My hero")});
  EXPECT_EQ(visible_texts(ed, "castRole"), std::vector<QString>{QStringLiteral("Hero")});
}

TEST(CreatePanel, ASecondHeroDemotesTheFirst) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(false), QStringLiteral("create"));
  Editor& ed = *o.ed;
  click(ed, QStringLiteral("addToCast"));
  click(ed, QStringLiteral("addToCast"));
  // A reference into the document, so the checks after the later clicks see the list as it is
  // then. It holds only while the cast remains the same JSON value inside studio.
  const Json& cast = ed.model().doc.studio["cast"];
  ASSERT_EQ(cast.size(), 2u);
  EXPECT_EQ(jr::str(cast[0], "role"), "npc");
  EXPECT_EQ(jr::str(cast[1], "role"), "player");
  EXPECT_NE(jr::str(cast[0], "id"), jr::str(cast[1], "id"));
  EXPECT_EQ(jr::str(ed.model().doc.placeables[0], "kind"), "player");  // placeables keep their kind
  EXPECT_EQ(visible_texts(ed, "castRole"), (std::vector<QString>{QStringLiteral("Person"), QStringLiteral("Hero")}));
  click(ed, QStringLiteral("role_npc"));
  click(ed, QStringLiteral("addToCast"));
  EXPECT_EQ(jr::str(cast[1], "role"), "player");  // a person leaves the hero alone
  // Adding does not reset the avatar and changing the role keeps its name, so this person is not
  // called "New character".
  EXPECT_EQ(jr::str(cast[2], "name"), "My hero");
}

TEST(CreatePanel, TheFieldKeepsWhatWasTypedTheNameKeepsForty) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(false), QStringLiteral("create"));
  Editor& ed = *o.ed;
  auto* field = ed.findChild<QLineEdit*>(QStringLiteral("avatarName"));
  ASSERT_NE(field, nullptr);
  // The field starts with the avatar's name, and the typed text would otherwise be added to it.
  field->clear();
  QString typed;
  for (int i = 0; i < 50; ++i) typed += QString::fromUtf8(i % 2 ? "é" : "😀");
  // Typed key by key: QTest's key helpers know only Latin-1 keys.
  for (const uint c : typed.toUcs4()) {
    // One event carries a whole code point, so the two UTF-16 units of an emoji arrive together.
    // The cast is needed because toUcs4 gives uint where fromUcs4 takes char32_t, both 32 bits
    // wide.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
    QCoreApplication::sendEvent(field, &key);
  }
  EXPECT_EQ(field->text(), typed);
  // The cut applies to the name in the model, while the field goes on showing all 50 characters.
  EXPECT_EQ(ed.model().avatar.avatar_name.toUcs4().size(), 40);
  EXPECT_TRUE(typed.startsWith(ed.model().avatar.avatar_name));
  // Typing changes only the avatar. The document stays as it was until the character is added.
  EXPECT_FALSE(ed.model().doc.dirty());
  click(ed, QStringLiteral("addToCast"));
  EXPECT_EQ(QString::fromStdString(jr::str(ed.model().doc.studio["cast"][0], "name")), ed.model().avatar.avatar_name);
}

TEST(CreatePanel, ChoicesMakeTheReferenceAndRedrawThePreview) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(false), QStringLiteral("create"));
  Editor& ed = *o.ed;
  // The body's middle, below the chest piece and between the arms.
  EXPECT_TRUE(near(figure_pixel(ed, 64, 118), QColor(QLatin1String(OUTFITS[0]))));
  // A point on the face, where the skin colour shows.
  EXPECT_TRUE(near(figure_pixel(ed, 64, 46), QColor(QLatin1String(SKINS[0]))));
  // Pressed as the creator would: each press rebuilds the panel, so every swatch is found anew.
  click(ed, QStringLiteral("colour_skin_2"));
  click(ed, QStringLiteral("colour_hair_colour_4"));
  click(ed, QStringLiteral("colour_outfit_5"));
  click(ed, QStringLiteral("hairStyle_4"));
  // Each number is the index at the end of the pressed button's name: skin 2, hair colour 4,
  // outfit 5 and hair style 4.
  EXPECT_EQ(create::_avatar_sprite(ed.model().avatar), QStringLiteral("char:2:4:5:4"));
  // The rebuilt rows mark the chosen swatches with the wide accent border.
  for (const char* chosen : {"colour_skin_2", "colour_hair_colour_4", "colour_outfit_5"}) {
    QPushButton* b = find_button(ed, QLatin1String(chosen));
    ASSERT_NE(b, nullptr) << chosen;
    EXPECT_TRUE(b->styleSheet().contains(QLatin1String("3px solid"))) << chosen;
  }
  // The first skin was the default choice, so this shows that the mark has moved and was not just
  // added to the new swatch.
  EXPECT_FALSE(find_button(ed, QStringLiteral("colour_skin_0"))->styleSheet().contains(QLatin1String("3px solid")));
  EXPECT_TRUE(near(figure_pixel(ed, 64, 118), QColor(QLatin1String(OUTFITS[5]))));
  EXPECT_TRUE(near(figure_pixel(ed, 64, 46), QColor(QLatin1String(SKINS[2]))));
  EXPECT_TRUE(near(figure_pixel(ed, 84, 75), QColor(QLatin1String(HAIRS[4]))));  // long hair behind the body
  // The preview's image is kept under "preview:" and the sprite reference, so a new set of choices
  // gets an entry of its own.
  EXPECT_TRUE(ed.model().textures->has(QStringLiteral("preview:char:2:4:5:4")));
}
