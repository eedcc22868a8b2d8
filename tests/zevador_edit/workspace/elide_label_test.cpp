// The status line's one-line label: a text cut short shows whole where the pointer rests on it.
#include "zevador_edit/workspace/elide_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {
const QString kWarning = QStringLiteral("Save failed (0). Your changes are kept on this computer. Press ◂ MY GAMES or "
                                        "the window's close button again to leave without saving.");

// Sends the tooltip event straight to the label, so the test needs neither a real pointer nor the
// hover delay. sendEvent returns after delivery and does not take ownership, so the event can live
// on the stack.
void rest_pointer_on(ElideLabel* l) {
  QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), l->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(l, &e);
}

struct Row {
  const char* name;
  int width;
  bool whole_shown;
};

class ElideTip : public ::testing::TestWithParam<Row> {};

TEST_P(ElideTip, ShowsTheWholeTextOnlyWhenItIsCut) {
  QToolTip::hideText();
  ElideLabel* l = elide_lab(kWarning, 11, Qt::white);
  l->resize(GetParam().width, 20);
  l->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(l));
  rest_pointer_on(l);
  // A visible tip is not enough: it must hold the full warning, not the shortened text.
  EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == kWarning, GetParam().whole_shown);
  delete l;
}

// The same text is cut at 200 px and fits at 2000, where no tip with it may appear.
INSTANTIATE_TEST_SUITE_P(Widths, ElideTip, ::testing::Values(Row{"cut", 200, true}, Row{"whole", 2000, false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
