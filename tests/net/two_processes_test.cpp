// Two real programs with no window play each other on 127.0.0.1: a practice host and a
// joiner, several games to their end. Every wait is bounded in time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "records/net_rec.h"
#include "records/record_file.h"

namespace {

// The one opponent's record in a player's network score file, as the Internet scores
// tab reads it.
cv::NetScoreRec OnlyOpponent(const QString& netFile) {
  cv::RecordFile file(cv::kNetRecSize);
  if (!file.Open(netFile.toStdString(), false) || file.RecordCount() != 1) return {};
  return cv::DecodeNetScoreRec(file.Read(1));
}

// The board digests a traced program printed, in order.
QStringList Positions(const QByteArray& log) {
  QStringList out;
  for (auto it = QRegularExpression(" position ([0-9a-f]{16})\n").globalMatch(QString::fromUtf8(log)); it.hasNext();)
    out << it.next().captured(1);
  return out;
}

bool WaitFor(QProcess& p, const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    p.waitForReadyRead(50);
  }
  return true;
}

TEST(TwoProcesses, HostAndJoinerPlaySeveralGamesToTheEnd) {
  constexpr int kGames = 3;
  QTemporaryDir hostHome, remoteHome;
  ASSERT_TRUE(hostHome.isValid() && remoteHome.isValid());
  QProcess host, remote;
  host.setProcessChannelMode(QProcess::MergedChannels);
  remote.setProcessChannelMode(QProcess::MergedChannels);
  host.start(CORVALLE_BIN, {"--host", "127.0.0.1:0", "--bot", "--home", hostHome.path(), "--name", "Hosta", "--games",
                            QString::number(kGames), "--next-game", "0.1", "--trace"});
  ASSERT_TRUE(host.waitForStarted(10000));
  QByteArray hostLog;
  int port = 0;
  ASSERT_TRUE(WaitFor(host, [&] {
    hostLog += host.readAll();
    const auto m = QRegularExpression("listening on port (\\d+)").match(QString::fromUtf8(hostLog));
    port = m.hasMatch() ? m.captured(1).toInt() : 0;
    return port != 0;
  }, 20000)) << hostLog.toStdString();

  remote.start(CORVALLE_BIN, {"--connect", QString("127.0.0.1:%1").arg(port), "--bot", "--home", remoteHome.path(),
                              "--name", "Remo", "--trace"});
  ASSERT_TRUE(remote.waitForStarted(10000));
  // The joiner leaves when the host ends the online game after its last game. The
  // host's traced log is read on the way, or it would fill the pipe and stop the host.
  // A program already seen ending is done too: waitForFinished() is false for it.
  auto finished = [](QProcess& p, int ms) { return p.state() == QProcess::NotRunning || p.waitForFinished(ms); };
  const bool remoteDone = WaitFor(host, [&] { return finished(remote, 50); }, 120000);
  const bool hostDone = finished(host, 20000);
  hostLog += host.readAll();
  const QByteArray remoteLog = remote.readAll();
  if (!remoteDone) remote.kill();
  if (!hostDone) host.kill();
  remote.waitForFinished(5000);
  host.waitForFinished(5000);
  const std::string logs = "host:\n" + hostLog.toStdString() + "remote:\n" + remoteLog.toStdString();
  ASSERT_TRUE(remoteDone && hostDone) << logs;
  EXPECT_EQ(host.exitCode(), 0);
  EXPECT_EQ(remote.exitCode(), 0);
  EXPECT_EQ(hostLog.count("game over:"), kGames) << logs;
  EXPECT_EQ(remoteLog.count("game over:"), kGames) << logs;
  // Both sides kept every game against the other in their network score files, the
  // wins of the two adding up.
  const cv::NetScoreRec atHost = OnlyOpponent(hostHome.path() + "/user/Hosta.net");
  const cv::NetScoreRec atRemote = OnlyOpponent(remoteHome.path() + "/user/Remo.net");
  EXPECT_EQ(atHost.name, "Remo");
  EXPECT_EQ(atRemote.name, "Hosta");
  for (const cv::NetScoreRec& r : {atHost, atRemote}) {
    EXPECT_EQ(r.entries[0].Played, kGames);
    EXPECT_EQ(r.entries[3].Played, kGames);
    EXPECT_EQ(r.entries[0].Won + r.entries[3].Won, kGames);
  }
  EXPECT_EQ(atHost.entries[0].Won, atRemote.entries[3].Won);
  // The two boards stayed alike: the same position at every turn start and hand-over.
  const QStringList hostBoards = Positions(hostLog);
  EXPECT_GE(hostBoards.size(), 2 * kGames);
  EXPECT_EQ(hostBoards, Positions(remoteLog));
}

}  // namespace
