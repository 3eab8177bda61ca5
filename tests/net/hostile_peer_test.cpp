// Lines a peer sends where no exchange expects them: the online game stays sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "home.h"
#include "records/net_rec.h"
#include "support/scripted_peer.h"

namespace cv {
namespace {

std::string QuitLine() { return ChatLineText(4, "Bob Quit!^") + "\n"; }

// The first position fault seen between the moves of a board, "" while there is none.
struct FaultWatch {
  explicit FaultWatch(test::ScriptedBoard& b) {
    b.betweenMoves = [this, &b] {
      if (fault.empty()) fault = test::PositionFault(b.game.state);
    };
  }
  std::string fault;
};

// A received move loads the peer's Tableau card onto the own Waste: the card's flight
// and the placement (which pauses to show it) let the next lines arrive.
TEST(HostilePeer, ABoardTakenAwayInTheMiddleOfAReceivedMoveStaysSound) {
  const std::string load = "PC picTableau#1#picPlayer#3\n";
  const struct {
    const char* what;
    bool host;
    std::string during;  // the line that arrives while the card is placed
    bool online;         // the online game goes on
  } cases[] = {
      {"the host's opponent leaves", true, "GO\n", false},
      {"the remote's host leaves", false, "GO\n", false},
      {"the host says it quits", false, QuitLine(), false},
      {"the host sends a new position", false, PositionLine(test::DealtPosition(2), StampText(65)) + "\n", true},
  };
  for (const auto& c : cases) {
    for (const bool inFlight : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (inFlight ? " during the flight" : " during the placement"));
      test::TempHome home;
      // An answer nobody asked for arrives first when the placement is meant.
      std::vector<std::string> lines{load, c.during};
      if (!inFlight) lines.insert(lines.begin() + 1, "OK\n");
      test::ScriptedBoard b(home.path, c.host, lines);
      const FaultWatch watch(b);
      b.MidGame(2);
      EXPECT_EQ(watch.fault, "");
      EXPECT_EQ(test::PositionFault(b.game.state), "");
      EXPECT_EQ(b.game.netState != 0, c.online);
      b.Drive();
      EXPECT_EQ(watch.fault, "");
      EXPECT_FALSE(b.hung);
    }
  }
}

// A new position arrives while a received card leaves the opponent's Reserve (the
// removal pauses to show the next card), after the host stopped the game as it does or
// after a stray answer. The new position is on the own turn, so a move line behind it
// (a bare "PC" names the last move again) has nothing to apply to: the position stays
// as it came, waiting for the Deal click, and the online game goes on.
TEST(HostilePeer, AMoveArrivingAfterTheBoardWasReplacedLeavesTheNewPositionAsItCame) {
  const std::string position = PositionLine(test::DealtPosition(2), StampText(65));
  const struct {
    const char* what;
    std::string behind;  // the move line behind the new position
  } cases[] = {
      {"the last move named again", "PC\n"},
      {"a move named in full", "PC picPlayer#2#picTableau#7\n"},
      {"a turn of the Stock", "PC picPlayer#1#picPlayer#1\n"},
  };
  for (const auto& c : cases) {
    for (const char* before : {"EG\n", "OK\n"}) {
      SCOPED_TRACE(std::string(c.what) + " after " + before);
      test::TempHome home;
      test::ScriptedBoard b(home.path, false,
                            {"PC picPlayer#2#picTableau#7\n", before, position + "\n", "WT\n", c.behind});
      const FaultWatch watch(b);
      b.MidGame(2);
      EXPECT_EQ(watch.fault, "");
      EXPECT_EQ(test::PositionFault(b.game.state), "");
      EXPECT_TRUE(b.game.state == ReadPositionRecord(ParseNetLine(position, false).arg).state);
      EXPECT_EQ(b.game.netState, 1);
      // Only the answers go back: the peer's move is not sent as this side's.
      for (const std::string& line : b.link.sent) EXPECT_EQ(line.find('#'), std::string::npos) << line;
    }
  }
}

// Lines the host may only send in an exchange of its own, sent outside it.
TEST(HostilePeer, TheRemoteTakesTheFirstTurnOnlyFromTheDealThatWaitsForIt) {
  const struct {
    const char* what;
    int16_t turn;  // 0: connected, no game
  } cases[] = {{"no game", 0}, {"the remote's own turn", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempHome home;
    test::ScriptedBoard b(home.path, false, {"TR  2\n"});
    if (c.turn == 0) {
      b.game.netState = 1;
    } else {
      b.MidGame(c.turn);
    }
    b.platform.WaitForEvents();
    EXPECT_EQ(b.game.state.Turn, c.turn);
    EXPECT_EQ(b.game.netState, 1);
  }
}

// The opponent's greeting starts the online game once; repeated, it makes no new opponent
// and leaves the game running (not "being set up").
TEST(HostilePeer, ARepeatedGreetingLeavesTheHostsOnlineGameAsItIs) {
  test::TempHome home;
  std::vector<std::string> lines;
  for (int i = 0; i < 120; ++i) lines.push_back(i % 2 == 0 ? RemoteIpLine(VersionText(1, 0, 0)) + "\n" : "OK\n");
  lines.push_back("NM Bob\n");
  test::ScriptedBoard b(home.path, true, lines);
  b.Connecting();
  for (size_t i = 0; i < lines.size(); ++i) b.platform.WaitForEvents();
  EXPECT_EQ(b.game.netState, 1);
  EXPECT_EQ(b.net.PeerVersion, "10");
  EXPECT_EQ(b.game.OpponentName, "Bob");
}

// Each name the peer gives costs a record in the player's score file: an opponent is
// named once for the whole online game.
TEST(HostilePeer, AnOpponentIsNamedOnceForTheOnlineGame) {
  for (const bool host : {true, false}) {
    SCOPED_TRACE(host ? "host" : "remote");
    test::TempHome home;
    std::vector<std::string> lines;
    for (const char* name : {"Bob", "Eve", "Mal"}) {
      lines.push_back(std::string("NM ") + name + "\n");
      lines.push_back("OK\n");
    }
    test::ScriptedBoard b(home.path, host, lines);
    b.game.netState = 1;
    for (size_t i = 0; i < lines.size(); ++i) b.platform.WaitForEvents();
    EXPECT_EQ(b.game.OpponentName, "Bob");
    EXPECT_EQ(std::filesystem::file_size(home.path + "/user/Ann.net"), kNetRecSize);
    EXPECT_EQ(std::count(b.link.sent.begin(), b.link.sent.end(), "NM Ann\n"), host ? 0 : 1);
  }
}

}  // namespace
}  // namespace cv
