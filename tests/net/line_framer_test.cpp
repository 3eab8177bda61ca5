/*
 * Tests LineFramer, which keeps a separate buffer for each connection and returns only whole
 * newline-terminated lines, in order. The tests cover lines split across reads and overlong lines.
 */
#include "net/line_framer.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

using Lines = std::vector<std::string>;

TEST(LineFramer, CutsReadsIntoWholeLinesInOrder) {
  LineFramer f;
  EXPECT_EQ(f.Feed(1, "PC\nWT\n"), (Lines{"PC\n", "WT\n"}));  // two lines of one length in one read
  EXPECT_EQ(f.Feed(1, "PC picTab"), Lines{});
  EXPECT_TRUE(f.Holding(1));
  EXPECT_EQ(f.Feed(0, "GS\n"), Lines{"GS\n"});  // another connection is not mixed in
  EXPECT_EQ(f.Feed(1, "leau#1#picCenter#2\nW"), Lines{"PC picTableau#1#picCenter#2\n"});
  EXPECT_EQ(f.Feed(1, "T\n"), Lines{"WT\n"});
  EXPECT_FALSE(f.Holding(1));
  EXPECT_EQ(f.Feed(7, "GO\n"), Lines{});
}

TEST(LineFramer, DropsAnOverlongLineAndGoesOn) {
  LineFramer f;
  const std::string chunk(40 * 1024, 'x');
  EXPECT_EQ(f.Feed(0, "SY" + chunk), Lines{});
  EXPECT_EQ(f.Feed(0, chunk), Lines{});
  EXPECT_EQ(f.Feed(0, chunk + "\nWT\n"), Lines{"WT\n"});
  // A line of exactly kMaxLine characters still passes, while the 120 KB line before it is dropped
  // up to its newline.
  const std::string longest(LineFramer::kMaxLine, 'y');
  EXPECT_EQ(f.Feed(0, longest + "\n"), Lines{longest + "\n"});
}

}  // namespace
}  // namespace cv
