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

namespace {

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
                            QString::number(kGames), "--next-game", "0.1"});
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
                              "--name", "Remo"});
  ASSERT_TRUE(remote.waitForStarted(10000));
  // The joiner leaves when the host ends the online game after its last game.
  const bool remoteDone = remote.waitForFinished(120000);
  const bool hostDone = host.waitForFinished(20000);
  hostLog += host.readAll();
  const QByteArray remoteLog = remote.readAll();
  if (!remoteDone) remote.kill();
  if (!hostDone) host.kill();
  remote.waitForFinished(5000);
  host.waitForFinished(5000);
  ASSERT_TRUE(remoteDone && hostDone) << "host:\n" << hostLog.toStdString() << "remote:\n" << remoteLog.toStdString();
  EXPECT_EQ(host.exitCode(), 0);
  EXPECT_EQ(remote.exitCode(), 0);
  EXPECT_EQ(hostLog.count("game over:"), kGames) << hostLog.toStdString();
  EXPECT_EQ(remoteLog.count("game over:"), kGames) << remoteLog.toStdString();
  // Both sides kept the games in their network score files.
  EXPECT_TRUE(QFile::exists(hostHome.path() + "/user/Hosta.net"));
  EXPECT_TRUE(QFile::exists(remoteHome.path() + "/user/Remo.net"));
}

}  // namespace
