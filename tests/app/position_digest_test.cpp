/*
 * Checks that HostViewDigest gives one value for a single dealt board, whether it reads the host's
 * state or the remote's mirrored copy, and which changes to the remote copy move that value.
 * BothSides builds both copies of one deal, and each case changes a fresh copy of the remote side.
 */
#include "app/position_digest.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "support/positions.h"

namespace cv {
namespace {

struct OneDeal {
  GameState host, remote;  // the same dealt board, as each side holds it
};

OneDeal BothSides() {
  OneDeal d{test::Shuffled(5), {}};
  d.remote = d.host;
  std::swap(d.remote.Reserve[0], d.remote.Reserve[1]);  // owner 0 is whoever sits at the screen
  DealDecks(d.host, false);
  DealDecks(d.remote, true);
  d.host.ReserveDown = d.remote.ReserveDown = {12, 12};
  d.host.Turn = 1;
  d.remote.Turn = 2;
  d.host.TurnCount = 1;
  d.remote.TurnCount = 1;
  return d;
}

TEST(HostViewDigest, IsTheSameOnBothSidesOfOneBoard) {
  const OneDeal d = BothSides();
  const uint64_t host = HostViewDigest(d.host, false);
  EXPECT_EQ(HostViewDigest(d.remote, true), host);
  EXPECT_NE(HostViewDigest(d.remote, false), host) << "the remote's view taken as the host's";

  struct Case {
    const char* what;
    std::function<void(GameState&)> change;  // made on the remote's copy
    bool same;
  };
  const Case cases[] = {
      {"the host on turn there too", [](GameState& s) { s.Turn = 1; }, false},
      {"the host's Stock card on its Waste",
       [](GameState& s) { s.Waste[1][++s.WasteCnt[1]] = s.Stock[1][s.StockCnt[1]], s.Stock[1][s.StockCnt[1]--] = 0; },
       false},
      {"one more of the remote's Reserve cards face up", [](GameState& s) { --s.ReserveDown[0]; }, false},
      {"another round", [](GameState& s) { s.TurnCount = 40; }, true},
      {"the Stock card turned up", [](GameState& s) { s.StockUp = true; }, true},
  };
  // Each case starts from an unchanged remote copy, so changes never pile up. A case marked same
  // changes a field the digest leaves out, here TurnCount or StockUp.
  for (const Case& c : cases) {
    GameState remote = d.remote;
    c.change(remote);
    EXPECT_EQ(HostViewDigest(remote, true) == host, c.same) << c.what;
  }
}

}  // namespace
}  // namespace cv
