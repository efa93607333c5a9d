// Wide strings that cross host interfaces. A callee that hands a wide string
// to its caller allocates it with QORAllocWideString (malloc, length + 1
// characters, null-terminated); the caller owns it and frees it with
// QORFreeWideString, which is free: a string allocated here may also be
// given to free directly.
#pragma once

#include "QORUnicodeString.h"

// A new null-terminated copy of the text; null when memory runs out.
char16_t* QORAllocWideString(const QORUnicodeString& iText);
// A new copy of a null-terminated wide string (null gives an empty string).
char16_t* QORAllocWideString(const char16_t* iText);
// Frees a wide string of the callee; null is ignored.
void QORFreeWideString(char16_t* iText);
// Builds the string from a wide string handed over by a callee and frees that
// wide string; null gives the empty string.
QORUnicodeString QORTakeWideString(char16_t* iText);
// Number of characters before the terminating null; 0 for null.
int QORWideStringLength(const char16_t* iText);
