/*
 * Tests the program-folder helpers on real temporary folders. They cover choosing the folder,
 * filling a home folder from a template without overwriting, finding the first place that holds a
 * file, comparing dotted versions, and refreshing shipped files after a newer version. Saved-game
 * files are built as runs of 1852-byte records, each filled with a single byte, so that the first
 * byte read back from a record shows which file it came from.
 */
#include "app/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace cv {
namespace {

struct TempDir {
  // The process id and a counter make every folder name unique, so several folders in one test or
  // parallel test runs do not collide; the destructor removes the whole tree.
  TempDir() : path(fs::temp_directory_path() / ("corvalle-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n))) {
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
  static inline int n = 0;
};

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A saved-game file whose records are each filled with one byte value (0: not written).
void WriteGameRecs(const fs::path& p, const std::vector<uint8_t>& fills) {
  std::string bytes;
  // Record k fills bytes (k-1)*1852 to k*1852-1, so fills {3,0,5} give a 5556-byte file.
  for (uint8_t f : fills) bytes.append(1852, static_cast<char>(f));
  Write(p, bytes);
}

// at throws when the file is too short; record 15 needs at least 14*1852+1 = 25929 bytes.
uint8_t GameRecFill(const fs::path& p, int record) { return static_cast<uint8_t>(Read(p).at((record - 1) * 1852)); }

}  // namespace

TEST(ProgramFolder, ChoiceOrder) {
  TempDir exe;
  // Each later step adds a source that outranks all the earlier ones: HOME, then the XDG data
  // home, then a Data/players.sav beside the program, then the environment value, and last the
  // argument.
  AppPathInputs in{std::nullopt, std::nullopt, exe.path.string(), std::nullopt, "/home/ann"};
  EXPECT_EQ(ChooseAppPath(in), "/home/ann/.local/share/corvalle");
  in.xdgDataHome = "/data";
  EXPECT_EQ(ChooseAppPath(in), "/data/corvalle");
  Write(exe.path / "Data" / "players.sav", "x");
  EXPECT_EQ(ChooseAppPath(in), exe.path.string());  // a program folder beside the program
  in.homeEnv = "/env";
  EXPECT_EQ(ChooseAppPath(in), "/env");
  in.homeArg = "/arg";
  EXPECT_EQ(ChooseAppPath(in), "/arg");
}

TEST(ProgramFolder, TemplateFillsOnlyWhatIsMissing) {
  TempDir tmpl, home;
  Write(tmpl.path / "Data" / "players.sav", "fresh");
  Write(tmpl.path / "backgrounds" / "Wood.gif", "gif");
  fs::create_directories(tmpl.path / "user" / "Icons");
  Write(home.path / "Data" / "players.sav", "my scores");

  EXPECT_EQ(InstallMissingFromTemplate(tmpl.path.string(), home.path.string()), "");
  EXPECT_EQ(Read(home.path / "Data" / "players.sav"), "my scores");  // never overwritten
  EXPECT_EQ(Read(home.path / "backgrounds" / "Wood.gif"), "gif");
  EXPECT_TRUE(fs::is_directory(home.path / "user" / "Icons"));
}

TEST(ProgramFolder, MissingTemplateOrUnwritableFolderIsReported) {
  TempDir tmpl, home;
  EXPECT_NE(InstallMissingFromTemplate((tmpl.path / "nope").string(), home.path.string()), "");
  Write(tmpl.path / "Data" / "players.sav", "fresh");
  Write(home.path / "blocker", "a file where a folder should be");
  EXPECT_NE(InstallMissingFromTemplate(tmpl.path.string(), (home.path / "blocker").string()), "");
}

TEST(ProgramFolder, InstalledPlacesAreFoundBeforeTheBuildTree) {
  TempDir installed, build;
  Write(build.path / "Data" / "players.sav", "x");
  const std::vector<std::string> places{installed.path.string(), build.path.string()};
  // The installed place is listed first; the build tree is chosen only while the installed place
  // lacks the file.
  EXPECT_EQ(FirstFolderWith(places, "Data/players.sav"), build.path.string());
  Write(installed.path / "Data" / "players.sav", "x");
  EXPECT_EQ(FirstFolderWith(places, "Data/players.sav"), installed.path.string());
  EXPECT_EQ(FirstFolderWith(places, "libcvdata.so"), installed.path.string());  // named in the message
}

TEST(ProgramFolder, VersionsCompareByNumber) {
  struct Case {
    const char *version, *than;
    bool newer;
  } cases[] = {{"1.0.1", "1.0.0", true}, {"1.10", "1.9", true}, {"1.0", "1.0.0", false},
               {"1.0.0", "1.0.1", false}, {"2", "1.99.99", true}, {"1.0.0", "", true}};
  for (const Case& c : cases) EXPECT_EQ(IsNewerVersion(c.version, c.than), c.newer) << c.version << " vs " << c.than;
}

TEST(ProgramFolder, NewerVersionRefreshesOnlyTheTutorial) {
  TempDir tmpl, home;
  Write(tmpl.path / "tutorial.txt", "new lessons");
  // Only record 15, the tutorial deal, is written in the template. The home file also holds the
  // player's records 1 and 21.
  WriteGameRecs(tmpl.path / "Data" / "backup.sav", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7});
  Write(home.path / "tutorial.txt", "old lessons");
  Write(home.path / "Data" / "players.sav", "my scores");
  WriteGameRecs(home.path / "Data" / "backup.sav", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 9});

