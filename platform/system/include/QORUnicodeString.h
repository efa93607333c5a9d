// The host's string. The text is kept in UTF-16 (host wide characters are
// 16-bit char16_t on every platform); narrow texts are read and given as UTF-8.
// Positions and lengths count UTF-16 code units and start at 0.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class QORUnicodeString {
 public:
  enum SearchDirection { Forward = 0, Backward = 1 };
  // Strip modes: which occurrences of the stripped character go.
  enum StripMode { StripLeading = 1, StripTrailing = 2, StripLeadingAndTrailing = 3, StripAll = 4 };

  QORUnicodeString() = default;
  // From UTF-8; a null pointer gives the empty string. Malformed sequences
  // become U+FFFD.
  QORUnicodeString(const char* iUTF8);
  QORUnicodeString(const std::string& iUTF8);
  // From UTF-16; a null pointer gives the empty string.
  QORUnicodeString(const char16_t* iText);
  QORUnicodeString(const char16_t* iText, int iLength);
  QORUnicodeString(std::u16string iText);

  // Replaces the text by a null-terminated wide string (null: empty).
  QORUnicodeString& BuildFromWChar(const char16_t* iText);
  QORUnicodeString& BuildFromUTF8(const char* iText);
  // Replaces the text by a number formatted with a printf format. The format
  // must hold exactly one conversion of the value's kind (d or i for an int;
  // f, F, e, E, g or G, optionally with l, for a double), with flags, a width
  // and a precision of at most 3 digits each, and "%%" anywhere. Any other
  // format is refused: the result is 0 and the text is unchanged; 1 otherwise.
  int BuildFromNum(int iValue, const char* iFormat = "%d");
  int BuildFromNum(double iValue, const char* iFormat = "%g");
  // Reads the whole text (blanks around it aside) as a decimal number, with
  // the C library's reading of the current locale. 1 on success; 0 when the
  // text is empty, holds anything else, or is out of range (the value is then
  // left as it was). A null out-pointer gives 0.
  int ConvertToNum(int* oValue) const;
  int ConvertToNum(double* oValue) const;

  std::string ToUTF8() const;
  // The text as UTF-8, null-terminated; valid until the string changes or dies.
  const char* ConvertToChar() const;
  // The text as a null-terminated UTF-16 string; valid until the string changes or dies.
  const char16_t* CastToWCharPtr() const { return text_.c_str(); }
  const std::u16string& GetUTF16() const { return text_; }

  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  // Non-zero for the empty string.
  int IsNull() const { return text_.empty() ? 1 : 0; }
  // The code unit at a position; 0 outside the text.
  char16_t operator[](int iPosition) const;

  QORUnicodeString& Append(const QORUnicodeString& iText);
  QORUnicodeString& operator+=(const QORUnicodeString& iText) { return Append(iText); }
  friend QORUnicodeString operator+(QORUnicodeString iFirst, const QORUnicodeString& iSecond) {
    iFirst.Append(iSecond);
    return iFirst;
  }

  // 2 when both texts are identical, 1 when they differ only by the case of
  // ASCII letters, 0 otherwise.
  int Compare(const QORUnicodeString& iOther) const;
  friend bool operator==(const QORUnicodeString& iFirst, const QORUnicodeString& iSecond) {
    return iFirst.text_ == iSecond.text_;
  }
  // Code-unit order.
  friend bool operator<(const QORUnicodeString& iFirst, const QORUnicodeString& iSecond) {
    return iFirst.text_ < iSecond.text_;
  }

  // iLength code units from iStart, cut at the end of the text; empty when
  // iStart lies outside the text or iLength is negative.
  QORUnicodeString SubString(int iStart, int iLength) const;
  // Position of the first occurrence of iWhat at or after iFrom (Forward), or
  // of the last one starting at or before iFrom (Backward; a negative iFrom
  // searches from the end); -1 when there is none.
  int SearchSubString(const QORUnicodeString& iWhat, int iFrom = 0, SearchDirection iDirection = Forward) const;
  // Replaces every occurrence of iWhat (searched left to right, not
  // overlapping) by iWith; returns how many were replaced. An empty iWhat
  // replaces nothing.
  int ReplaceSubString(const QORUnicodeString& iWhat, const QORUnicodeString& iWith);
  // Replaces iLength code units from iStart (cut at the end of the text) by
  // iWith; nothing happens when iStart lies outside the text or iLength is negative.
  QORUnicodeString& ReplaceSubString(int iStart, int iLength, const QORUnicodeString& iWith);

  // Case of the ASCII letters; other characters stay.
  QORUnicodeString& ToUpper();
  QORUnicodeString& ToLower();
  // Removes iChar (a blank by default) where iMode says.
  QORUnicodeString& Strip(int iMode = StripLeadingAndTrailing, char16_t iChar = u' ');

 private:
  void Changed() { utf8Valid_ = false; }

  std::u16string text_;
  mutable std::string utf8_;
  mutable bool utf8Valid_ = false;
};

template <>
struct std::hash<QORUnicodeString> {
  std::size_t operator()(const QORUnicodeString& iText) const noexcept {
    return std::hash<std::u16string>()(iText.GetUTF16());
  }
};
