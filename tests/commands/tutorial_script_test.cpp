// The check that keeps the tutorial script and its deal together: the shipped pair
// plays through cleanly, and each kind of drift between them is caught.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tutorial/replay.h"

namespace cv::tutorial {
namespace {

// TUTORIAL_SCRIPT is read in binary, so lines written with CRLF keep a trailing '\r', dropped
// here. A missing file yields no lines, which the size check in the first test catches.
std::vector<std::string> ShippedScript() {
  std::vector<std::string> lines;
  std::ifstream in(TUTORIAL_SCRIPT, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class TutorialScriptTest : public ::testing::Test {
 protected:
  // Each replay works in a temporary directory named with the process id, so concurrent test
  // processes don't share files, and the directory is removed before the result is returned.
  ReplayResult Replay(const std::vector<std::string>& lines) {
    const auto dir = std::filesystem::temp_directory_path() / ("corvalle-script-test-" + std::to_string(::getpid()));
    ReplayResult r = ReplayScript(TutorialDeal(TUTORIAL_SEED), lines, dir.string());
    std::filesystem::remove_all(dir);
    return r;
  }
  // The index of the first line that contains `text`.
  size_t LineWith(const std::string& text) const {
    for (size_t i = 0; i < script.size(); ++i)
      if (script[i].find(text) != std::string::npos) return i;
    // A missing text fails the test but still returns 0, so the caller edits a valid line instead
    // of indexing past the end.
    ADD_FAILURE() << "no line with " << text;
    return 0;
  }
  std::vector<std::string> script = ShippedScript();
};

TEST_F(TutorialScriptTest, TheShippedScriptPlaysThroughOnItsDeal) {
  ASSERT_GT(script.size(), 10u);
  const ReplayResult r = Replay(script);
  EXPECT_TRUE(r.problems.empty()) << r.problems.front();
  EXPECT_TRUE(r.finished);
}

TEST_F(TutorialScriptTest, DriftBetweenScriptAndDealIsCaught) {
  struct Case {
    const char* what;
    std::string find, replace;
    const char* problem;
  } cases[] = {
      {"a card said to be where it is not", "P2=6H", "P2=7H", "the 7 of Hearts is not on top of P2"},
      {"a card named with no place", " T3=9H", "", "names the 9 of Hearts but says nowhere where it is"},
      {"a move on a pile left off", "<P 1 T 3 move=P1>T3", "<P 1 T 4 move=P1>T3", "needs a pile the step left off"},
      {"a move the rules refuse", "move=T1>O2", "move=T1>O3", "is refused"},
      {"a refusal that does not come", "try=P2>T3:13", "try=P2>T3:8", "gives rule 13, not 8"},
      {"a step that only names piles", "<P 1 X 0 move=P1 P2=JS", "<P 1 X 0 P2=JS", "names no move"},
  };
  // Each case copies the script, replaces the first occurrence of `find` in the first line that
  // holds it, and expects the first problem reported to contain `problem`.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = script;
    std::string& line = lines[LineWith(c.find)];
    line.replace(line.find(c.find), c.find.size(), c.replace);
    const ReplayResult r = Replay(lines);
    ASSERT_FALSE(r.problems.empty());
    EXPECT_NE(r.problems.front().find(c.problem), std::string::npos) << r.problems.front();
  }
}

}  // namespace
}  // namespace cv::tutorial
