#include "board/text_fit.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

// A text that fits at `whole` pixels and below with lines broken between words, and
// at `broken` and below with lines broken anywhere (0: at no size).
FitsAt Text(int whole, int broken) {
  return [=](int size, bool breakWords) { return size <= (breakWords ? broken : whole); };
}

TEST(FitText, TheLargestSizeAtWhichTheTextStandsWhole) {
  struct Case {
    int wanted, smallest, whole, broken;
    TextFit expected;
  };
  const Case cases[] = {
      {19, 9, 40, 40, {19, false}},  // fits as chosen: never larger than chosen
      {19, 9, 19, 19, {19, false}},
      {19, 9, 18, 18, {18, false}},
      {96, 9, 17, 17, {17, false}},  // a large preference comes down far
      {96, 9, 9, 12, {9, false}},    // whole words are kept down to the smallest size
      {96, 9, 0, 12, {12, true}},    // a word wider than the box at every size
      {96, 9, 0, 0, {9, true}},      // nothing fits: the smallest, broken anywhere
      {96, 9, 5, 5, {9, true}},      // fitting only below the smallest does not count
      {4, 9, 40, 40, {9, false}},    // tiny type chosen is raised to what can be read
      {0, 9, 40, 40, {9, false}},    // so is a damaged preference
      {4, 9, 8, 8, {9, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wanted << " " << c.smallest << " " << c.whole << " " << c.broken);
    EXPECT_EQ(FitText(c.wanted, c.smallest, Text(c.whole, c.broken)), c.expected);
  }
}

TEST(FitText, WhatItChoosesFitsEvenWhenSmallerTypeDoesNotAlwaysFitBetter) {
  // Wrapping can make a size fit while the next smaller one does not.
  const FitsAt uneven = [](int size, bool) { return size <= 30 && size % 3 == 0; };
  for (int wanted = 9; wanted <= 96; ++wanted) {
    const TextFit fit = FitText(wanted, 9, uneven);
    EXPECT_TRUE(uneven(fit.pixelSize, fit.breakWords)) << wanted;
    EXPECT_LE(fit.pixelSize, wanted);
  }
}

}  // namespace
}  // namespace cv
