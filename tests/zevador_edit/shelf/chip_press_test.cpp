// A press on another chip moves the chips' mark on the same buttons, drawn as freshly made ones
// would be, and keeps the ground column while the new chip shows it too.
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/shelf/shelf_rules.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {
std::vector<QPointer<QPushButton>> chips(const Editor& ed) {
  std::vector<QPointer<QPushButton>> out;
  for (const Chip& c : CHIPS)
    for (QPushButton* b : ed.findChildren<QPushButton*>(QStringLiteral("chip_") + QLatin1String(c.id)))
      if (b->isVisible()) out.emplace_back(b);
  return out;
}

// Each chip against one made anew for the chip now current, pixel for pixel.
void expect_chips_as_built(const Editor& ed, const QString& current) {
  for (const Chip& c : CHIPS) {
    QPushButton* shown = nullptr;
    for (QPushButton* b : ed.findChildren<QPushButton*>(QStringLiteral("chip_") + QLatin1String(c.id)))
      if (b->isVisible()) shown = b;
    ASSERT_NE(shown, nullptr) << c.id;
    // Beside it in the same row, so that both take the same palette and style from their parent.
    std::unique_ptr<QPushButton> fresh(shelf::_chip_btn(QString::fromUtf8(c.label), current == QLatin1String(c.id), c.accent));
    fresh->setParent(shown->parentWidget());
    fresh->setGeometry(shown->geometry());
    EXPECT_EQ(shown->grab().toImage(), fresh->grab().toImage()) << c.id << " is drawn as a chip made for " << current.toStdString();
  }
}

TEST(ChipPress, MovesTheMarkOnTheSameChipsAndKeepsTheGroundColumn) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(true), QStringLiteral("build"));
  ASSERT_NE(o.ed, nullptr);
  Editor& ed = *o.ed;
  const std::vector<QPointer<QPushButton>> before = chips(ed);
  ASSERT_EQ(before.size(), CHIPS.size());
  QPointer<ShelfSwatch> grass = swatch(ed, "grass");
  ASSERT_FALSE(grass.isNull()) << "ALL shows the ground column";
  expect_chips_as_built(ed, QStringLiteral("all"));

  press_chip(ed, "launcher");
  EXPECT_EQ(chips(ed), before) << "the chips are the same buttons";
  expect_chips_as_built(ed, QStringLiteral("launcher"));
  EXPECT_EQ(swatch(ed, "grass"), grass.data()) << "LAUNCHER shows the same ground column";

  press_chip(ed, "mine");
  EXPECT_EQ(chips(ed), before);
  expect_chips_as_built(ed, QStringLiteral("mine"));
  EXPECT_EQ(swatch(ed, "grass"), nullptr) << "MY ASSETS shows no ground column";

  press_chip(ed, "all");
  expect_chips_as_built(ed, QStringLiteral("all"));
  EXPECT_NE(swatch(ed, "grass"), nullptr) << "the ground column is back with ALL";
}
}  // namespace
