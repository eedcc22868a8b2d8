/*
 * Builds the fields for the one entity selected on the canvas and writes each change back through
 * canvas::_edit_entity. The panel carries a snapshot of the entity, without its position, as a
 * property; person_panel_stale compares it with the selection to tell when the fields must be
 * built again. An edit that its field already shows renews the snapshot, while adding, moving or
 * removing a line leaves the old one, so that the panel counts as stale and its rows are made
 * anew.
 */
#include "zevador_edit/shelf/person_panel.h"

#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/inspector_texts.h"

#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/person_fields.h"
#include "zevador_edit/canvas/selection.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace shelf {
namespace {
const char* kShown = "personShown";  // the entity as the fields show it

// Gives an empty object when there is no map or the selection is not an entity, so callers test
// empty(). That object is static because a reference is returned. After an edit the person is
// fetched again rather than kept.
const Json& selected_person(const EditorModel& m) {
  static const Json none = Json::object();
  if (!m.doc._has_map() || jr::str(m.canvas.sel, "kind") != "entity") return none;
  return canvas::selected_entity(m.doc._map(), m.canvas.sel);
}

// What the fields show of a person: all but where it stands, so a drag does not build them again.
QString shown_of(const Json& e) {
  // Works on a copy, so the level keeps its x and y. Moving a person from x 3 to x 4 gives the
  // same text, renaming them a different one. A value that is not an object is dumped whole, since
  // erasing by key would throw.
  Json fields = e;
  if (fields.is_object())
    for (const char* key : {"x", "y"}) fields.erase(key);
  return QString::fromStdString(fields.dump());
}

// The panel remembers the entity it shows, so its own edits do not build it again under the pointer.
struct Panel {
  // Each signal handler holds its own copy of the Panel, with the model by reference and the root
  // by plain pointer. The handlers are tied to widgets inside root and end with them.
  EditorModel& m;
  QWidget* root;
  Json id;

  // change receives the entity's JSON, and its bool result goes to _edit_entity. Pass rebuild when
  // the set or order of fields changes: the snapshot then stays behind the entity. Otherwise it is
  // renewed, and the field being used keeps its focus and cursor.
  void edit(const std::function<bool(Json&)>& change, bool rebuild = false) const {
    if (!canvas::_edit_entity(m, id, change) || rebuild) return;
    root->setProperty(kShown, shown_of(selected_person(m)));
    // The panel sits some levels below the inspector, hence the walk up. If none is found the
    // pointer ends null, which show_texts ignores.
    QWidget* inspector = root->parentWidget();
    while (inspector && inspector->objectName() != QLatin1String("inspector")) inspector = inspector->parentWidget();
    show_person_texts(inspector, m);  // a new name shows at once
  }
};

// A line that is not a string is shown as its JSON, so a stored 5 reads "5" where get would throw.
QString line_text(const Json& line) { return QString::fromStdString(line.is_string() ? line.get<std::string>() : line.dump()); }

// %3 stands in two places, the field borders and the scroll bar's handle, and arg fills both.
QString field_style() {
  return QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                        "QLineEdit, QSpinBox, QComboBox { background: %1; color: %2; border: 1px solid %3;"
                        " border-radius: 4px; padding: 2px 4px; min-height: 20px; }"
                        // The rule above reaches the bar's container too, which would leave the bar
                        // half-styled; give it the panel's own slim look.
                        "QScrollBar:vertical { background: transparent; width: 6px; margin: 0; border: none; }"
                        "QScrollBar::handle:vertical { background: %3; border-radius: 3px; min-height: 24px; }"
                        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
                        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
      .arg(ec::CARD.name(), ec::CREAM.name(), ec::LINE.name());
}

QLabel* caption(const char* text) { return kit::_lab(QString::fromUtf8(text).toUpper(), 9, ec::MUTED, true); }

QLineEdit* text_field(const Panel& p, const QString& text, int max_chars, std::function<bool(Json&, const QString&)> set) {
  auto* e = new QLineEdit(text);
  e->setMaxLength(max_chars);
  e->setMinimumWidth(60);
  e->setCursorPosition(0);  // a long line shows its start
  // editingFinished comes on Enter or when the focus leaves, so a typed text is one edit and not
  // one for each key.
  QObject::connect(e, &QLineEdit::editingFinished, e, [p, e, set] { p.edit([&](Json& j) { return set(j, e->text()); }); });
  return e;
}

void add_number(const Panel& p, QGridLayout* grid, int col, const Json& e, const person::Bound& b) {
  auto* s = new QSpinBox;
  s->setObjectName(QStringLiteral("person_") + QLatin1String(b.key));
  // The range goes before the value: a new QSpinBox runs from 0 to 99 and would cut 150 to 99.
  s->setRange(b.lo, b.hi);
  s->setValue(person::read(e, b));
  s->setKeyboardTracking(false);  // one step for "12" typed, not one for each digit
  s->setToolTip(QStringLiteral("%1 to %2; %3 when left out").arg(b.lo).arg(b.hi).arg(b.def));
  // Connected after setValue, so filling the field is not taken for an edit. b is captured by
  // reference and must outlive the field, so pass a lasting bound such as person::HP, not a local
  // one.
  QObject::connect(s, &QSpinBox::valueChanged, s, [p, &b](int v) { p.edit([&](Json& j) { return person::set_number(j, b, v); }); });
  grid->addWidget(caption(b.key), 0, col);
  grid->addWidget(s, 1, col);
}

void add_choice(const Panel& p, QVBoxLayout* col, const Json& e, const person::Choice& c, const char* label) {
  auto* box = new QComboBox;
  box->setObjectName(QStringLiteral("person_") + QLatin1String(c.key));
  for (const char* v : c.values) box->addItem(QString::fromUtf8(v));
  box->setCurrentText(QString::fromStdString(person::read(e, c)));
  // activated comes from the user's choice and not from setCurrentText above. c is held by
  // reference and has to outlive the box.
  QObject::connect(box, &QComboBox::activated, box, [p, &c, box](int) {
    const std::string v = box->currentText().toStdString();
    p.edit([&](Json& j) { return person::set_choice(j, c, v); });
  });
  col->addWidget(caption(label));
  col->addWidget(box);
}

QPushButton* small_button(const char* text, const char* tip, std::function<void()> run) {
  QPushButton* b = kit::_chrome_btn(QString::fromUtf8(text), false, 11, QSize(24, 24));
  b->setToolTip(QString::fromUtf8(tip));
  b->setFixedWidth(24);
  QObject::connect(b, &QPushButton::clicked, b, std::move(run));
  return b;
}

void add_lines(const Panel& p, QVBoxLayout* col, const Json& e) {
  col->addWidget(caption("LINES"));
  const Json& lines = person::lines(e);
  for (int i = 0; i < int(lines.size()); ++i) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    QLineEdit* text = text_field(p, line_text(lines[size_t(i)]), person::LINE_CHARS,
                                 [i](Json& j, const QString& t) { return person::set_line(j, i, t); });
    text->setObjectName(QStringLiteral("person_line_%1").arg(i));
    row->addWidget(text, 1);
    row->addWidget(small_button("↑", "Say this line earlier", [p, i] { p.edit([i](Json& j) { return person::move_line(j, i, -1); }, true); }));
    row->addWidget(small_button("✕", "Remove this line", [p, i] { p.edit([i](Json& j) { return person::remove_line(j, i); }, true); }));
    col->addLayout(row);
  }
  QPushButton* add = kit::_chrome_btn(QStringLiteral("+ Line"), false, 11, QSize(70, 24));
  add->setToolTip(QStringLiteral("Add a line this person says"));
  add->setObjectName(QStringLiteral("person_add_line"));
  // Set only when the panel is built, which is enough because adding and removing lines both
  // rebuild it.
  add->setEnabled(lines.size() < size_t(person::MAX_LINES));
  QObject::connect(add, &QPushButton::clicked, add, [p] { p.edit(person::add_line, true); });
  col->addWidget(add);
}
}  // namespace