  ASSERT_EQ(RefreshShippedFiles(tmpl.path.string(), home.path.string(), "1.1.0"), "");
  EXPECT_EQ(Read(home.path / "tutorial.txt"), "new lessons");
  EXPECT_EQ(GameRecFill(home.path / "Data" / "backup.sav", 15), 7);  // the tutorial deal
  EXPECT_EQ(GameRecFill(home.path / "Data" / "backup.sav", 1), 3);   // the player's saved game
  EXPECT_EQ(GameRecFill(home.path / "Data" / "backup.sav", 21), 9);
  EXPECT_EQ(Read(home.path / "Data" / "players.sav"), "my scores");

  // The same or an older version leaves the folder as the player has it now.
  Write(home.path / "tutorial.txt", "edited");
  // 1.1.0 is now stored as the folder's version, so running again with 1.1.0 or with 1.0.9 keeps
  // the edit, while 1.2 is newer and copies the tutorial again.
  EXPECT_EQ(RefreshShippedFiles(tmpl.path.string(), home.path.string(), "1.1.0"), "");
  EXPECT_EQ(RefreshShippedFiles(tmpl.path.string(), home.path.string(), "1.0.9"), "");
  EXPECT_EQ(Read(home.path / "tutorial.txt"), "edited");
  EXPECT_EQ(RefreshShippedFiles(tmpl.path.string(), home.path.string(), "1.2"), "");
  EXPECT_EQ(Read(home.path / "tutorial.txt"), "new lessons");
}

TEST(ProgramFolder, TemplateWithoutTutorialDealKeepsThePlayersRecord) {
  TempDir tmpl, home;
  WriteGameRecs(tmpl.path / "Data" / "backup.sav", {1});
  // The template holds only record 1, so it has no record 15 to copy and the home's record 15
  // stays 5; the version file is still written, ending in a newline.
  WriteGameRecs(home.path / "Data" / "backup.sav", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5});
  EXPECT_EQ(RefreshShippedFiles(tmpl.path.string(), home.path.string(), "1.0.0"), "");
  EXPECT_EQ(GameRecFill(home.path / "Data" / "backup.sav", 15), 5);
  EXPECT_EQ(Read(home.path / "Data" / "version.txt"), "1.0.0\n");
}

}  // namespace cv
