/*
 * Checks BuildChatList, which puts the two fixed entries first and then the matching files, and
 * FindListEntry, which looks up an entry by its shown name.
 */
#include "net/chat_lists.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

// Icons keep .gif and .jpg files whatever the case of the extension. "gif" and "xgif" have no
// dotted extension and are left out. Entries drop the extension and sort ignoring case, and files
// runs parallel to them, with blanks for the fixed entries.
TEST(ChatLists, FixedEntriesFirstThenTheFilesThatCountSortedIgnoringCase) {
  const std::vector<std::string> files{"wink.gif", "Angry.GIF", "photo.jpg", "notes.txt", "Ding.wav", "gif", "xgif", "Beta.gif"};
  const ChatList icons = BuildChatList(ChatListKind::Icons, files);
  EXPECT_EQ(icons.entries, (std::vector<std::string>{"(refresh)", "-Select Icon:", "Angry", "Beta", "photo", "wink"}));
  EXPECT_EQ(icons.files, (std::vector<std::string>{"", "", "Angry.GIF", "Beta.gif", "photo.jpg", "wink.gif"}));

  const ChatList sounds = BuildChatList(ChatListKind::Sounds, files);
  EXPECT_EQ(sounds.entries, (std::vector<std::string>{"(refresh)", "-Select Sound:", "Ding"}));
  EXPECT_EQ(sounds.files[2], "Ding.wav");

  const ChatList empty = BuildChatList(ChatListKind::Sounds, {});
  EXPECT_EQ(empty.entries, (std::vector<std::string>{"(refresh)", "-Select Sound:"}));
}

// Matching ignores case. Wink is at 3 because Sad sorts before it, after the two fixed entries. A
// miss, a fixed entry or an empty name gives -1.
TEST(ChatLists, AnEmoticonFindsItsIconByNameOrNothing) {
  const ChatList icons = BuildChatList(ChatListKind::Icons, {"Wink.gif", "Sad.jpg"});
  EXPECT_EQ(FindListEntry(icons, "Wink"), 3);
  EXPECT_EQ(FindListEntry(icons, "sad"), 2);
  EXPECT_EQ(FindListEntry(icons, "Angry"), -1);
  EXPECT_EQ(FindListEntry(icons, "(refresh)"), -1);
  EXPECT_EQ(FindListEntry(icons, ""), -1);
}

}  // namespace
}  // namespace cv
