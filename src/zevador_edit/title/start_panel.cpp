/*
 * Builds the side panel for the title screen: a grid of presets, a text field for each row of
 * START_FIELDS, and the accent colours. Widgets are filled from the document when built, and their
 * handlers write back to it, then call note with the aspects that changed. The handlers hold the
 * model by reference, so it must outlive the widgets.
 */
#include "zevador_edit/title/start_panel.h"

#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/kit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace title {
namespace {
// The document is changed first, so that the status and whatever answers the note see the new
// preset. Side is included because the panel shows values a preset can replace.
void choose_preset(EditorModel& m, const Json& preset) {
  apply_start_preset(m.doc, preset);
  m._refresh_status();
  m.note(Aspect::Side | Aspect::View);
}

QGridLayout* preset_grid(EditorModel& m) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  // Read once before the loop; the button whose preset id equals it is created as the chosen one.
  const QString current = _start_kind(jr::object(m.doc.def, "titleScreen"));
  int k = 0;
  for (const Json& preset : start_preset_choices(m.doc.start_presets)) {
    const QString id = preset_id(preset);
    QPushButton* b = kit::_btn(preset_name(preset), id == current);
    b->setObjectName(QStringLiteral("startPreset_") + id);
    b->setToolTip(preset_tooltip(preset));
    // A copy: the handler rebuilds the panel, and the payload's list may change under it.
    QObject::connect(b, &QPushButton::clicked, b, [&m, preset] { choose_preset(m, preset); });
    // Two columns, filled row by row: the fourth button, k = 3, lands in row 1, column 1.
    grid->addWidget(b, k / 2, k % 2);
    ++k;
  }
  return grid;
}

void add_field(EditorModel& m, QVBoxLayout* box, const StartFieldRow& row) {
  box->addWidget(kit::_lab(QLatin1String(row.label), 10, ec::MUTED, true));
  // Copied out so that the handler holds the value itself and not a reference to the row.
  const StartField field = row.field;
  QLineEdit* e = kit::_field(start_field_text(m.doc.def, field), QLatin1String(row.placeholder),
                             [&m, field](const QString& typed) {
                               apply_start_field(m.doc, field, typed);
                               if (field == StartField::Title) m._refresh_status();
                               // View alone, unlike the presets and accents: rebuilding the panel
                               // at each edit would replace the field being typed in.
                               m.note(Aspect::View);
                             });
  e->setObjectName(QStringLiteral("startField_%1").arg(int(field)));
  box->addWidget(e);
}

void add_accents(EditorModel& m, QVBoxLayout* box) {
  QStringList colours;
  for (const char* c : START_ACCENTS) colours << QLatin1String(c);
  // The choice comes back as an index, so colours must keep the order of START_ACCENTS.
  kit::_colour_choices(
      box, QStringLiteral("ACCENT COLOUR"), colours, start_accent_choice(jr::object(m.doc.def, "titleScreen")),
      [&m](int k) {
        apply_start_accent(m.doc, k);
        m.note(Aspect::Side | Aspect::View);
      });
}
}  // namespace

// Call order is display order, since each step appends to box; nothing already in box is removed.
void build_start_controls(EditorModel& m, QVBoxLayout* box) {
  kit::_section(box, QStringLiteral("Choose a ready-made look"),
                QStringLiteral("These templates are built in and free for everyone. Pick one, then make it yours."));
  box->addLayout(preset_grid(m));
  kit::_section(box, QStringLiteral("Make it yours"));
  for (const StartFieldRow& row : START_FIELDS) add_field(m, box, row);
  add_accents(m, box);
}
}  // namespace title
