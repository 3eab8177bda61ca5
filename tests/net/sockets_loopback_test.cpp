// Two online games in one process over real sockets on 127.0.0.1: the host's and the
// remote's sockets, the handshake, chat both ways, a second opponent turned away, a
// refused connection and a peer that vanishes. Every wait is bounded in time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

#include "app/event_pause.h"
#include "home.h"
#include "net/net_game.h"
#include "net/net_sockets.h"
#include "net/qt_net_link.h"
#include "records/records.h"
#include "support/event_wait.h"
#include "support/fakes.h"

namespace cv {
namespace {

// Records every call; waits run the real event loop.
class LoopPlatform : public test::RecordingPlatform {
 public:
  void Pause(double seconds) override { pause_.Pause(seconds); }
  void WaitForEvents() override { EventPause::WaitForEvents(); }

 private:
  EventPause pause_;
};

// Keeps only what the tests check: the last status, the transcript, each received chat line as
// prefix plus text, whether sending is enabled and how often chat closed. Every other view call
// does nothing, and RunRestoreDialog always declines.
class ShownView : public NetView {
 public:
  void ShowStatusMsg(std::string_view text) override { status = text; }
  void HideStatusMsg() override {}
  void ShowNotice(std::string_view) override {}
  void HideNotice() override {}
  void EnableChatSend(bool enabled) override { sendEnabled = enabled; }
  void ReplaceTranscript(std::string_view text) override { transcript = text; }
  // Each appended text goes on a new line after what the transcript already holds.
  void AppendTranscript(std::string_view text) override { transcript += "\n" + std::string(text); }
  void ChatReceive(const ChatLine& line) override { chats.push_back(line.prefix + line.text); }
  void ShowAvatar(const std::string&) override {}
  void HideIconPicture() override {}
  void CloseChat() override { ++closes; }
  void RunNetSaveDialog() override {}
  bool RunRestoreDialog(bool&) override { return false; }

  std::string status, transcript;
  std::vector<std::string> chats;
  bool sendEnabled = false;
  int closes = 0;
};

// One program's online side.
struct Side {
  Side(const char* name, int role)
      : game(table, platform), records(game), net(game, records, link, view), sockets(game, platform, link, net, view) {
    game.AppPath = home.path;
    game.SpeedDelay = 0;
    EXPECT_EQ(records.Open(), Records::OpenResult::Ready);
    records.players.ChoosePlayer(name);
    game.PlayerName = name;
    game.netState = 99;
    game.netRole = role;
    net.MyVersion = VersionText(1, 0, 0);
    // Listening is bound to the loopback address only.
    sockets.listenAddress = QHostAddress::LocalHost;
  }

  // Each side gets its own temporary home, so the two sides' record files never collide.
  test::TempHome home;
  test::RecordingTable table;
  LoopPlatform platform;
  Game game;
  Records records;
  QtNetLink link;
  ShownView view;
  NetGame net;
  NetSockets sockets;
};

using ::test::Until;

class SocketsLoopback : public ::testing::Test {
 protected:
  void Connect() {
    // Port 0 lets the system choose a free port, and ListeningPort then reads the one actually
    // bound.
    host->sockets.NetPort = 0;  // any free port
    host->sockets.StartListening();
    ASSERT_EQ(host->link.State(0), SocketState::Listening);
    port = host->sockets.ListeningPort();
    remote->sockets.HostIP = "127.0.0.1";
    remote->sockets.NetPort = port;
    remote->sockets.ConnectToHost();
    // The handshake is done once each side holds the other's player name.
    ASSERT_TRUE(Until([&] { return host->game.OpponentName == "Remo" && remote->game.OpponentName == "Hosta"; }));
  }

