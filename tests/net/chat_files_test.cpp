/*
 * Checks the guards on player files against a throwaway program folder: IsSafeFileName judges a
 * bare name, FindUserFile resolves a name inside user/, user/Icons or user/Sounds, FolderFileNames
 * lists a folder, and ImportAvatar brings a picture into user/. Each TEST_F gets a fresh folder
 * from the UserFolders fixture, built before the test body and removed after it, so files one test
 * adds or replaces never reach another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "net/avatar_import.h"
#include "net/user_files.h"

namespace cv {
namespace {

namespace fs = std::filesystem;

// A program folder with a picture, a sound, an avatar and, outside user/, a secret.
class UserFolders : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX of the buffer in place and creates the folder, so the pattern must
  // be a writable std::string, and home holds the name it chose.
  UserFolders() {
    std::string pattern = (fs::temp_directory_path() / "corvalle-chat-XXXXXX").string();
    home = mkdtemp(pattern.data());
    fs::create_directories(home + "/user/Icons");
    fs::create_directories(home + "/user/Sounds");
    fs::create_directories(home + "/Data");
    // Each file holds the single byte "x", so the avatar tests can tell an untouched original from
    // a copied-in file by its content.
    for (const char* file : {"user/Icons/Wink.gif", "user/Sounds/ding.wav", "user/QZ.jpg", "Data/players.sav"})
      std::ofstream(home + "/" + file) << "x";
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~UserFolders() override {
    std::error_code ec;
    fs::remove_all(home, ec);
  }
  std::string home;
};

// A name passes only if it stays a bare file name: no path part of any separator style, no drive
// prefix, no "..", no leading dot and no control character. The UTF-8 name shows that non-ASCII
// letters are allowed.
TEST(SafeFileName, OnlyABareNameOfItsOwnFolderPasses) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"Wink.gif", true},
      {"my pic 2.jpg", true},
      {"J\xc3\xbcrgen.jpg", true},
      {"", false},
      {"../Data/players.sav", false},
      {"..", false},
      {"a..b.wav", false},
      {".hidden.gif", false},
      {"/etc/passwd", false},
      {"Icons/Wink.gif", false},
      {"..\\..\\boot.ini", false},
      {"C:boot.ini", false},
      {"bell\a.wav", false},
      {"line\nbreak.gif", false},
      {"del\x7f.gif", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSafeFileName(c.name), c.safe);
  }
  // 255 bytes is accepted and 256 refused, so the bound falls exactly between them.
  EXPECT_TRUE(IsSafeFileName(std::string(255, 'a')));
  EXPECT_FALSE(IsSafeFileName(std::string(256, 'a')));
  // The length-taking constructor keeps the embedded NUL; built from the literal alone the string
  // would end at "nul".
  EXPECT_FALSE(IsSafeFileName(std::string("nul\0.gif", 8)));
}

TEST_F(UserFolders, FindsFilesOnlyInsideTheirOwnFolder) {
  EXPECT_EQ(FindUserFile(home, UserFolder::Icons, "Wink.gif"), home + "/user/Icons/Wink.gif");
  // The name matches regardless of case, and the result carries the spelling found on disk.
  EXPECT_EQ(FindUserFile(home, UserFolder::Icons, "wink.GIF"), home + "/user/Icons/Wink.gif");
  EXPECT_EQ(FindUserFile(home, UserFolder::Sounds, "ding.wav"), home + "/user/Sounds/ding.wav");
  EXPECT_EQ(FindUserFile(home, UserFolder::User, "QZ.jpg"), home + "/user/QZ.jpg");
  const struct {
    UserFolder folder;
    const char* name;
  } refused[] = {
      {UserFolder::Icons, "missing.gif"},
      {UserFolder::Icons, "ding.wav"},  // a sound is not an icon
      {UserFolder::Sounds, "../QZ.jpg"},
      {UserFolder::Icons, "../../Data/players.sav"},
      {UserFolder::User, "Icons"},  // a folder is not a picture
      {UserFolder::Icons, ""},
  };
  // Each refusal is a missing file, a file of another folder, an escape upward, a directory in
  // place of a file, or an empty name.
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(FindUserFile(home, r.folder, r.name));
  }
}

// A link whose target lies outside the folder is refused, while a link to a file of the same
// folder is accepted and returned under the link's own path.
TEST_F(UserFolders, ALinkLeadingOutOfTheFolderIsRefused) {
  fs::create_symlink(home + "/Data/players.sav", home + "/user/Icons/Trap.gif");
  fs::create_symlink(home + "/user/Icons/Wink.gif", home + "/user/Icons/Wink2.gif");
  EXPECT_FALSE(FindUserFile(home, UserFolder::Icons, "Trap.gif"));
  EXPECT_EQ(FindUserFile(home, UserFolder::Icons, "Wink2.gif"), home + "/user/Icons/Wink2.gif");
}

// The listing leaves out the dot-named file and the directory whose name ends in .gif, and a
// folder that does not exist gives an empty list.
TEST_F(UserFolders, FolderListingHasRegularFilesWithSafeNames) {
  std::ofstream(home + "/user/Icons/.secret.gif") << "x";
  fs::create_directories(home + "/user/Icons/sub.gif");
  EXPECT_EQ(FolderFileNames(home + "/user/Icons/"), std::vector<std::string>{"Wink.gif"});
  EXPECT_TRUE(FolderFileNames(home + "/user/none/").empty());
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture already in user/ is taken by its bare name and left as it is; one from elsewhere is
// copied in, replacing the file of that name.
TEST_F(UserFolders, AnAvatarFromElsewhereIsCopiedInOneFromTheFolderIsTakenAsItIs) {
  fs::create_directories(home + "/elsewhere");
  std::ofstream(home + "/elsewhere/QZ.jpg") << "new face";
  AvatarImport got = ImportAvatar(home + "/user/QZ.jpg", home);
  EXPECT_EQ(got.file, "QZ.jpg");
  EXPECT_EQ(got.error, "");
  EXPECT_EQ(FileText(home + "/user/QZ.jpg"), "x");

  got = ImportAvatar(home + "/elsewhere/QZ.jpg", home);  // replaces the one of that name
  EXPECT_EQ(got.file, "QZ.jpg");
  EXPECT_EQ(FileText(home + "/user/QZ.jpg"), "new face");
  // Icons and Sounds are directories, so the user/ listing still shows only QZ.jpg.
  EXPECT_EQ(FolderFileNames(home + "/user/"), std::vector<std::string>{"QZ.jpg"});
}

// The names cover a leading dot, a 55-character name, characters outside Latin-1, and names
// without a picture extension. Each is refused with an empty file and a non-empty error.
TEST_F(UserFolders, AnAvatarThatCannotBeKeptIsRefusedAndTheOldPictureStays) {
  fs::create_directories(home + "/elsewhere");
  // Besides names the record cannot hold: a file of the folder that is no picture.
  const std::string names[] = {".dot.jpg", std::string(51, 'a') + ".jpg", "\u0141\u00f3d\u017a.jpg", "Anna.net", "Chat.sav", "jpg"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::ofstream(home + "/elsewhere/" + name) << "y";
    const AvatarImport got = ImportAvatar(home + "/elsewhere/" + name, home);
    EXPECT_EQ(got.file, "");
    EXPECT_NE(got.error, "");
  }
  // A source that does not exist is also refused, and user/QZ.jpg keeps its original byte.
  const AvatarImport missing = ImportAvatar(home + "/elsewhere/QZ.jpg", home);
  EXPECT_EQ(missing.file, "");
  EXPECT_NE(missing.error, "");
  EXPECT_EQ(FileText(home + "/user/QZ.jpg"), "x");
  EXPECT_EQ(FolderFileNames(home + "/user/"), std::vector<std::string>{"QZ.jpg"});
}

}  // namespace
}  // namespace cv
