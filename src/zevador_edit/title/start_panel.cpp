#include "zevador_edit/title/start_panel.h"

#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/map_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace title {
namespace {
void redraw(Editor& ed) {
  if (ed.map_view) ed.map_view->update();
}

void choose_preset(Editor& ed, const Json& preset) {
  apply_start_preset(ed.doc, preset);
  ed._build_side();
  ed._refresh_status();
  redraw(ed);
}

QGridLayout* preset_grid(Editor& ed) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  const QString current = _start_kind(jr::object(ed.doc.def, "titleScreen"));
  int k = 0;
  for (const Json& preset : start_preset_choices(ed.doc.start_presets)) {
    const QString id = preset_id(preset);
    QPushButton* b = kit::_btn(preset_name(preset), id == current);
    b->setObjectName(QStringLiteral("startPreset_") + id);
    b->setToolTip(preset_tooltip(preset));
    // A copy: the handler rebuilds the panel, and the payload's list may change under it.
    QObject::connect(b, &QPushButton::clicked, b, [&ed, preset] { choose_preset(ed, preset); });
    grid->addWidget(b, k / 2, k % 2);
    ++k;
  }
  return grid;
}

void add_field(Editor& ed, QVBoxLayout* box, const StartFieldRow& row) {
  box->addWidget(kit::_lab(QLatin1String(row.label), 10, ec::MUTED, true));
  const StartField field = row.field;
  QLineEdit* e = kit::_field(start_field_text(ed.doc.def, field), QLatin1String(row.placeholder),
                             [&ed, field](const QString& typed) {
                               apply_start_field(ed.doc, field, typed);
                               if (field == StartField::Title) ed._refresh_status();
                               redraw(ed);
                             });
  e->setObjectName(QStringLiteral("startField_%1").arg(int(field)));
  box->addWidget(e);
}

void add_accents(Editor& ed, QVBoxLayout* box) {
  QStringList colours;
  for (const char* c : START_ACCENTS) colours << QLatin1String(c);
  kit::_colour_choices(
      box, QStringLiteral("ACCENT COLOUR"), colours, start_accent_choice(jr::object(ed.doc.def, "titleScreen")),
      [&ed](int k) {
        apply_start_accent(ed.doc, k);
        redraw(ed);
      },
      [&ed] { ed._build_side(); });
}
}  // namespace

void build_start_controls(Editor& ed, QVBoxLayout* box) {
  kit::_section(box, QStringLiteral("Choose a ready-made look"),
                QStringLiteral("These templates are built in and free for everyone. Pick one, then make it yours."));
  box->addLayout(preset_grid(ed));
  kit::_section(box, QStringLiteral("Make it yours"));
  for (const StartFieldRow& row : START_FIELDS) add_field(ed, box, row);
  add_accents(ed, box);
}
}  // namespace title
