/*
 * Builds the creator's side panel from top to bottom: name, roles, colours, hair styles, the add
 * button and the present cast. The choice controls write straight into m.avatar and then call
 * chosen, which notes what has to be refreshed. Selected states are set while the widgets are
 * built, so a click shows as pressed only through a rebuild of the panel. The handlers hold a
 * reference to the model, which must therefore outlive the widgets.
 */
#include "zevador_edit/create/create_panel.h"

#include "zevador_edit/create/add_character.h"
#include "zevador_edit/create/cast.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace create {
namespace {
// A choice changes the preview; pressing a button of the panel also shows it pressed.
void chosen(EditorModel& m, bool panel) { m.note(panel ? Aspect::Side | Aspect::View : Aspects(Aspect::View)); }

// N is deduced from the argument, so the five skins and the six hair or outfit colours go through
// the same code.
template <size_t N>
QStringList colours_of(const std::array<const char*, N>& list) {
  QStringList out;
  for (const char* c : list) out << QLatin1String(c);
  return out;
}

void add_name(EditorModel& m, QVBoxLayout* box) {
  box->addWidget(kit::_lab(QStringLiteral("NAME"), 10, ec::MUTED, true));
  // The field keeps what was typed; the stored name is cut, and the panel is not rebuilt meanwhile.
  QLineEdit* field = kit::_field(m.avatar.avatar_name, QStringLiteral("My hero"), [&m](const QString& typed) {
    m.avatar.avatar_name = avatar_name_from_field(typed);
    chosen(m, false);
  });
  field->setObjectName(QStringLiteral("avatarName"));
  box->addWidget(field);
}

void add_roles(EditorModel& m, QVBoxLayout* box) {
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  const std::pair<const char*, const char*> roles[] = {{"HERO", "player"}, {"PERSON", "npc"}};
  for (const auto& [label, role] : roles) {
    // The click handler captures this copy by value, because it runs long after the loop's own
    // variables are gone.
    const QString r = QLatin1String(role);
    QPushButton* b = kit::_btn(QLatin1String(label), m.avatar.avatar_role == r);
    b->setObjectName(QStringLiteral("role_") + r);
    // The button is also the context object, so the connection ends when the button is destroyed.
    QObject::connect(b, &QPushButton::clicked, b, [&m, r] {
      m.avatar.avatar_role = r;
      chosen(m, true);
    });
    row->addWidget(b, 1);
  }
  box->addLayout(row);
}

void add_colours(EditorModel& m, QVBoxLayout* box) {
  struct Row {
    const char* title;
    QStringList colours;
    // Pointer to the Avatar field that the row sets, which lets one loop serve skin, hair colour
    // and outfit.
    int Avatar::*index;
  };
  const Row rows[] = {{"SKIN", colours_of(SKINS), &Avatar::avatar_skin},
                      {"HAIR COLOUR", colours_of(HAIRS), &Avatar::avatar_hair},
                      {"OUTFIT", colours_of(OUTFITS), &Avatar::avatar_outfit}};
  for (const Row& r : rows) {
    // Copied out of the row because rows is local to this function: a callback holding a reference
    // to r would dangle by the time a colour is clicked.
    int Avatar::*index = r.index;
    kit::_colour_choices(
        box, QLatin1String(r.title), r.colours, m.avatar.*index,
        [&m, index](int k) {
          // k is the position in the palette, not a colour; the same index later picks the colour
          // for the drawing and goes into the sprite reference.
          m.avatar.*index = k;
          chosen(m, true);
        });
  }
}

void add_styles(EditorModel& m, QVBoxLayout* box) {
  box->addWidget(kit::_lab(QStringLiteral("HAIR STYLE"), 10, ec::MUTED, true));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(5);
  grid->setVerticalSpacing(5);
  for (int k = 0; k < int(HAIR_STYLES.size()); ++k) {
    QPushButton* b = kit::_btn(QLatin1String(HAIR_STYLES[size_t(k)]), m.avatar.avatar_style == k);
    b->setObjectName(QStringLiteral("hairStyle_%1").arg(k));
    QObject::connect(b, &QPushButton::clicked, b, [&m, k] {
      m.avatar.avatar_style = k;
      chosen(m, true);
    });
    // Three buttons to a line: style 4, Long, lands in row 1, column 1.
    grid->addWidget(b, k / 3, k % 3);
  }
  box->addLayout(grid);
}

void add_cast(EditorModel& m, QVBoxLayout* box) {
  const Json& cast = jr::list(m.doc.studio, "cast");
  // With no members the heading is left out too.
  if (cast.empty()) return;
  kit::_section(box, QStringLiteral("My cast"));
  for (const Json& member : cast) {
    auto* row = new QHBoxLayout;
    QLabel* name = kit::_lab(cast_row_name(member), 12, ec::CREAM, true);
    name->setObjectName(QStringLiteral("castName"));
    QLabel* role = kit::_lab(cast_row_role(member), 11, ec::MUTED);
    role->setObjectName(QStringLiteral("castRole"));
    role->setWordWrap(false);
    // The stretch of 1 gives the name all spare width, which keeps the role at the right edge.
    row->addWidget(name, 1);
    row->addWidget(role, 0, Qt::AlignVCenter);
    box->addLayout(row);
  }
}
}  // namespace

void _build_create_controls(EditorModel& m, QVBoxLayout* box) {
  kit::_section(box, QStringLiteral("Create a character"),
                QStringLiteral("Pick a face, hair and outfit. This ready-made art is free and can be changed whenever you like."));
  add_name(m, box);
  add_roles(m, box);
  add_colours(m, box);
  add_styles(m, box);
  QPushButton* add = kit::_btn(QStringLiteral("ADD TO MY CAST"), true);
  add->setObjectName(QStringLiteral("addToCast"));
  QObject::connect(add, &QPushButton::clicked, add, [&m] { _add_character(m); });
  box->addWidget(add);
  // The cast is read from the document once, here, so a member added later appears only when the
  // panel is built again.
  add_cast(m, box);
}
}  // namespace create
