// The host string: UTF-16 storage, UTF-8 in and out, and its text operations.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "QORUnicodeString.h"

namespace {

// A text in both encodings. The size of utf16 is also the length expected of the string, so
// characters outside the basic plane count twice.
struct RoundTrip {
  const char* utf8;
  std::u16string utf16;
};

TEST(UnicodeString, Utf8AndUtf16RoundTripWithNonAsciiText) {
  const std::vector<RoundTrip> cases = {
      {"", u""},
      {"ASME", u"ASME"},
      {"\xC3\x98 12,5 \xC2\xB1", u"\u00D8 12,5 \u00B1"},                         // two-byte characters
      {"\xE2\x8C\x80 \xE2\x82\xAC \xE5\x9B\xB3", u"\u2300 \u20AC\u0020\u56F3"},  // three-byte characters
      {"\xF0\x9D\x84\x9E!", u"\U0001D11E!"},                                     // a surrogate pair
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.utf8);
    const QORUnicodeString fromUtf8(c.utf8);
    EXPECT_EQ(fromUtf8.GetUTF16(), c.utf16);
    // The length counts UTF-16 units, not characters: U+1D11E followed by "!" gives 3.
    EXPECT_EQ(fromUtf8.GetLengthInChar(), static_cast<int>(c.utf16.size()));
    const QORUnicodeString fromUtf16(c.utf16.c_str());
    EXPECT_EQ(fromUtf16.ToUTF8(), c.utf8);
    EXPECT_STREQ(fromUtf16.ConvertToChar(), c.utf8);
    EXPECT_EQ(fromUtf16, fromUtf8);
  }
}

TEST(UnicodeString, MalformedTextBecomesReplacementCharacters) {
  // A stray continuation byte, a cut sequence followed by ASCII, an overlong
  // form, an encoded surrogate and a code point above U+10FFFF.
  EXPECT_EQ(QORUnicodeString("a\x80"
                             "b")
                .GetUTF16(),
            u"a\uFFFDb");
  // E2 announces three bytes, but A is no continuation byte. The two bytes read so far become one
  // replacement character and the A is kept.
  EXPECT_EQ(QORUnicodeString("\xE2\x82"
                             "A")
                .GetUTF16(),
            u"\uFFFDA");
  // C0 can never begin a valid sequence, so it and the AF after it are replaced one by one, which
  // gives two characters.
  EXPECT_EQ(QORUnicodeString("\xC0\xAF").GetUTF16(), u"\uFFFD\uFFFD");
  // These three bytes would decode to U+D800, half of a surrogate pair. They have the shape of a
  // sequence and are replaced as a whole, by one character.
  EXPECT_EQ(QORUnicodeString("\xED\xA0\x80").GetUTF16(), u"\uFFFD");
  // Would decode to 0x110000, one above the highest code point; again one replacement for the
  // whole sequence.
  EXPECT_EQ(QORUnicodeString("\xF4\x90\x80\x80").GetUTF16(), u"\uFFFD");
  // A lone surrogate has no UTF-8 form.
  const char16_t lone[] = {u'x', 0xD800, u'y', 0};
  // EF BF BD is the UTF-8 form of U+FFFD. The characters on both sides of the lone surrogate are
  // kept.
  EXPECT_EQ(QORUnicodeString(lone).ToUTF8(), "x\xEF\xBF\xBDy");
}

TEST(UnicodeString, NullPointersGiveEmptyStrings) {
  const QORUnicodeString fromNarrow(static_cast<const char*>(nullptr));
  const QORUnicodeString fromWide(static_cast<const char16_t*>(nullptr));
  // Starts with content, to show that building from null empties the string and does not leave the
  // old text.
  QORUnicodeString built("x");
  built.BuildFromWChar(nullptr);
  // The cast gives all three pointers the same const type, without which the element type of the
  // list could not be deduced.
  for (const QORUnicodeString* s : {&fromNarrow, &fromWide, static_cast<const QORUnicodeString*>(&built)}) {
    EXPECT_TRUE(s->IsEmpty());
    EXPECT_EQ(s->IsNull(), 1);
    EXPECT_STREQ(s->ConvertToChar(), "");
  }
  EXPECT_EQ(QORUnicodeString("a").IsNull(), 0);
}

