#include "zevador_edit/create/create_panel.h"

#include "zevador_edit/create/cast.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/map_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {
void redraw(Editor& ed) {
  if (ed.map_view) ed.map_view->update();
}

template <size_t N>
QStringList colours_of(const std::array<const char*, N>& list) {
  QStringList out;
  for (const char* c : list) out << QLatin1String(c);
  return out;
}

void add_name(Editor& ed, QVBoxLayout* box) {
  box->addWidget(kit::_lab(QStringLiteral("NAME"), 10, ec::MUTED, true));
  // The field keeps what was typed; the stored name is cut, and the panel is not rebuilt meanwhile.
  QLineEdit* field = kit::_field(ed.avatar.avatar_name, QStringLiteral("My hero"), [&ed](const QString& typed) {
    ed.avatar.avatar_name = avatar_name_from_field(typed);
    redraw(ed);
  });
  field->setObjectName(QStringLiteral("avatarName"));
  box->addWidget(field);
}

void add_roles(Editor& ed, QVBoxLayout* box) {
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  const std::pair<const char*, const char*> roles[] = {{"HERO", "player"}, {"PERSON", "npc"}};
  for (const auto& [label, role] : roles) {
    const QString r = QLatin1String(role);
    QPushButton* b = kit::_btn(QLatin1String(label), ed.avatar.avatar_role == r);
    b->setObjectName(QStringLiteral("role_") + r);
    QObject::connect(b, &QPushButton::clicked, b, [&ed, r] {
      ed.avatar.avatar_role = r;
      ed._build_side();
      redraw(ed);
    });
    row->addWidget(b, 1);
  }
  box->addLayout(row);
}

void add_colours(Editor& ed, QVBoxLayout* box) {
  struct Row {
    const char* title;
    QStringList colours;
    int Avatar::*index;
  };
  const Row rows[] = {{"SKIN", colours_of(SKINS), &Avatar::avatar_skin},
                      {"HAIR COLOUR", colours_of(HAIRS), &Avatar::avatar_hair},
                      {"OUTFIT", colours_of(OUTFITS), &Avatar::avatar_outfit}};
  for (const Row& r : rows) {
    int Avatar::*index = r.index;
    kit::_colour_choices(
        box, QLatin1String(r.title), r.colours, ed.avatar.*index,
        [&ed, index](int k) {
          ed.avatar.*index = k;
          redraw(ed);
        },
        [&ed] { ed._build_side(); });
  }
}

void add_styles(Editor& ed, QVBoxLayout* box) {
  box->addWidget(kit::_lab(QStringLiteral("HAIR STYLE"), 10, ec::MUTED, true));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(5);
  grid->setVerticalSpacing(5);
  for (int k = 0; k < int(HAIR_STYLES.size()); ++k) {
    QPushButton* b = kit::_btn(QLatin1String(HAIR_STYLES[size_t(k)]), ed.avatar.avatar_style == k);
    b->setObjectName(QStringLiteral("hairStyle_%1").arg(k));
    QObject::connect(b, &QPushButton::clicked, b, [&ed, k] {
      ed.avatar.avatar_style = k;
      ed._build_side();
      redraw(ed);
    });
    grid->addWidget(b, k / 3, k % 3);
  }
  box->addLayout(grid);
}

void add_cast(Editor& ed, QVBoxLayout* box) {
  const Json& cast = jr::list(ed.doc.studio, "cast");
  if (cast.empty()) return;
  kit::_section(box, QStringLiteral("My cast"));
  for (const Json& member : cast) {
    auto* row = new QHBoxLayout;
    QLabel* name = kit::_lab(cast_row_name(member), 12, ec::CREAM, true);
    name->setObjectName(QStringLiteral("castName"));
    QLabel* role = kit::_lab(cast_row_role(member), 11, ec::MUTED);
    role->setObjectName(QStringLiteral("castRole"));
    role->setWordWrap(false);
    row->addWidget(name, 1);
    row->addWidget(role, 0, Qt::AlignVCenter);
    box->addLayout(row);
  }
}
}  // namespace

void _add_character(Editor& ed) {
  const Json member = _add_character(ed.doc, ed.avatar);
  ed._set_status(joined_text(jr::text(member, "name")));
  ed._build_side();
  redraw(ed);
}

void _build_create_controls(Editor& ed, QVBoxLayout* box) {
  kit::_section(box, QStringLiteral("Create a character"),
                QStringLiteral("Pick a face, hair and outfit. This ready-made art is free and can be changed whenever you like."));
  add_name(ed, box);
  add_roles(ed, box);
  add_colours(ed, box);
  add_styles(ed, box);
  QPushButton* add = kit::_btn(QStringLiteral("ADD TO MY CAST"), true);
  add->setObjectName(QStringLiteral("addToCast"));
  QObject::connect(add, &QPushButton::clicked, add, [&ed] { _add_character(ed); });
  box->addWidget(add);
  add_cast(ed, box);
}
