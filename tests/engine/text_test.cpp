/*
 * Checks the Latin-1 text helpers. They convert UTF-8 to single-byte Latin-1 and back, and they
 * find the first character outside the range. The tests also cover how malformed or legacy bytes
 * are treated, and how FirstChars cuts a string by characters rather than bytes.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

struct Latin1Case {
  const char* name;
  std::string utf8;
  std::string latin1;
};

TEST(Latin1, NamesSurviveTheRoundTrip) {
  const Latin1Case cases[] = {
      {"plain", "Bram", "Bram"},
      {"accents", "Ana L\u00facia Concei\u00e7\u00e3o", "Ana L\xfa" "cia Concei\xe7\xe3o"},
      {"umlaut", "J\u00fcrgen", "J\xfcrgen"},
      {"top of the range", "\u00ff", "\xff"},
  };
  // Each case must pass all three checks, and SCOPED_TRACE names the failing case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(IsLatin1Text(c.utf8));
    EXPECT_EQ(ToLatin1(c.utf8), c.latin1);
    EXPECT_EQ(FromLatin1(c.latin1), c.utf8);
  }
  // Latin-1 uses one byte per character: the 19 characters come out as 19 bytes, where the UTF-8
  // form takes 22.
  EXPECT_EQ(ToLatin1("Ana L\u00facia Concei\u00e7\u00e3o").size(), 19u);
}

TEST(Latin1, CharactersOutsideAreMarkedAndMalformedBytesKept) {
  EXPECT_FALSE(IsLatin1Text("\u0141\u00f3d\u017a"));
  // In "ódźŁ", ó is inside the range and d is plain, so ź is the first character outside and is
  // returned whole.
  EXPECT_EQ(FirstOutsideLatin1("\u00f3d\u017a\u0141"), "\u017a");
  EXPECT_EQ(FirstOutsideLatin1("ab\xf0\x9f\x82\xa1"), "\xf0\x9f\x82\xa1");
  EXPECT_EQ(FirstOutsideLatin1("J\u00fcrgen"), "");
  EXPECT_EQ(ToLatin1("\u0141\u00f3d\u017a"), "?\xf3" "d?");
  // A four-byte sequence becomes a single '?', not one mark per byte.
  EXPECT_EQ(ToLatin1("\xf0\x9f\x82\xa1!"), "?!");
  // A lone high byte (an old single-byte name) is taken as that character.
  EXPECT_EQ(ToLatin1("J\xfcrgen"), "J\xfcrgen");
  // A lead byte with nothing after it is kept as that one Latin-1 byte.
  EXPECT_EQ(ToLatin1("\xc3"), "\xc3");
  EXPECT_EQ(ToLatin1("\xe0\x80\x80"), "\xe0\x80\x80");  // overlong: three bytes of their own
}

TEST(Latin1, FirstCharsCutsWholeCharacters) {
  // The limit counts characters: 19 characters fit under 20, although the string is 22 bytes.
  EXPECT_EQ(FirstChars("Ana L\u00facia Concei\u00e7\u00e3o", 20), "Ana L\u00facia Concei\u00e7\u00e3o");
  EXPECT_EQ(FirstChars("\u00e7\u00e3o", 2), "\u00e7\u00e3");
  EXPECT_EQ(FirstChars("abc", 0), "");
}

}  // namespace
}  // namespace cv