QWidget* _person_panel(EditorModel& m) {
  const Json& e = selected_person(m);
  // On nullptr the inspector falls back to the chosen card's actions.
  if (e.empty() || !m.editing()) return nullptr;
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("personPanel"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(field_style());
  scroll->viewport()->setAutoFillBackground(false);
  auto* inner = new QWidget;
  inner->setAutoFillBackground(false);
  auto* col = new QVBoxLayout(inner);
  col->setContentsMargins(0, 0, 4, 0);
  col->setSpacing(3);
  // Made before the fields, since they copy it. The entity must have an "id": reading a key
  // through a const reference does not create it.
  const Panel p{m, scroll, e["id"]};
  scroll->setProperty(kShown, shown_of(e));

  col->addWidget(caption("NAME"));
  QLineEdit* name = text_field(p, jr::text(e, "name"), person::NAME_CHARS, person::set_name);
  name->setObjectName(QStringLiteral("person_name"));
  name->setPlaceholderText(QStringLiteral("Character"));
  col->addWidget(name);
  // The kind decides which groups follow; the name above is offered for every kind.
  const person::Offer offer = person::offer_for(jr::str(e, "kind"));
  if (offer.numbers) {
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    int c = 0;
    for (const person::Bound* b : {&person::HP, &person::DAMAGE, &person::SPEED}) add_number(p, grid, c++, e, *b);
    col->addLayout(grid);
  }
  if (offer.behaviour) add_choice(p, col, e, person::behaviour(), "BEHAVIOUR");
  if (offer.item) {
    add_choice(p, col, e, person::item_kind(), "ITEM KIND");
    add_choice(p, col, e, person::effect(), "EFFECT");
  }
  if (offer.dialogue) add_lines(p, col, e);
  col->addStretch(1);
  // Handed over once its layout is filled; the scroll area owns it from here.
  scroll->setWidget(inner);
  return scroll;
}

// Goes through a temporary state without a preview, so the model's own inspector state keeps its
// chosen card. The empty description clears the text of a card shown before.
void show_person_texts(QWidget* inspector, const EditorModel& m) {
  InspectorState person;
  person.chosen.text = {QStringLiteral("Placed person"), display_name(selected_person(m), QStringLiteral("Character")), QString()};
  show_texts(inspector, person);
}

bool person_panel_stale(const QWidget* inspector, const EditorModel& m) {
  const QWidget* panel = inspector ? inspector->findChild<QWidget*>(QStringLiteral("personPanel")) : nullptr;
  const Json& e = selected_person(m);
  // Without a panel, a rebuild is due just when _person_panel would now return one.
  if (!panel) return !e.empty() && m.editing();
  // Undoing a rename makes the texts differ; a drag changes only x and y, which shown_of leaves
  // out, so the panel stays.
  return e.empty() || panel->property(kShown).toString() != shown_of(e);
}
}  // namespace shelf
