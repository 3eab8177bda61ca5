/*
 * Keeps the chat buttons' texts as twenty fixed 100-byte records. Encoding lays positions 1..20
 * end to end, decoding reads them back from any byte count, and loading and saving wrap these with
 * file access.
 */
#include "chat_store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "records/bytes.h"

namespace cv {

std::vector<uint8_t> EncodeStoredTexts(const StoredTexts& texts) {
  std::vector<uint8_t> bytes(kStoredTexts * kStoredTextSize);
  for (int n = 1; n <= kStoredTexts; ++n) PutText(bytes, (n - 1) * kStoredTextSize, kStoredTextSize, texts[n]);
  return bytes;
}

StoredTexts DecodeStoredTexts(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> whole(kStoredTexts * kStoredTextSize, 0);
  // Short input is zero-padded and long input is cut at 2000 bytes.
  std::copy_n(bytes.begin(), std::min(bytes.size(), whole.size()), whole.begin());
  StoredTexts texts;
  for (int n = 1; n <= kStoredTexts; ++n) texts[n] = GetText(whole, (n - 1) * kStoredTextSize, kStoredTextSize);
  return texts;
}

bool LoadStoredTexts(const std::string& path, StoredTexts& texts) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<uint8_t> bytes(kStoredTexts * kStoredTextSize);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short file keeps only the bytes read, so its missing records decode as empty.
  bytes.resize(static_cast<size_t>(in.gcount()));
  texts = DecodeStoredTexts(bytes);
  return true;
}

bool SaveStoredTexts(const std::string& path, const StoredTexts& texts) {
  const std::string fresh = path + ".new";
  const std::vector<uint8_t> bytes = EncodeStoredTexts(texts);
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // The flush makes a failed write show in the stream state before the rename.
    if (!out) {
      std::remove(fresh.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(fresh, path, ec);
  // A failed rename removes the new file and leaves the old one where it was.
  if (ec) std::remove(fresh.c_str());
  return !ec;
}

}  // namespace cv