TEST(UnicodeString, ConvertToCharFollowsChanges) {
  QORUnicodeString text("ISO");
  // The text is converted before the first change and after each one, so a conversion kept from an
  // earlier call would be noticed.
  EXPECT_STREQ(text.ConvertToChar(), "ISO");
  text.Append("-\xC3\xA9");
  EXPECT_STREQ(text.ConvertToChar(), "ISO-\xC3\xA9");
  text.ToLower();
  EXPECT_STREQ(text.ConvertToChar(), "iso-\xC3\xA9");
  // The copy must keep its own text when the original changes below.
  const QORUnicodeString copy = text;
  text.ReplaceSubString("iso", "asme");
  EXPECT_STREQ(copy.ConvertToChar(), "iso-\xC3\xA9");
  EXPECT_STREQ(text.ConvertToChar(), "asme-\xC3\xA9");
}

TEST(UnicodeString, CompareTellsIdenticalFromEqualButForCase) {
  struct Case {
    const char* first;
    const char* second;
    int result;
  };
  // 2 means identical, 1 equal except for ASCII case, 0 different. The last pair is the small and
  // the capital form of one accented letter, which count as different.
  const Case cases[] = {
      {"Yes3D", "Yes3D", 2}, {"yes3d", "Yes3D", 1}, {"Yes3D", "Yes3", 0},
      {"", "", 2},           {"a", "", 0},          {"\xC3\xA9", "\xC3\x89", 0},  // only ASCII folds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.second);
    EXPECT_EQ(QORUnicodeString(c.first).Compare(c.second), c.result);
    // The operators go by identity: "yes3d" and "Yes3D" compare as 1 and are still unequal.
    EXPECT_EQ(QORUnicodeString(c.first) == QORUnicodeString(c.second), c.result == 2);
    EXPECT_EQ(QORUnicodeString(c.first) != c.second, c.result != 2);
  }
  EXPECT_TRUE(QORUnicodeString("A") < QORUnicodeString("B"));
  EXPECT_FALSE(QORUnicodeString("B") < QORUnicodeString("A"));
  EXPECT_TRUE(QORUnicodeString("AB") + "C" == "ABC");
}

TEST(UnicodeString, SubStringAndSearchStayInsideTheText) {
  const QORUnicodeString label("A(M)-B[BSC]");
  // Eleven characters, indexes 0 to 10, with a B at 5 and another at 7. The numbers below follow
  // from this.
  EXPECT_EQ(label.SubString(0, 1), "A");
  // A length that reaches too far is cut at the end of the text: from 5, only 6 of the 100
  // characters exist. A start at or beyond the end, a negative start or a negative length gives an
  // empty string.
  EXPECT_EQ(label.SubString(5, 100), "B[BSC]");
  EXPECT_EQ(label.SubString(11, 3), "");
  EXPECT_EQ(label.SubString(12, 1), "");
  EXPECT_EQ(label.SubString(-1, 2), "");
  EXPECT_EQ(label.SubString(2, -1), "");

  EXPECT_EQ(label.SearchSubString("-"), 4);
  EXPECT_EQ(label.SearchSubString("-", 5), -1);
  EXPECT_EQ(label.SearchSubString("A", 0), 0);
  EXPECT_EQ(label.SearchSubString("B", 100), -1);
  // A forward search from a negative index begins at the start of the text.
  EXPECT_EQ(label.SearchSubString("B", -3), 5);
  // Searching backward, a negative index means the end of the text, so the last B is found. From 6
  // the search moves down to the B at 5, and from 4 there is none left.
  EXPECT_EQ(label.SearchSubString("B", -1, QORUnicodeString::Backward), 7);
  EXPECT_EQ(label.SearchSubString("B", 6, QORUnicodeString::Backward), 5);
  EXPECT_EQ(label.SearchSubString("B", 4, QORUnicodeString::Backward), -1);
  EXPECT_EQ(label.SearchSubString("Z"), -1);
  EXPECT_EQ(label[0], u'A');
  EXPECT_EQ(label[10], u']');
  // Reading at the length or at a negative index gives a null character and does not touch memory
  // outside the text.
  EXPECT_EQ(label[11], u'\0');
  EXPECT_EQ(label[-1], u'\0');
}

