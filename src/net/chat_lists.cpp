/*
 * Builds the icon or sound list from a folder's file names. Files with the right extension are
 * kept, sorted ignoring case, and shown without their extension after two fixed entries, while a
 * parallel vector keeps each entry's file so one position indexes both.
 */
#include "chat_lists.h"

#include <algorithm>

#include "chat_case.h"

namespace cv {
bool CountsForList(ChatListKind kind, std::string_view fileName) {
  // The dot is required: the name without its extension is what the list shows.
  if (fileName.size() < 5) return false;
  const std::string_view ext = fileName.substr(fileName.size() - 4);
  return kind == ChatListKind::Sounds ? EqualsNoCase(ext, ".wav") : EqualsNoCase(ext, ".gif") || EqualsNoCase(ext, ".jpg");
}

ChatList BuildChatList(ChatListKind kind, const std::vector<std::string>& fileNames) {
  std::vector<std::string> files;
  std::copy_if(fileNames.begin(), fileNames.end(), std::back_inserter(files),
               [kind](const std::string& f) { return CountsForList(kind, f); });
  std::stable_sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const std::string la = LowerAscii(a), lb = LowerAscii(b);
    // Names equal ignoring case fall back to byte order, so "A.wav" comes before "a.wav" whatever
    // the input order.
    return la != lb ? la < lb : a < b;
  });
  ChatList list;
  list.entries = {std::string(kRefreshEntry), std::string(kind == ChatListKind::Icons ? kIconPrompt : kSoundPrompt)};
  list.files = {"", ""};
  for (const std::string& f : files) {
    list.entries.push_back(f.substr(0, f.size() - 4));
    list.files.push_back(f);
  }
  return list;
}

int FindListEntry(const ChatList& list, std::string_view name) {
  // The search starts past the fixed entries, so "(refresh)" is never found.
  for (size_t i = kFirstListFile; i < list.entries.size(); ++i)
    if (EqualsNoCase(list.entries[i], name)) return static_cast<int>(i);
  return -1;
}

}  // namespace cv
