#include "QORUnicodeString.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char iByte) { return (iByte & 0xC0) == 0x80; }

void AppendCodePoint(std::u16string& ioText, char32_t iCode) {
  if (iCode < 0x10000) {
    ioText.push_back(static_cast<char16_t>(iCode));
    return;
  }
  iCode -= 0x10000;
  ioText.push_back(static_cast<char16_t>(0xD800 + (iCode >> 10)));
  ioText.push_back(static_cast<char16_t>(0xDC00 + (iCode & 0x3FF)));
}

std::u16string DecodeUTF8(const char* iText, std::size_t iSize) {
  std::u16string text;
  text.reserve(iSize);
  std::size_t i = 0;
  while (i < iSize) {
    const auto lead = static_cast<unsigned char>(iText[i]);
    if (lead < 0x80) {
      text.push_back(lead);
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
      text.push_back(kReplacement);
      ++i;
      continue;
    }
    // A sequence cut short by a byte that does not continue it: one
    // replacement for the bytes read, and reading resumes at that byte.
    std::size_t read = 1;
    while (read < length && i + read < iSize && IsContinuation(static_cast<unsigned char>(iText[i + read]))) {
      code = (code << 6) | (static_cast<unsigned char>(iText[i + read]) & 0x3F);
      ++read;
    }
    i += read;
    if (read < length || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      text.push_back(kReplacement);
      continue;
    }
    AppendCodePoint(text, code);
  }
  return text;
}

void AppendUTF8(std::string& ioText, char32_t iCode) {
  if (iCode < 0x80) {
    ioText.push_back(static_cast<char>(iCode));
  } else if (iCode < 0x800) {
    ioText.push_back(static_cast<char>(0xC0 | (iCode >> 6)));
    ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
  } else if (iCode < 0x10000) {
    ioText.push_back(static_cast<char>(0xE0 | (iCode >> 12)));
    ioText.push_back(static_cast<char>(0x80 | ((iCode >> 6) & 0x3F)));
    ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
  } else {
    ioText.push_back(static_cast<char>(0xF0 | (iCode >> 18)));
    ioText.push_back(static_cast<char>(0x80 | ((iCode >> 12) & 0x3F)));
    ioText.push_back(static_cast<char>(0x80 | ((iCode >> 6) & 0x3F)));
    ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
  }
}

