// The kit's wrapping label: words wrap as in a plain label, a word too long for the line breaks.
#include "widgets/builders.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {
const QString kLongWord = QStringLiteral("averyveryverylongaccountnamethatnobodyevertypes.twice@service-example-domain.org");

// The label painted at a width, with the height its layout would give it.
QImage painted(QLabel* l, int width) {
  l->resize(width, l->heightForWidth(width));
  return l->grab().toImage();
}

// Rows of the image holding any pixel that is not the first pixel's colour.
int inked_rows(const QImage& img) {
  int rows = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != img.pixel(0, 0)) { ++rows; break; }
  return rows;
}
}  // namespace

TEST(WrapLabel, AWordLongerThanTheColumnBreaksAndTheLabelGrowsInHeight) {
  ASSERT_EQ(kLongWord.size(), 80);
  QWidget column;
  column.setFixedWidth(240);
  auto* box = new QVBoxLayout(&column);
  box->setContentsMargins(0, 0, 0, 0);
  QLabel* l = kit::_lab(QStringLiteral("Signed in as ") + kLongWord, 11, ec::MUTED);
  box->addWidget(l);
  box->addStretch(1);
  column.show();
  column.adjustSize();
  EXPECT_EQ(l->text(), QStringLiteral("Signed in as ") + kLongWord);  // only the drawing breaks it
  EXPECT_LE(l->minimumSizeHint().width(), 2 * l->fontMetrics().maxWidth());  // not the long word's width
  EXPECT_LE(box->minimumSize().width(), 240);
  EXPECT_LE(l->geometry().right(), column.contentsRect().right());
  const int line = l->fontMetrics().lineSpacing();
  EXPECT_GE(l->height(), 3 * line);  // the short words, then the long word over at least two lines
  EXPECT_EQ(l->height(), l->heightForWidth(l->width()));
  // Every line the layout made room for is drawn, the last one included.
  const QImage img = l->grab().toImage();
  EXPECT_GE(inked_rows(img.copy(0, img.height() - line, img.width(), line)), 3);
}

TEST(WrapLabel, OrdinarySentencesWrapAndDrawExactlyAsAPlainWrappingLabel) {
  const QString sentences[] = {
      QStringLiteral("These templates are built in and free for everyone. Pick one, then make it yours."),
      QStringLiteral("Hover or pick an item to see its details here."),
      QStringLiteral("Build a face, then ADD TO MY CAST."),
      QStringLiteral("Two lines\nwith a break, a tab\tand trailing blanks   "),
      QStringLiteral("Short"),
      QString(),
  };
  struct Look { int size; bool bold; };
  for (const QString& s : sentences)
    for (Look look : {Look{10, true}, Look{11, false}, Look{13, true}}) {
      std::unique_ptr<QLabel> plain(ui::_label(s, ui::_sans(look.bold ? 700 : 400), look.size, ec::MUTED));
      plain->setWordWrap(true);
      std::unique_ptr<QLabel> ours(kit::_lab(s, look.size, ec::MUTED, look.bold));
      const std::string what = s.toStdString() + " @" + std::to_string(look.size);
      EXPECT_EQ(ours->sizeHint(), plain->sizeHint()) << what;
      EXPECT_EQ(ours->minimumSizeHint().height(), plain->minimumSizeHint().height()) << what;
      for (int w : {90, 140, 180, 240, 320, 600}) {
        ASSERT_EQ(ours->heightForWidth(w), plain->heightForWidth(w)) << what << " at " << w;
        EXPECT_EQ(painted(ours.get(), w), painted(plain.get(), w)) << what << " at " << w;
      }
    }
}

TEST(WrapLabel, MarkupIsShownAsItsOwnCharacters) {
  const QString markup = QStringLiteral("<b>Ann</b> &amp; <i>co</i>");
  std::unique_ptr<QLabel> l(kit::_lab(markup, 11, ec::MUTED));
  EXPECT_EQ(l->textFormat(), Qt::PlainText);
  EXPECT_EQ(l->text(), markup);
  std::unique_ptr<QLabel> literal(ui::_label(markup, ui::_sans(), 11, ec::MUTED));
  EXPECT_EQ(painted(l.get(), 400), painted(literal.get(), 400));
  literal->setTextFormat(Qt::RichText);  // what the text would look like if it were read as markup
  EXPECT_NE(painted(l.get(), 400), painted(literal.get(), 400));
}

TEST(WrapLabel, WithWrappingTurnedOffItIsAOneLineLabel) {
  std::unique_ptr<QLabel> l(kit::_lab(kLongWord + QStringLiteral(" and more"), 11, ec::GOLD, true));
  l->setWordWrap(false);
  std::unique_ptr<QLabel> plain(ui::_label(kLongWord + QStringLiteral(" and more"), ui::_sans(700), 11, ec::GOLD));
  EXPECT_FALSE(l->hasHeightForWidth());
  EXPECT_EQ(l->sizeHint(), plain->sizeHint());
  EXPECT_EQ(l->minimumSizeHint(), plain->minimumSizeHint());
  EXPECT_EQ(painted(l.get(), 200), painted(plain.get(), 200));
}
