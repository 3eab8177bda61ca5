/*
 * Gives each test its own program folder under the system temp directory, with a Data folder
 * holding a fresh player file and an empty user folder, and deletes it when the test ends. The
 * constructor first clears folders with the same prefix that earlier runs left behind, then makes
 * the new one. The free functions read, overwrite and patch raw file bytes so tests can build
 * golden records or damage a file directly.
 */
#pragma once
// A program folder of its own for each test: Data/ with a fresh player file, user/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/fresh_players.h"
#include "support/orphan_folders.h"

namespace cv::test {

class TempHome {
 public:
  // Passed both to the cleanup of stale folders and to the creation of the new one, so the two
  // agree on which temp folders belong to these tests.
  static constexpr std::string_view kPrefix = "corvalle-records-";

  TempHome() {
    // What a test killed or crashed before its teardown left behind goes first.
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    RemoveOrphans(temp, kPrefix);
    path = MakeOwnedFolder(temp, kPrefix);
    std::filesystem::create_directories(path + "/Data");
    std::filesystem::create_directories(path + "/user");
    // The test expects no error text back; EXPECT rather than ASSERT lets the constructor finish,
    // so the destructor still removes the folder.
    EXPECT_EQ(WriteFreshPlayersFile(path + "/Data/players.sav"), "");
  }
  ~TempHome() {
    std::error_code ec;
    // Some tests make Data read-only, so owner rights come back first or remove_all could not
    // delete what is inside; the error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path + "/Data", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path, ec);
  }
  // Without copies, two objects can never remove the same folder.
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  std::string Data(const std::string& file) const { return path + "/Data/" + file; }

  std::string path;
};

// A missing file gives an empty vector, because the stream fails before any byte is read.
inline std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void SetFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Hand-built little-endian fields for golden bytes.
inline void Le16(std::vector<uint8_t>& b, size_t at, int v) {
  // Low byte first: v = 0x1234 puts 0x34 at b[at] and 0x12 at b[at + 1]; -1 writes FF FF.
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
inline void Le32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void Text(std::vector<uint8_t>& b, size_t at, size_t size, const std::string& s) {
  // Pads with blanks to the full field width and cuts a longer string at size bytes.
  for (size_t i = 0; i < size; ++i) b[at + i] = static_cast<uint8_t>(i < s.size() ? s[i] : ' ');
}

}  // namespace cv::test