  // Each test gets a fresh host with role 1 and remote with role 0.
  std::unique_ptr<Side> host = std::make_unique<Side>("Hosta", 1);
  std::unique_ptr<Side> remote = std::make_unique<Side>("Remo", 0);
  int port = 0;
};

TEST_F(SocketsLoopback, HandshakeThenChatBothWays) {
  Connect();
  EXPECT_EQ(host->game.netState, 1);
  EXPECT_EQ(remote->game.netState, 1);
  // Slot 0 is the host's listening socket and slot 1 its connection to the opponent.
  EXPECT_EQ(host->link.State(1), SocketState::Connected);
  EXPECT_EQ(host->view.status, "Press F2 or choose New Game from the Internet Menu to start the game.");
  EXPECT_EQ(remote->view.transcript, "QZ: You are connected to Host: Hosta");

  host->net.SendChat("Hosta: hello there");
  remote->net.SendChat("Remo: hi");
  ASSERT_TRUE(Until([&] { return !remote->view.chats.empty() && !host->view.chats.empty(); }));
  EXPECT_EQ(remote->view.chats, std::vector<std::string>{"Hosta: hello there"});
  EXPECT_EQ(host->view.chats, std::vector<std::string>{"Remo: hi"});
}

TEST_F(SocketsLoopback, ASecondOpponentIsTurnedAwayAndTheGameGoesOn) {
  Connect();
  // A plain socket, outside any game, connects to the host while the host already has an opponent.
  QTcpSocket intruder;
  intruder.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  QByteArray got;
  ASSERT_TRUE(Until([&] {
    got += intruder.readAll();
    return got.endsWith("GO\n");
  }));
  // The intruder gets a chat line refusing it and then GO.
  EXPECT_EQ(got, "SY  1#QZ: So you want to play with us? Sorry I'm busy!\nGO\n");
  ASSERT_TRUE(Until([&] { return !host->platform.boxes.empty(); }));
  EXPECT_EQ(host->platform.boxes.back(),
            "Connection Request Denied|A new opponent tried to join this game.\r\n\r\n"
            "Corvalle is a 2-player game and you already have an online opponent.");
  // The first opponent's connection stays up through the refusal.
  EXPECT_EQ(host->link.State(1), SocketState::Connected);
  EXPECT_EQ(host->game.netState, 1);
  // The chat still runs between the two players.
  remote->net.SendChat("Remo: still here");
  ASSERT_TRUE(Until([&] { return !host->view.chats.empty(); }));
  EXPECT_EQ(host->view.chats.back(), "Remo: still here");
}

TEST_F(SocketsLoopback, APeerThatVanishesEndsTheOnlineGameOnTheOtherSide) {
  Connect();
  remote->link.CloseAll();  // no quit line, no "GO"
  ASSERT_TRUE(Until([&] { return host->game.netState == 0; }));
  EXPECT_GE(host->view.closes, 1);
  EXPECT_EQ(host->link.State(1), SocketState::Closed);
  EXPECT_TRUE(host->records.players.file().IsOpen());  // the files stay usable
}

TEST_F(SocketsLoopback, TheLeaverSaysGoodbyeAndBothEndOffline) {
  // Either side may leave; the one staying is told, the leaver is not told that the
  // other went away (its close arrives while the goodbye is still under way).
  for (const bool hostLeaves : {false, true}) {
    SCOPED_TRACE(hostLeaves ? "the host leaves" : "the remote leaves");
    // Each round builds new sides, replacing the fixture's, so the second round does not inherit
    // the first round's closed sockets.
    host = std::make_unique<Side>("Hosta", 1);
    remote = std::make_unique<Side>("Remo", 0);
    Connect();
    Side& leaver = hostLeaves ? *host : *remote;
    Side& stayer = hostLeaves ? *remote : *host;
    // The goodbye is sent before local clean-up. The stayer shows the quit message, and the leaver
    // gets no message box.
    leaver.sockets.SayGoodbye();
    leaver.net.NetCleanUp();
    ASSERT_TRUE(Until([&] { return stayer.game.netState == 0; }));
    // The predicate is never true, so this only runs the event loop for 0.2 seconds and its result
    // is ignored.
    Until([] { return false; }, 0.2);  // the stayer's close reaches the leaver
    EXPECT_EQ(leaver.game.netState, 0);
    ASSERT_FALSE(stayer.view.chats.empty());
    EXPECT_EQ(stayer.view.chats.back(), hostLeaves ? "Hosta Quit!" : "Remo Quit!");
    EXPECT_EQ(leaver.platform.boxes, std::vector<std::string>{});
  }
}

TEST_F(SocketsLoopback, NobodyListeningIsReportedAndTheSetupEnds) {
  // A port that was free a moment ago: nothing listens there now.
  QTcpServer probe;
  // Binding to port 0 and closing at once gives a port nothing listens on, so the connect is
  // refused.
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 closed = probe.serverPort();
  probe.close();
  remote->sockets.HostIP = "127.0.0.1";
  remote->sockets.NetPort = closed;
  remote->sockets.ConnectToHost();
  ASSERT_TRUE(Until([&] { return remote->game.netState == 0; }));
  // A failed connect resets netState to 0 and netRole to 9, and exactly two message boxes are
  // shown.
  EXPECT_EQ(remote->game.netRole, 9);
  ASSERT_EQ(remote->platform.boxes.size(), 2u);
  EXPECT_EQ(remote->platform.boxes[0].rfind("Corvalle|The HOST is not listening!", 0), 0u);
  EXPECT_EQ(remote->platform.boxes[1].rfind("Corvalle|Restart Corvalle to connect correctly.\r\nError  111", 0), 0u);
}

TEST_F(SocketsLoopback, APortInUseIsReported) {
  QTcpServer squatter;
  // The squatter holds the port for the whole test, so the host's StartListening fails to bind,
  // netState drops to 0 and slot 0 ends Closed.
  ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
  host->sockets.NetPort = squatter.serverPort();
  host->sockets.StartListening();
  ASSERT_TRUE(Until([&] { return host->game.netState == 0; }));
  ASSERT_FALSE(host->platform.boxes.empty());
  EXPECT_EQ(host->platform.boxes[0].rfind("Corvalle|Resetting the Local Port!", 0), 0u);
  EXPECT_EQ(host->link.State(0), SocketState::Closed);
}

}  // namespace
}  // namespace cv
