#include "net/avatar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cv {
namespace {

TEST(ScaleAvatar, FitsThePictureToTheBoxByItsShape) {
  const struct {
    int screenW, picW, picH, width, height;
  } cases[] = {
      {12000, 100, 100, 1600, 1600},   // square, narrow screen
      {12001, 120, 100, 2160, 1800},   // rH 0.833: fills the height, spills over the width
      {15360, 125, 100, 1800, 1440},   // rH 0.8: fills the width
      {15360, 100, 82, 1800, 1476},    // rH is 0.82 in single precision, just short of 0.82
      {15360, 50, 41, 1800, 1476},
      {15360, 100, 83, 2169, 1800},
      {15360, 60, 120, 900, 1800},     // tall
      {9600, 3, 2, 1600, 1067},
      {9600, 1, 1000, 2, 1600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.picW << "x" << c.picH << " on " << c.screenW);
    const int box = AvatarBoxSize(c.screenW);
    const auto size = AvatarSize({box, box}, c.picW, c.picH);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
  }
  EXPECT_FALSE(AvatarSize({1600, 1600}, 0, 100));
  EXPECT_FALSE(AvatarSize({1600, 1600}, 100, 0));
}

TEST(ScaleAvatar, HalvesRoundToEven) {
  // Half of an odd box side: 800.5 goes down to 800, 801.5 up to 802.
  EXPECT_EQ(AvatarSize({1601, 1600}, 1, 2)->width, 800);
  EXPECT_EQ(AvatarSize({1603, 1600}, 1, 2)->width, 802);
  EXPECT_EQ(AvatarSize({1600, 1601}, 2, 1)->height, 800);
  EXPECT_EQ(AvatarSize({1600, 1603}, 2, 1)->height, 802);
}

TEST(ScaleAvatar, TheRoomHoldsTheWidestAvatarOfItsBox) {
  // Shapes around the turn at height/width 0.82, where the width is greatest.
  for (int box : {1600, 1800}) {
    int widest = 0;
    for (int picW = 1000; picW <= 1300; ++picW) widest = std::max(widest, AvatarSize({box, box}, picW, 1000)->width);
    SCOPED_TRACE(box);
    EXPECT_GT(widest, box * 121 / 100);
    EXPECT_LE(widest + 50, AvatarRoomWidth(box));
    EXPECT_GT(widest + 60, AvatarRoomWidth(box));  // no room wasted either
  }
  EXPECT_EQ(TwipsToPixels(1600), 107);
  EXPECT_EQ(TwipsToPixels(1800), 120);
  EXPECT_EQ(TwipsToPixels(50), 3);
}

TEST(ScaleAvatar, AvatarAndSlapStayInsideTheWindow) {
  EXPECT_EQ(AvatarLeft(9000, 2160), 9000 - 2210);
  // The slap's foot would hang 300 below the window: it is lifted to the bottom edge.
  TwipPoint at = SlapPlacement(6790, {9000, 4000}, {1500, 1200});
  EXPECT_EQ(at.left, 6740);
  EXPECT_EQ(at.top, 2800);
  // A slap wider than the room left of the avatar's edge is pulled in from the right.
  at = SlapPlacement(8500, {9000, 4000}, {1500, 1200});
  EXPECT_EQ(at.left, 7500);
  // A window smaller than the picture: its top-left corner stays in view.
  at = SlapPlacement(100, {1000, 800}, {1500, 1200});
  EXPECT_EQ(at.left, 0);
  EXPECT_EQ(at.top, 0);
}

}  // namespace
}  // namespace cv