// A lone surrogate has no UTF-8 form: it becomes U+FFFD.
std::string EncodeUTF8(const std::u16string& iText) {
  std::string text;
  text.reserve(iText.size());
  for (std::size_t i = 0; i < iText.size(); ++i) {
    const char16_t unit = iText[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < iText.size() && iText[i + 1] >= 0xDC00 && iText[i + 1] <= 0xDFFF) {
      AppendUTF8(text, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (iText[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUTF8(text, kReplacement);
    } else {
      AppendUTF8(text, unit);
    }
  }
  return text;
}

char16_t AsciiLower(char16_t iUnit) { return iUnit >= u'A' && iUnit <= u'Z' ? iUnit - u'A' + u'a' : iUnit; }
char16_t AsciiUpper(char16_t iUnit) { return iUnit >= u'a' && iUnit <= u'z' ? iUnit - u'a' + u'A' : iUnit; }

bool SkipDigits(const char*& ioCursor) {
  int digits = 0;
  while (std::isdigit(static_cast<unsigned char>(*ioCursor))) {
    ++ioCursor;
    if (++digits > 3) return false;
  }
  return true;
}

// True when iFormat holds exactly one conversion among iConversions (with
// flags, width and precision, and 'l' when iAllowLong), no '*', no length
// modifier otherwise and no other directive than "%%".
bool IsNumberFormat(const char* iFormat, const char* iConversions, bool iAllowLong) {
  if (!iFormat) return false;
  int conversions = 0;
  for (const char* cursor = iFormat; *cursor; ++cursor) {
    if (*cursor != '%') continue;
    ++cursor;
    if (*cursor == '%') continue;
    while (*cursor && std::strchr("-+ #0", *cursor)) ++cursor;
    if (!SkipDigits(cursor)) return false;
    if (*cursor == '.') {
      ++cursor;
      if (!SkipDigits(cursor)) return false;
    }
    if (iAllowLong && *cursor == 'l') ++cursor;
    if (*cursor == '\0' || !std::strchr(iConversions, *cursor)) return false;
    ++conversions;
  }
  return conversions == 1;
}

template <class Value>
bool Format(const char* iFormat, Value iValue, std::string& oText) {
  const int size = std::snprintf(nullptr, 0, iFormat, iValue);
  if (size < 0) return false;
  oText.assign(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(oText.data(), oText.size(), iFormat, iValue);
  oText.resize(static_cast<std::size_t>(size));
  return true;
}

// The text as UTF-8 without the blanks (spaces and tabs) around it.
std::string NumberText(const std::u16string& iText) {
  std::string text = EncodeUTF8(iText);
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

QORUnicodeString::QORUnicodeString(const char* iUTF8) { BuildFromUTF8(iUTF8); }

QORUnicodeString::QORUnicodeString(const std::string& iUTF8) : text_(DecodeUTF8(iUTF8.data(), iUTF8.size())) {}

QORUnicodeString::QORUnicodeString(const char16_t* iText) { BuildFromWChar(iText); }

QORUnicodeString::QORUnicodeString(const char16_t* iText, int iLength) {
  if (iText && iLength > 0) text_.assign(iText, static_cast<std::size_t>(iLength));
}

QORUnicodeString::QORUnicodeString(std::u16string iText) : text_(std::move(iText)) {}

QORUnicodeString& QORUnicodeString::BuildFromWChar(const char16_t* iText) {
  if (iText)
    text_.assign(iText);
  else
    text_.clear();
  Changed();
  return *this;
}

QORUnicodeString& QORUnicodeString::BuildFromUTF8(const char* iText) {
  text_ = iText ? DecodeUTF8(iText, std::strlen(iText)) : std::u16string();
  Changed();
  return *this;
}

int QORUnicodeString::BuildFromNum(int iValue, const char* iFormat) {
  std::string text;
  if (!IsNumberFormat(iFormat, "di", false) || !Format(iFormat, iValue, text)) return 0;
  BuildFromUTF8(text.c_str());
  return 1;
}

int QORUnicodeString::BuildFromNum(double iValue, const char* iFormat) {
  std::string text;
  if (!IsNumberFormat(iFormat, "fFeEgG", true) || !Format(iFormat, iValue, text)) return 0;
  BuildFromUTF8(text.c_str());
  return 1;
}

int QORUnicodeString::ConvertToNum(int* oValue) const {
  if (!oValue) return 0;
  const std::string text = NumberText(text_);
  if (text.empty()) return 0;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0' || value < INT_MIN || value > INT_MAX) return 0;
  *oValue = static_cast<int>(value);
  return 1;
}

int QORUnicodeString::ConvertToNum(double* oValue) const {
  if (!oValue) return 0;
  const std::string text = NumberText(text_);
  if (text.empty()) return 0;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return 0;
  *oValue = value;
  return 1;
}

std::string QORUnicodeString::ToUTF8() const { return EncodeUTF8(text_); }

const char* QORUnicodeString::ConvertToChar() const {
  if (!utf8Valid_) {
    utf8_ = EncodeUTF8(text_);
    utf8Valid_ = true;
  }
  return utf8_.c_str();
}

char16_t QORUnicodeString::operator[](int iPosition) const {
  return iPosition >= 0 && iPosition < GetLengthInChar() ? text_[static_cast<std::size_t>(iPosition)] : u'\0';
}

QORUnicodeString& QORUnicodeString::Append(const QORUnicodeString& iText) {
  text_ += iText.text_;
  Changed();
  return *this;
}

int QORUnicodeString::Compare(const QORUnicodeString& iOther) const {
  if (text_ == iOther.text_) return 2;
  if (text_.size() != iOther.text_.size()) return 0;
  for (std::size_t i = 0; i < text_.size(); ++i)
    if (AsciiLower(text_[i]) != AsciiLower(iOther.text_[i])) return 0;
  return 1;
}

QORUnicodeString QORUnicodeString::SubString(int iStart, int iLength) const {
  if (iStart < 0 || iStart > GetLengthInChar() || iLength < 0) return QORUnicodeString();
  return QORUnicodeString(text_.substr(static_cast<std::size_t>(iStart), static_cast<std::size_t>(iLength)));
}

int QORUnicodeString::SearchSubString(const QORUnicodeString& iWhat, int iFrom, SearchDirection iDirection) const {
  std::size_t found = std::u16string::npos;
  if (iDirection == Backward) {
    const std::size_t from = iFrom < 0 ? std::u16string::npos : static_cast<std::size_t>(iFrom);
    found = text_.rfind(iWhat.text_, from);
  } else {
    if (iFrom < 0) iFrom = 0;
    found = text_.find(iWhat.text_, static_cast<std::size_t>(iFrom));
  }
  return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

int QORUnicodeString::ReplaceSubString(const QORUnicodeString& iWhat, const QORUnicodeString& iWith) {
  if (iWhat.text_.empty()) return 0;
  int replaced = 0;
  std::size_t position = text_.find(iWhat.text_);
  while (position != std::u16string::npos) {
    text_.replace(position, iWhat.text_.size(), iWith.text_);
    ++replaced;
    position = text_.find(iWhat.text_, position + iWith.text_.size());
  }
  if (replaced) Changed();
  return replaced;
}

QORUnicodeString& QORUnicodeString::ReplaceSubString(int iStart, int iLength, const QORUnicodeString& iWith) {
  if (iStart < 0 || iStart > GetLengthInChar() || iLength < 0) return *this;
  text_.replace(static_cast<std::size_t>(iStart), static_cast<std::size_t>(iLength), iWith.text_);
  Changed();
  return *this;
}

QORUnicodeString& QORUnicodeString::ToUpper() {
  for (char16_t& unit : text_) unit = AsciiUpper(unit);
  Changed();
  return *this;
}

QORUnicodeString& QORUnicodeString::ToLower() {
  for (char16_t& unit : text_) unit = AsciiLower(unit);
  Changed();
  return *this;
}

QORUnicodeString& QORUnicodeString::Strip(int iMode, char16_t iChar) {
  if (iMode == StripAll) {
    std::erase(text_, iChar);
  } else {
    if (iMode == StripTrailing || iMode == StripLeadingAndTrailing) {
      const std::size_t last = text_.find_last_not_of(iChar);
      text_.erase(last == std::u16string::npos ? 0 : last + 1);
    }
    if (iMode == StripLeading || iMode == StripLeadingAndTrailing) text_.erase(0, text_.find_first_not_of(iChar));
  }
  Changed();
  return *this;
}
