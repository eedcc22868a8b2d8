// The questions the editor asks over its whole frame: a save refused because the game changed
// elsewhere, and recovered work whose game was saved since. Each has two ways on; the side not
// chosen stays in the game's version history.
#include "zevador_edit/save/recovery_file.h"
#include "zevador_edit/workspace/choices.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/save.h"
#include "zevador_edit/workspace/shade.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct Choice {
  QString text;
  bool primary;
  QCoro::Task<> (*act)(EditorModel&);
};

struct Wording {
  QString head, line;
  Choice first, second;
};

Wording wording_for(const EditorModel& m) {
  if (m.question == EditorModel::Question::conflict)
    return {QStringLiteral("CHANGED ELSEWHERE"), workspace::conflict_text(),
            {QStringLiteral("KEEP MINE"), true, &workspace::_keep_mine},
            {QStringLiteral("TAKE THEIRS"), false, &workspace::_take_theirs}};
  const QString when = m.offered ? recovery::written_when(m.offered->written) : QString();
  return {QStringLiteral("UNSAVED WORK FOUND"),
          QStringLiteral("Your unsaved changes from ") + when +
              QStringLiteral(" began on another version of this game than the one saved now."),
          {QStringLiteral("KEEP MY RECOVERED COPY"), true, &workspace::_use_recovered},
          {QStringLiteral("OPEN THE NEWER SAVE"), false, &workspace::_use_saved}};
}

QLabel* centred(QLabel* l) {
  l->setAlignment(Qt::AlignCenter);
  return l;
}
}  // namespace

void Editor::show_question() {
  if (question_layer) {
    // A button's own handler may still be running: the layer goes after the event.
    question_layer->hide();
    question_layer->deleteLater();
    question_layer = nullptr;
    question_note_ = nullptr;
  }
  if (model_.question == EditorModel::Question::none) return;
  const Wording w = wording_for(model_);
  QVBoxLayout* column = nullptr;
  question_layer = workspace::make_shade(this, QStringLiteral("questionPrompt"), 520, column);
  column->addWidget(centred(kit::_lab(w.head, 26, ec::CREAM, true)));
  column->addWidget(centred(kit::_lab(w.line, 14, ec::SOFT)));
  for (const Choice& c : {w.first, w.second}) {
    QPushButton* b = kit::_btn(c.text, c.primary);
    b->setEnabled(!model_.deciding);
    connect(b, &QPushButton::clicked, this, [this, act = c.act] { act(model_); });
    column->addWidget(b);
  }
  column->addWidget(centred(kit::_lab(
      QStringLiteral("Nothing is lost: the one you do not keep stays in the game's version history."), 12, ec::MUTED)));
  // What the last try said, since the status line lies under the shade.
  question_note_ = centred(kit::_lab(model_.status_text(), 12, ec::GOLD));
  question_note_->setObjectName(QStringLiteral("questionNote"));
  column->addWidget(question_note_);
  question_layer->setGeometry(rect());
  question_layer->show();
  question_layer->raise();
}
