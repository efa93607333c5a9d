// The host's 8-bit string: a narrow text (UTF-8 here), used for names and
// identifiers. Lengths count bytes.
#pragma once

#include <string>
#include <utility>

class QORString {
 public:
  QORString() = default;
  // A null pointer gives the empty string.
  QORString(const char* iText) : text_(iText ? iText : "") {}
  QORString(std::string iText) : text_(std::move(iText)) {}

  const char* CastToCharPtr() const { return text_.c_str(); }
  const std::string& GetText() const { return text_; }
  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  QORString& Append(const QORString& iText) {
    text_ += iText.text_;
    return *this;
  }

  friend bool operator==(const QORString& iFirst, const QORString& iSecond) { return iFirst.text_ == iSecond.text_; }
  friend bool operator<(const QORString& iFirst, const QORString& iSecond) { return iFirst.text_ < iSecond.text_; }

 private:
  std::string text_;
};
