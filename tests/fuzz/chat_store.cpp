// The stored chat-button texts, user/Chat.sav: decoded, written back, read again the same.
#include "check.h"
#include "net/chat_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cv;
  const StoredTexts texts = DecodeStoredTexts(std::span<const uint8_t>(data, size));
  const std::vector<uint8_t> bytes = EncodeStoredTexts(texts);
  fuzz::Require(bytes.size() == kStoredTexts * kStoredTextSize, "Chat.sav written at another size");
  fuzz::Require(DecodeStoredTexts(bytes) == texts, "Chat.sav texts change when written and read again");
  return 0;
}
