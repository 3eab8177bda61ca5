/*
 * Implements fixed-length record I/O over a C stdio handle that stays open until Close or the next
 * Open. Record n starts at byte (n-1) times the record length. A read pads a short or failed read
 * with zeros, and a write is flushed at once. Open and Write report failures through the reporter,
 * but failing_ lets only the first of a run of failures through, and a successful open or write
 * rearms it. ReplaceFileWith stands apart: it writes a whole file through a temporary and a
 * rename.
 */
#include "record_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace cv {
namespace {

// Uses errno as the failing call left it; 0 gives a generic text.
std::string Reason() { return errno ? std::strerror(errno) : "unknown error"; }

// A folder opens for reading like a file but holds no records: it would pass for a
// read-only file and mislead the user about what is wrong.
bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

void RecordFile::Report(const std::string& what) {
  if (failing_) return;
  failing_ = true;
  if (reporter_) reporter_(what);
}

bool RecordFile::Open(const std::string& path, bool create) {
  Close();
  path_ = path;
  if (IsFolder(path)) {
    Report("Corvalle cannot open the file\r\n" + path + "\r\nbecause it is a folder, not a file.");
    return false;
  }
  // errno is cleared so that the ENOENT test below sees only this fopen's error.
  errno = 0;
  file_.reset(std::fopen(path.c_str(), "r+b"));
  readOnly_ = false;
  // A missing file is not retried read-only. Any other failure, such as missing write permission,
  // is retried, and a handle obtained that way marks the file readOnly_.
  if (!file_ && errno != ENOENT) {
    file_.reset(std::fopen(path.c_str(), "rb"));
    readOnly_ = file_ != nullptr;
  }
  // w+b creates the file or empties an existing one, so it is reached only when neither open above
  // succeeded.
  if (!file_ && create) file_.reset(std::fopen(path.c_str(), "w+b"));
  if (!file_) {
    Report("Corvalle cannot open the file\r\n" + path + "\r\n(" + Reason() + ").");
    return false;
  }
  failing_ = false;
  return true;
}

bool RecordFile::OpenFresh(const std::string& path) {
  Close();
  path_ = path;
  readOnly_ = false;
  file_.reset(std::fopen(path.c_str(), "w+b"));
  failing_ = false;
  return file_ != nullptr;
}

std::vector<uint8_t> RecordFile::Read(int record) const {
  std::vector<uint8_t> bytes(length_, 0);
  if (!file_ || record < 1) return bytes;
  // Example: with 100-byte records, record 3 starts at offset 200.
  const auto offset = static_cast<long>((record - 1) * static_cast<long>(length_));
  if (std::fseek(file_.get(), offset, SEEK_SET) != 0) return bytes;
  const size_t got = std::fread(bytes.data(), 1, length_, file_.get());
  std::fill(bytes.begin() + static_cast<long>(got), bytes.end(), 0);
  // Clears the end-of-file or error flag that a short read leaves on the shared handle.
  std::clearerr(file_.get());
  return bytes;
}

bool RecordFile::Write(int record, std::span<const uint8_t> bytes) {
  if (!file_) {
    Report("Corvalle cannot write to the file\r\n" + path_ + "\r\nbecause it could not be opened.");
    return false;
  }
  if (readOnly_) {
    Report("Corvalle cannot write to the file\r\n" + path_ + "\r\nbecause it can only be read (check its permissions).");
    return false;
  }
  // A record number below 1 or a buffer of the wrong length is refused without a report.
  if (record < 1 || bytes.size() != length_) return false;
  errno = 0;
  const auto offset = static_cast<long>((record - 1) * static_cast<long>(length_));
  const bool ok = std::fseek(file_.get(), offset, SEEK_SET) == 0 &&
                  std::fwrite(bytes.data(), 1, length_, file_.get()) == length_ && std::fflush(file_.get()) == 0;
  if (!ok) {
    std::clearerr(file_.get());
    Report("Corvalle cannot write to the file\r\n" + path_ + "\r\n(" + Reason() + ").");
    return false;
  }
  failing_ = false;
  return true;
}

int RecordFile::RecordCount() const {
  if (!file_ || std::fseek(file_.get(), 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(file_.get());
  // Rounds up: a 250-byte file of 100-byte records counts 3.
  return size <= 0 ? 0 : static_cast<int>((size + static_cast<long>(length_) - 1) / static_cast<long>(length_));
}

bool ReplaceFileWith(const std::string& path, std::span<const uint8_t> bytes) {
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
        !out.flush())
      return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (!ec) return true;
  // When the rename fails, the temporary is removed and the old file stays as it was.
  std::filesystem::remove(temp, ec);
  return false;
}

}  // namespace cv
