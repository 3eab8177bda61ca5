// The pop-up list wears the board's plaques and grows with the board, every entry whole.
#include "commands/popup_menu.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QListWidget>

#include "board/text_ink.h"
#include "support/widgets.h"

namespace cv {
namespace {

TEST(PopupMenu, GrowsWithTheBoardAndShowsEveryEntryWholeAndReadable) {
  const std::vector<MenuEntry> entries = MenuEntries(kOptionsMenu, MenuState{});
  int lastPixels = 0;
  for (double scale : {0.75, 1.0, 1.6, 2.7}) {
    for (bool metal : {false, true}) {
      SCOPED_TRACE(testing::Message() << scale << (metal ? " metal" : " wood"));
      PopupMenu menu(kOptionsMenu, entries, QPixmap(), nullptr, {scale, metal});
      auto* list = menu.findChild<QListWidget*>("List1");
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->count(), static_cast<int>(entries.size()));
      EXPECT_EQ(list->font().pixelSize(), PopupMenu::TextPixels(scale));
      menu.show();
      test::Shot(menu, QString("menu-%1-%2").arg(scale).arg(metal ? "metal" : "wood"));
      const QImage shown = menu.grab().toImage();
      const QFontMetrics fm(list->font());
      for (int row = 0; row < list->count(); ++row) {
        const QRect r = list->visualItemRect(list->item(row));
        EXPECT_TRUE(list->viewport()->rect().contains(r)) << row;  // no entry cut off below
        if (entries[row].separator) continue;
        EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(entries[row].caption)), r.width()) << row;
      }
      // Dark ink on a light plaque: the darkest and lightest of the list differ plainly.
      QColor darkest(Qt::white), lightest(Qt::black);
      for (int y = 0; y < shown.height(); ++y)
        for (int x = shown.width() / 4; x < shown.width() * 3 / 4; ++x) {
          const QColor c = shown.pixelColor(x, y);
          if (c.alpha() < 255) continue;
          if (Luminance(c) < Luminance(darkest)) darkest = c;
          if (Luminance(c) > Luminance(lightest)) lightest = c;
        }
      EXPECT_GE(Contrast(darkest, lightest), 7);
      menu.close();
    }
    EXPECT_GE(PopupMenu::TextPixels(scale), lastPixels);
    lastPixels = PopupMenu::TextPixels(scale);
  }
  EXPECT_GE(PopupMenu::TextPixels(0.5), 13);  // never smaller than readable
  EXPECT_GT(PopupMenu::TextPixels(2.7), PopupMenu::TextPixels(1.0));
}

}  // namespace
}  // namespace cv
