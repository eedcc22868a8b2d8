/*
 * Builds the dark layer and the panel that a prompt fills through column_out. The panel and both
 * layouts belong to the shade through Qt's parent chain, so deleting the shade removes the whole
 * prompt. The caller still has to size it, show it and raise it, as nothing here does.
 */
#include "zevador_edit/workspace/shade.h"

#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace workspace {
namespace {
class Shade final : public QWidget {
 public:
  Shade(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_NoMousePropagation);
    setStyleSheet(QStringLiteral("#%1 { background: rgba(4, 3, 10, 225); }").arg(name));
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
  void wheelEvent(QWheelEvent* e) override { e->accept(); }
};
}  // namespace

QWidget* make_shade(QWidget* parent, const QString& name, int panel_width, QVBoxLayout*& column_out) {
  auto* shade = new Shade(parent, name);
  auto* centre = new QVBoxLayout(shade);
  centre->setAlignment(Qt::AlignCenter);
  auto* panel = new QFrame;
  panel->setObjectName(name + QStringLiteral("Panel"));
  // Selecting by object name keeps the panel's look off the widgets inside it.
  panel->setStyleSheet(QStringLiteral("#%1Panel { %2 }").arg(name, kit::_panel_style(ec::CARD, ec::GREEN)));
  panel->setFixedWidth(panel_width);
  column_out = new QVBoxLayout(panel);
  column_out->setContentsMargins(28, 26, 28, 26);
  column_out->setSpacing(12);
  centre->addWidget(panel);
  return shade;
}
}  // namespace workspace
