#include "net/chat_emoticons.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

struct Case {
  const char* typed;
  const char* icon;
  const char* sent;
};

TEST(ShortCutCheck, FirstEmoticonNamesTheIconAndLeavesTheText) {
  const Case cases[] = {
      {"well ;-) played", "Wink", "well  played"},  // the blanks on both sides meet
      {"you >:0", "Angry", "you "},
      {"you >:O now", "Angry", "you  now"},
      {"you >:o", "Angry", "you "},
      // Three characters go from the first ">" of the text, wherever it is.
      {"a>b >:0", "Angry", "a>:0"},
      {":-D", "Grinning", ""},
      {"oops :-[", "Embarrassed", "oops "},
      {"hm :-} hm", "Mischievous", "hm  hm"},
      {":-( lost", "Sad", " lost"},
      {"please :-P", "Begging", "please "},
      {"please :-p", "Begging", "please "},
      {"boo :'(", "Crying", "boo "},
      // The wink wins over a face that comes first, the angry face over a colon face.
      {":-( ;-)", "Wink", ":-( "},
      {":-D >:0", "Angry", ":-D "},
      // Only the first colon is looked at.
      {"Note: :-D", "", "Note: :-D"},
      // Not in the table, or the wrong case.
      {"nice :-)", "", "nice :-)"},
      {":-d", "", ":-d"},
      {">:Q", "", ">:Q"},
      {"", "", ""},
      {":", "", ":"},
      {"end :-", "", "end :-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Emoticon e = ShortCutCheck(c.typed);
    EXPECT_EQ(e.icon, c.icon);
    EXPECT_EQ(e.text, c.sent);
  }
}

}  // namespace
}  // namespace cv