TEST(UnicodeString, ReplaceSubString) {
  QORUnicodeString number("1.234.5");
  EXPECT_EQ(number.ReplaceSubString(".", ","), 2);
  EXPECT_EQ(number, "1,234,5");
  // The replacement text is not searched again.
  QORUnicodeString growing("aa");
  // Two replacements, one for each original letter. Searching the inserted text again would find a
  // new match each time and never end.
  EXPECT_EQ(growing.ReplaceSubString("a", "aa"), 2);
  EXPECT_EQ(growing, "aaaa");
  // An empty search text counts as not found, so nothing is inserted anywhere.
  EXPECT_EQ(growing.ReplaceSubString("", "x"), 0);
  EXPECT_EQ(growing, "aaaa");

  QORUnicodeString text("<CF> 12");
  // This form takes a position and a length: the four characters of "<CF>" are exchanged.
  text.ReplaceSubString(0, 4, "<ST>");
  EXPECT_EQ(text, "<ST> 12");
  // Only two characters follow position 5, so the length of 50 is cut to them. The result has 6
  // characters, which puts position 20 below outside the text, and that call changes nothing.
  text.ReplaceSubString(5, 50, "\xE2\x8C\x80");
  EXPECT_EQ(text, "<ST> \xE2\x8C\x80");
  text.ReplaceSubString(20, 1, "x");
  EXPECT_EQ(text, "<ST> \xE2\x8C\x80");
}

