// The "LET'S BEGIN" prompt: a shade over the whole editor with three ways on.
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/play.h"
#include "zevador_edit/workspace/shade.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


// Safe to call on every Prompt change: modal_layer tells whether the prompt is up, so showing it
// twice or hiding it twice does nothing.
void Editor::show_prompt(bool shown) {
  if (!shown) {
    if (!modal_layer) return;
    // Its own button's handler may still be running: the layer goes after the event.
    modal_layer->hide();
    modal_layer->deleteLater();
    // Cleared at once, although the widget is deleted later, so a new prompt can be built in the
    // meantime.
    modal_layer = nullptr;
    return;
  }
  if (modal_layer) return;
  QVBoxLayout* column = nullptr;
  QWidget* shade = workspace::make_shade(this, QStringLiteral("beginPrompt"), 460, column);
  modal_layer = shade;
  QLabel* head = kit::_lab(QStringLiteral("LET'S BEGIN"), 30, ec::CREAM, true);
  head->setAlignment(Qt::AlignCenter);
  column->addWidget(head);
  QLabel* line = kit::_lab(
      QStringLiteral("Your start screen is ready. Now give the player someone to be, or somewhere to go."), 14, ec::SOFT);
  line->setAlignment(Qt::AlignCenter);
  column->addWidget(line);
  // An empty mode means the button only closes the prompt and leaves the editor in its present
  // mode.
  const struct {
    const char* text;
    bool primary;
    const char* mode;
  } choices[] = {{"CREATE A CHARACTER", true, "create"}, {"BUILD A LEVEL", false, "build"}, {"Not yet", false, ""}};
  for (const auto& c : choices) {
    QPushButton* b = kit::_btn(QString::fromUtf8(c.text), c.primary);
    // The handler captures this copy by value, because the choices array is gone by the time a
    // button is clicked.
    const QString mode = QString::fromLatin1(c.mode);
    connect(b, &QPushButton::clicked, this, [this, mode] {
      workspace::_hide_begin(model_);
      if (!mode.isEmpty()) model_._set_mode(mode);
    });
    column->addWidget(b);
  }
  // Sized here because layout_regions() only reaches a layer that already exists when it runs.
  shade->setGeometry(rect());
  shade->show();
  shade->raise();
}
