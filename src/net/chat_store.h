#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cv {

// The stored texts of the twenty chat buttons, "user/Chat.sav": record n (1..20) holds
// ButtonText(n) as 100 Latin-1 characters, blank-padded. No header: 2000 bytes.
inline constexpr int kStoredTexts = 20;
inline constexpr size_t kStoredTextSize = 100;
using StoredTexts = std::array<std::string, kStoredTexts + 1>;  // UTF-8; positions 1..20 used

std::vector<uint8_t> EncodeStoredTexts(const StoredTexts& texts);
// Records the bytes lack read as empty texts; every text has its surrounding blanks removed.
StoredTexts DecodeStoredTexts(std::span<const uint8_t> bytes);

// Reads the file into `texts`; false, texts untouched, when it cannot be read.
bool LoadStoredTexts(const std::string& path, StoredTexts& texts);
// Writes the whole file anew beside the old one and then puts it in its place, so a
// program killed while writing leaves the old texts whole.
bool SaveStoredTexts(const std::string& path, const StoredTexts& texts);

}  // namespace cv