TEST(UnicodeString, CaseAndStrip) {
  QORUnicodeString text("Tol \xC3\xA9 class h7");
  // Done on a copy, because the conversion changes the string it is called on. The accented letter
  // stays as it is, since only ASCII letters change case.
  EXPECT_EQ(QORUnicodeString(text).ToUpper(), "TOL \xC3\xA9 CLASS H7");
  EXPECT_EQ(QORUnicodeString("H7").ToLower(), "h7");

  struct Case {
    int mode;
    const char* result;
  };
  // StripAll also removes blanks between other characters; the other modes leave the one between 1
  // and 2.
  const Case cases[] = {
      {QORUnicodeString::StripLeading, "1 2  "},
      {QORUnicodeString::StripTrailing, "  1 2"},
      {QORUnicodeString::StripLeadingAndTrailing, "1 2"},
      {QORUnicodeString::StripAll, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(QORUnicodeString("  1 2  ").Strip(c.mode), c.result);
    EXPECT_EQ(QORUnicodeString("   ").Strip(c.mode), "");
  }
  // The second argument replaces the blank as the character to strip.
  EXPECT_EQ(QORUnicodeString("--A--").Strip(QORUnicodeString::StripLeadingAndTrailing, u'-'), "A");
}

TEST(UnicodeString, BuildFromNumTakesOnlyOneConversionOfTheValuesKind) {
  QORUnicodeString text;
  EXPECT_EQ(text.BuildFromNum(42), 1);
  EXPECT_EQ(text, "42");
  // The width of 4 includes the sign, so -7 is filled up to -007; %% is a literal percent sign and
  // not a second conversion.
  EXPECT_EQ(text.BuildFromNum(-7, "%+04d%%"), 1);
  EXPECT_EQ(text, "-007%");
  EXPECT_EQ(text.BuildFromNum(2.5, "%.3f mm"), 1);
  EXPECT_EQ(text, "2.500 mm");
  // The l changes nothing for a double in printf, so this format still matches the value.
  EXPECT_EQ(text.BuildFromNum(0.25, "%lg"), 1);
  EXPECT_EQ(text, "0.25");

  // Formats that would make printf read an argument that is not there (%d%d, %*d), treat the int
  // as another type (%s, %n, %ld, %f), or that hold no complete conversion. A very large width is
  // refused too, and so is null. A refusal returns 0 and leaves the string as it was.
  const char* refusedForInt[] = {"%s", "%n", "%d%d", "%*d", "%ld", "%f", "no conversion", "%", "%1234d", nullptr};
  for (const char* format : refusedForInt) {
    SCOPED_TRACE(format ? format : "null");
    QORUnicodeString kept("kept");
    EXPECT_EQ(kept.BuildFromNum(1, format), 0);
    EXPECT_EQ(kept, "kept");
  }
  // The same rule for a double: %Lf wants a long double, %.*f an extra int for the precision, and
  // %.1000f asks for too many digits.
  const char* refusedForDouble[] = {"%d", "%s", "%f%f", "%.*f", "%Lf", "%.1000f", "%p"};
  for (const char* format : refusedForDouble) {
    SCOPED_TRACE(format);
    QORUnicodeString kept("kept");
    EXPECT_EQ(kept.BuildFromNum(1.0, format), 0);
    EXPECT_EQ(kept, "kept");
  }
}

TEST(UnicodeString, ConvertToNumReadsTheWholeText) {
  struct IntCase {
    const char* text;
    int ok;
    int value;
  };
  // Blanks around the number are allowed, anything else left over is not. 2147483648 is one more
  // than an int holds and is refused, not wrapped. On refusal the target keeps its 99.
  const IntCase ints[] = {
      {"12", 1, 12},         {"  -3 ", 1, -3}, {"2147483647", 1, 2147483647},
      {"2147483648", 0, 99}, {"12a", 0, 99},   {"", 0, 99},
      {"   ", 0, 99},        {"1.5", 0, 99},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.text);
    int value = 99;
    EXPECT_EQ(QORUnicodeString(c.text).ConvertToNum(&value), c.ok);
    EXPECT_EQ(value, c.value);
  }
  struct DoubleCase {
    const char* text;
    int ok;
    double value;
  };
  // 1e999 is beyond the range of a double, and nan is refused although C's strtod would read it.
  // The decimal sign is the point, so "2,5" is no number.
  const DoubleCase doubles[] = {
      {"2.5", 1, 2.5}, {" 1e-3 ", 1, 1e-3}, {"-0.25", 1, -0.25}, {"1e999", 0, 9.0},
      {"nan", 0, 9.0}, {"2,5", 0, 9.0},     {"", 0, 9.0},        {"\xC3\x98 2", 0, 9.0},
  };
  for (const DoubleCase& c : doubles) {
    SCOPED_TRACE(c.text);
    double value = 9.0;
    EXPECT_EQ(QORUnicodeString(c.text).ConvertToNum(&value), c.ok);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
  EXPECT_EQ(QORUnicodeString("1").ConvertToNum(static_cast<int*>(nullptr)), 0);
  EXPECT_EQ(QORUnicodeString("1").ConvertToNum(static_cast<double*>(nullptr)), 0);
}

TEST(UnicodeString, NumbersRoundTripThroughText) {
  for (double value : {0.0, 1.0 / 3.0, -1234.5678, 1e-12, 6.02e23}) {
    QORUnicodeString text;
    // 17 significant digits are enough to bring any IEEE double back exactly, which is why the
    // comparison below can use plain equality.
    ASSERT_EQ(text.BuildFromNum(value, "%.17g"), 1);
    double back = 0.0;
    ASSERT_EQ(text.ConvertToNum(&back), 1);
    EXPECT_EQ(back, value);
  }
  for (int value : {0, -1, 2147483647, -2147483647 - 1}) {
    QORUnicodeString text;
    ASSERT_EQ(text.BuildFromNum(value), 1);
    // None of the values is 1, so a conversion that writes nothing cannot pass unnoticed.
    int back = 1;
    ASSERT_EQ(text.ConvertToNum(&back), 1);
    EXPECT_EQ(back, value);
  }
}

}  // namespace
