// Whether a code is one of a listed set of codes: the rule tables of the
// experts name their cases, classes and kinds by such lists.
#pragma once

#include <algorithm>
#include <initializer_list>

inline bool IsOneOf(int iValue, std::initializer_list<int> iValues) {
  return std::find(iValues.begin(), iValues.end(), iValue) != iValues.end();
}
