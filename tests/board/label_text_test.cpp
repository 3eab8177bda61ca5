// Every text the board shows stands whole inside its label, at any window size and any
// chosen font size: the longest texts of each kind are drawn and looked at.
#include <QImage>
#include <QPainter>

#include "engine/rules.h"
#include "engine/text.h"
#include "records/score_text.h"
#include "view_fixture.h"

namespace cv::test {
namespace {

// Player names are at most 20 characters; the second leaves no place to break a line.
const std::string kLongName = "Maximilian Oberhuber", kUnbrokenName = "WWWWWWWWWWWWWWWWWWWW";

struct LabelTexts {
  const char* label;
  int index;
  std::vector<std::string> texts;
};

class LabelTextTest : public BoardFixture {
 protected:
  // The refusals as the game composes them, and the longest score lines.
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (int code = 0; code <= 14; ++code) {
      game.RuleMessage(code);
      if (!view.Message().empty()) out.push_back(view.Message());
    }
    game.state.Turn = 2;
    game.RuleMessage(1);
    out.push_back(view.Message());
    game.state.Turn = 0;
    out.push_back(ScoreText(true, 99, 40, 209));
    out.push_back(ScoreText(false, 99, 40, 209));
    return out;
  }

  std::vector<LabelTexts> LongestTexts() {
    const std::string br(kCrLf);
    return {
        {"lblMessage", -1, Messages()},
        {"lblTurn", -1,
         {"Match Complete!!!" + br + WinnerText(false, true, kLongName),
          "Match Complete!!!" + br + WinnerText(false, true, kUnbrokenName),
          kLongName + " won the toss." + br + br + kLongName + " goes first.", "It's still your turn." + br}},
        {"StatusMsg", -1,
         {"Waiting for Host confirmation...", "Give your IP address to the player waiting to connect to your game."}},
        {"lblPResCnt", -1, {"104"}},
        {"lblOResCnt", -1, {"104"}},
        {"lblOWasteCnt", -1, {"104"}},
        {"lblTabCnt", 1, {"99"}},
        {"lblTabCnt", 8, {"99"}},
    };
  }

  // Where the label's pixels fall when it is drawn as the window scales it, with nothing
  // around to cut it off or cover it; in window pixels from the label's top-left corner.
  QRect Footprint(LabelItem* label) {
    const qreal scale = view.transform().m11();
    const QSize room = (QSizeF(label->Size()) * scale).toSize();
    QImage image(room * 3, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHints(view.renderHints());
      painter.translate(room.width(), room.height());
      painter.scale(scale, scale);
      label->paint(&painter, nullptr, nullptr);
    }
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(line[x]) != 0) drawn |= QRect(x, y, 1, 1);
    }
    return drawn.translated(-room.width(), -room.height());
  }
};

TEST_F(LabelTextTest, TheLongestTextsStandWholeInsideTheirLabels) {
  const std::vector<LabelTexts> cases = LongestTexts();
  // The smallest, the usual and the largest font-size preferences; on the smallest board
  // a screen shows (the wide board in an 800 x 600 window), at design size and enlarged.
  for (int fontSize : {6, 14, 72})
    for (QSize window : {QSize(624, 437), QSize(800, 600), QSize(1280, 1024)}) {
      game.prefs.FontSize = static_cast<int16_t>(fontSize);
      view.RefreshBoard();
      view.resize(window);
      for (const LabelTexts& c : cases) {
        LabelItem* label = Label(c.label, c.index);
        ASSERT_NE(label, nullptr) << c.label;
        const QRect box(QPoint(-1, -1), (QSizeF(label->Size()) * view.transform().m11()).toSize() + QSize(2, 2));
        for (const std::string& text : c.texts) {
          SCOPED_TRACE(testing::Message() << c.label << " font " << fontSize << " window " << window.width() << " \""
                                          << text << "\"");
          label->SetText(QString::fromStdString(text));
          const QRect seen = Footprint(label);
          EXPECT_FALSE(seen.isEmpty());
          EXPECT_TRUE(box.contains(seen)) << "drawn over " << seen.x() << "," << seen.y() << " " << seen.width()
                                          << "x" << seen.height() << " of " << box.width() << "x" << box.height();
        }
        label->SetText({});
      }
    }
}

TEST_F(LabelTextTest, TextsThatFitKeepTheChosenSizeAndTinySizesAreRaised) {
  game.prefs.FontSize = 14;
  view.RefreshBoard();
  view.SetTurnLabel("You WON!");
  view.SetMessage("That card cannot be played to the Center.");
  for (const char* name : {"lblTurn", "lblMessage"})
    EXPECT_EQ(Label(name)->shownFont().pixelSize(), Label(name)->font().pixelSize()) << name;

  // The smallest preference makes the counts three points smaller still.
  game.prefs.FontSize = 6;
  view.RefreshBoard();
  view.SetCountLabel(PileKind::Player, kReserve, "13");
  EXPECT_LT(Label("lblPResCnt")->font().pixelSize(), kSmallestTextPixels);
  EXPECT_EQ(Label("lblPResCnt")->shownFont().pixelSize(), kSmallestTextPixels);
}

}  // namespace
}  // namespace cv::test
