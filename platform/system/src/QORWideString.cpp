#include "QORWideString.h"

#include <cstdlib>
#include <cstring>

namespace {
char16_t* Copy(const char16_t* iText, std::size_t iLength) {
  auto* copy = static_cast<char16_t*>(std::malloc((iLength + 1) * sizeof(char16_t)));
  if (!copy) return nullptr;
  if (iLength) std::memcpy(copy, iText, iLength * sizeof(char16_t));
  copy[iLength] = u'\0';
  return copy;
}
}  // namespace

char16_t* QORAllocWideString(const QORUnicodeString& iText) {
  return Copy(iText.CastToWCharPtr(), static_cast<std::size_t>(iText.GetLengthInChar()));
}

char16_t* QORAllocWideString(const char16_t* iText) {
  return Copy(iText, static_cast<std::size_t>(QORWideStringLength(iText)));
}

void QORFreeWideString(char16_t* iText) { std::free(iText); }

QORUnicodeString QORTakeWideString(char16_t* iText) {
  QORUnicodeString text(static_cast<const char16_t*>(iText));
  QORFreeWideString(iText);
  return text;
}

int QORWideStringLength(const char16_t* iText) {
  if (!iText) return 0;
  int length = 0;
  while (iText[length] != u'\0') ++length;
  return length;
}
