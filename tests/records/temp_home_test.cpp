// The tests' program folders do not pile up in the temporary folder, even when a test
// process is killed or crashes before its teardown.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "home.h"

namespace cv {
namespace {

namespace fs = std::filesystem;

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(TempHome, GoesAwayWithItsTestAndTakesTheOrphansOfEndedProcesses) {
  std::string folder;
  {
    test::TempHome home;
    folder = home.path;
    EXPECT_TRUE(fs::exists(home.Data("players.sav")));
    EXPECT_NE(fs::path(folder).filename().string().find(std::to_string(getpid())), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(folder));

  test::TempHome scratch;  // a temporary folder of this test's own
  const fs::path temp = scratch.path + "/user";
  const std::string prefix(test::TempHome::kPrefix);
  const struct {
    std::string name;
    bool kept;
  } cases[] = {
      {prefix + std::to_string(EndedProcess()) + "-aB3dE9", false},
      {prefix + std::to_string(EndedProcess()) + "-Zz0Yy1", false},
      {prefix + std::to_string(getpid()) + "-aB3dE9", true},   // its process still runs
      {prefix + "aB3dE9", true},                               // no owner named
      {prefix + "12x-aB3dE9", true},
      {"corvalle-chat-" + std::to_string(EndedProcess()) + "-aB3dE9", true},  // someone else's
  };
  for (const auto& c : cases) fs::create_directories(temp / c.name / "Data");
  test::RemoveOrphans(temp, test::TempHome::kPrefix);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(temp / c.name), c.kept) << c.name;
}

}  // namespace
}  // namespace cv
