// The "LET'S BEGIN" prompt: a shade over the whole editor with three ways on.
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/play.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Takes every pointer event, so nothing beneath the prompt reacts to the mouse.
class Shade final : public QWidget {
 public:
  explicit Shade(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("beginPrompt"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_NoMousePropagation);
    setStyleSheet(QStringLiteral("#beginPrompt { background: rgba(4, 3, 10, 225); }"));
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
  void wheelEvent(QWheelEvent* e) override { e->accept(); }
};
}  // namespace

void Editor::show_prompt(bool shown) {
  if (!shown) {
    if (!modal_layer) return;
    // Its own button's handler may still be running: the layer goes after the event.
    modal_layer->hide();
    modal_layer->deleteLater();
    modal_layer = nullptr;
    return;
  }
  if (modal_layer) return;
  auto* shade = new Shade(this);
  modal_layer = shade;
  auto* centre = new QVBoxLayout(shade);
  centre->setAlignment(Qt::AlignCenter);
  auto* panel = new QFrame;
  panel->setObjectName(QStringLiteral("beginPanel"));
  panel->setStyleSheet(QStringLiteral("#beginPanel { %1 }").arg(kit::_panel_style(ec::CARD, ec::GREEN)));
  panel->setFixedWidth(460);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(28, 26, 28, 26);
  column->setSpacing(12);
  QLabel* head = kit::_lab(QStringLiteral("LET'S BEGIN"), 30, ec::CREAM, true);
  head->setAlignment(Qt::AlignCenter);
  column->addWidget(head);
  QLabel* line = kit::_lab(
      QStringLiteral("Your start screen is ready. Now give the player someone to be, or somewhere to go."), 14, ec::SOFT);
  line->setAlignment(Qt::AlignCenter);
  column->addWidget(line);
  const struct {
    const char* text;
    bool primary;
    const char* mode;
  } choices[] = {{"CREATE A CHARACTER", true, "create"}, {"BUILD A LEVEL", false, "build"}, {"Not yet", false, ""}};
  for (const auto& c : choices) {
    QPushButton* b = kit::_btn(QString::fromUtf8(c.text), c.primary);
    const QString mode = QString::fromLatin1(c.mode);
    connect(b, &QPushButton::clicked, this, [this, mode] {
      workspace::_hide_begin(model_);
      if (!mode.isEmpty()) model_._set_mode(mode);
    });
    column->addWidget(b);
  }
  centre->addWidget(panel);
  shade->setGeometry(rect());
  shade->show();
  shade->raise();
}
