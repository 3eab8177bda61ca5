#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// The chat window's icon list (lstIcons with IconFiles) or sound list (lstWavs).
enum class ChatListKind { Icons, Sounds };

struct ChatList {
  std::vector<std::string> entries;  // as shown: "(refresh)", the prompt, then the names
  std::vector<std::string> files;    // the file behind each entry, "" for the first two
};

inline constexpr std::string_view kRefreshEntry = "(refresh)";
inline constexpr std::string_view kIconPrompt = "-Select Icon:";
inline constexpr std::string_view kSoundPrompt = "-Select Sound:";
// Position of the first file in a list: after "(refresh)" and the prompt.
inline constexpr int kFirstListFile = 2;

// Whether a file of the folder belongs in the list: ".gif"/".jpg" pictures, ".wav" sounds,
// in any case.
bool CountsForList(ChatListKind kind, std::string_view fileName);
// The list of a folder's files: the two fixed entries, then the files that count, shown
// without their extension, in alphabetical order ignoring case.
ChatList BuildChatList(ChatListKind kind, const std::vector<std::string>& fileNames);
// Position of the file entry shown as `name` (ignoring case), or -1.
int FindListEntry(const ChatList& list, std::string_view name);

}  // namespace cv
