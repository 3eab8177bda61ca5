/*
 * Checks the stored-text file: SaveStoredTexts writes slots 1 to 20 as twenty 100-byte,
 * blank-padded Latin-1 records through a ".new" file, and LoadStoredTexts reads them back trimmed.
 * The checks cover missing, short, oversized and unwritable files.
 */
#include "net/chat_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace cv {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the Latin-1 bytes and the padding are compared exactly as written.
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own mkdtemp folder and a Chat.sav path inside it, removed again without
// throwing.
class ChatSav : public ::testing::Test {
 protected:
  ChatSav() {
    std::string pattern = (fs::temp_directory_path() / "corvalle-chatsav-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    path = dir + "/Chat.sav";
  }
  ~ChatSav() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string dir, path;
};

// Slot n starts at byte (n - 1) * 100: slot 2 at 100, and slot 4, never set, is all blanks at 300.
// ü and ß are written as the single bytes 0xfc and 0xdf, and the 130 w's are cut to 100.
TEST_F(ChatSav, TwentyBlankPaddedLatin1RecordsRoundTrip) {
  StoredTexts texts;
  texts[1] = "Good game!";
  texts[2] = "  Gr\u00fc\u00dfe  ";  // surrounding blanks are lost on the way back
  texts[20] = std::string(130, 'w');  // cut to the record
  ASSERT_TRUE(SaveStoredTexts(path, texts));

  const std::vector<uint8_t> bytes = FileBytes(path);
  ASSERT_EQ(bytes.size(), 2000u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12), "Good game!  ");
  EXPECT_EQ(std::string(bytes.begin() + 100, bytes.begin() + 109), "  Gr\xfc\xdf" "e  ");
  EXPECT_EQ(bytes[300], ' ');
  EXPECT_FALSE(fs::exists(path + ".new"));

  StoredTexts back;
  // Loading overwrites every slot, so slot 5 comes back empty from its blank record.
  back[5] = "will be replaced";
  ASSERT_TRUE(LoadStoredTexts(path, back));
  EXPECT_EQ(back[1], "Good game!");
  EXPECT_EQ(back[2], "Gr\u00fc\u00dfe");
  EXPECT_EQ(back[5], "");
  EXPECT_EQ(back[20], std::string(100, 'w'));
}

// A missing file, or a directory at the path, reads as false and leaves the slots as they were.
TEST_F(ChatSav, MissingShortOrOversizedFilesAreReadSafely) {
  StoredTexts texts;
  texts[3] = "kept";
  EXPECT_FALSE(LoadStoredTexts(path, texts));
  EXPECT_EQ(texts[3], "kept");
  EXPECT_FALSE(LoadStoredTexts(dir, texts));  // a folder in its place

  // "First" plus 95 blanks fills record 1 exactly, so "Sec" is a partial record 2 that is still
  // read, and slot 3 on comes back empty.
  std::ofstream(path, std::ios::binary) << "First" << std::string(95, ' ') << "Sec";  // cut in record 2
  ASSERT_TRUE(LoadStoredTexts(path, texts));
  EXPECT_EQ(texts[1], "First");
  EXPECT_EQ(texts[2], "Sec");
  EXPECT_EQ(texts[3], "");

  // Of 5000 bytes only the first 2000 are used, so slot 20 is 100 q's.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(5000, 'q');
  ASSERT_TRUE(LoadStoredTexts(path, texts));
  EXPECT_EQ(texts[20], std::string(100, 'q'));
}

// A directory named Chat.sav.new makes the save fail before Chat.sav is touched, so the old text
// still loads.
TEST_F(ChatSav, AFailedSaveLeavesTheOldFileWhole) {
  StoredTexts texts;
  texts[1] = "old";
  ASSERT_TRUE(SaveStoredTexts(path, texts));
  fs::create_directory(path + ".new");  // the new file cannot be written
  texts[1] = "new";
  EXPECT_FALSE(SaveStoredTexts(path, texts));
  StoredTexts back;
  ASSERT_TRUE(LoadStoredTexts(path, back));
  EXPECT_EQ(back[1], "old");
}

}  // namespace
}  // namespace cv
