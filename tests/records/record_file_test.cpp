/*
 * Checks RecordFile, which keeps fixed-size records numbered from 1 in one file, here ten bytes
 * each, on files in a temporary home. Reads past the end or into gaps give zeros, and writes reach
 * the file at once. Every failure goes to the reporter set in the fixture. The tests count those
 * reports to check that a broken file or folder is reported once, not once per write.
 */
#include "records/record_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "home.h"

namespace cv {
namespace {

class RecordFileTest : public ::testing::Test {
 protected:
  RecordFileTest() {
    // Each message is collected so the tests can count and search them.
    file.SetReporter([this](const std::string& m) { reports.push_back(m); });
  }
  test::TempHome home;
  RecordFile file{10};
  std::vector<std::string> reports;
};

TEST_F(RecordFileTest, RecordsNeverWrittenReadAsZeros) {
  // true allows the file to be created when missing.
  ASSERT_TRUE(file.Open(home.Data("r.dat"), true));
  const std::vector<uint8_t> rec(10, 'x');
  ASSERT_TRUE(file.Write(3, rec));
  EXPECT_EQ(file.Read(1), std::vector<uint8_t>(10, 0));  // the gap before record 3
  EXPECT_EQ(file.Read(3), rec);
  EXPECT_EQ(file.Read(4), std::vector<uint8_t>(10, 0));  // past the end
  // Writing record 3 makes the file 30 bytes, three records.
  EXPECT_EQ(file.RecordCount(), 3);
  // Flushed at once: another reader sees the record while the file is still open.
  EXPECT_EQ(test::FileBytes(home.Data("r.dat")).size(), 30u);
  EXPECT_TRUE(reports.empty());
}

TEST_F(RecordFileTest, AShortLastRecordReadsWithZerosAfterIt) {
  // 14 bytes are one full record plus 4 bytes, and the partial record still counts, so RecordCount
  // is 2.
  test::SetFileBytes(home.Data("r.dat"), std::vector<uint8_t>(14, 'y'));
  ASSERT_TRUE(file.Open(home.Data("r.dat"), false));
  EXPECT_EQ(file.RecordCount(), 2);
  std::vector<uint8_t> expected(10, 0);
  std::fill(expected.begin(), expected.begin() + 4, 'y');
  EXPECT_EQ(file.Read(2), expected);
  // Writing the short record completes it without touching the first.
  ASSERT_TRUE(file.Write(2, std::vector<uint8_t>(10, 'z')));
  EXPECT_EQ(file.Read(1), std::vector<uint8_t>(10, 'y'));
  // The file is now two full records, 20 bytes.
  EXPECT_EQ(test::FileBytes(home.Data("r.dat")).size(), 20u);
}

TEST_F(RecordFileTest, AMissingFileIsCreatedOnlyWhenAskedFor) {
  // With false a missing file is not created, and the failure is reported once.
  EXPECT_FALSE(file.Open(home.Data("missing.dat"), false));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(file.Open(home.Data("missing.dat"), true));
  EXPECT_TRUE(std::filesystem::exists(home.Data("missing.dat")));
}

TEST_F(RecordFileTest, AFolderInPlaceOfTheFileIsReportedAsAFolder) {
  std::filesystem::create_directory(home.Data("r.dat"));
  EXPECT_FALSE(file.Open(home.Data("r.dat"), true));
  EXPECT_FALSE(file.IsOpen());
  // A write after the failed open also fails but adds no second report.
  EXPECT_FALSE(file.Write(1, std::vector<uint8_t>(10, 'z')));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("it is a folder, not a file"), std::string::npos) << reports[0];
  EXPECT_EQ(reports[0].find("permissions"), std::string::npos) << reports[0];
  EXPECT_TRUE(std::filesystem::is_directory(home.Data("r.dat")));
}

TEST_F(RecordFileTest, AFullDiskIsReportedOnceUntilAWriteSucceedsAgain) {
  // /dev/full opens, but every write to it fails for lack of space.
  ASSERT_TRUE(file.Open("/dev/full", false));
  EXPECT_FALSE(file.Write(1, std::vector<uint8_t>(10, 'z')));
  EXPECT_FALSE(file.Write(2, std::vector<uint8_t>(10, 'z')));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("/dev/full"), std::string::npos);
  // Another file: a failure there is news again.
  ASSERT_TRUE(file.Open(home.Data("r.dat"), true));
  EXPECT_TRUE(file.Write(1, std::vector<uint8_t>(10, 'z')));
  ASSERT_TRUE(file.Open("/dev/full", false));
  EXPECT_FALSE(file.Write(1, std::vector<uint8_t>(10, 'z')));
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(RecordFileTest, AFileThatCannotBeWrittenIsReportedOnceAndStillRead) {
  // Root ignores permission bits, so the refused write could not happen.
  if (geteuid() == 0) GTEST_SKIP() << "runs as root, whom file permissions do not stop";
  test::SetFileBytes(home.Data("r.dat"), std::vector<uint8_t>(10, 'y'));
  // The file is read-only; opening with true still succeeds and reading works.
  std::filesystem::permissions(home.Data("r.dat"), std::filesystem::perms::owner_read);
  ASSERT_TRUE(file.Open(home.Data("r.dat"), true));
  EXPECT_EQ(file.Read(1), std::vector<uint8_t>(10, 'y'));
  EXPECT_FALSE(file.Write(1, std::vector<uint8_t>(10, 'z')));
  EXPECT_FALSE(file.Write(2, std::vector<uint8_t>(10, 'z')));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(home.Data("r.dat")), std::string::npos);
  // The failed writes left the bytes as they were.
  EXPECT_EQ(test::FileBytes(home.Data("r.dat")), std::vector<uint8_t>(10, 'y'));
}

TEST_F(RecordFileTest, AFolderThatCannotBeWrittenIsReported) {
  if (geteuid() == 0) GTEST_SKIP() << "runs as root, whom file permissions do not stop";
  // Read and exec on Data allow listing but not creating, so new.dat cannot be made.
  std::filesystem::permissions(home.path + "/Data", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_exec);
  EXPECT_FALSE(file.Open(home.Data("new.dat"), true));
  EXPECT_FALSE(file.Write(1, std::vector<uint8_t>(10, 'z')));
  EXPECT_EQ(reports.size(), 1u);  // one message, not one per write
}

}  // namespace
}  // namespace cv
