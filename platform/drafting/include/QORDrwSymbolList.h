// The drafting symbol table: the glyph of each symbol code, one 16-bit
// character that drafting texts and tolerance frames show for it.
//
//   SymbolList[code].glyph   the glyph of a code (from 0 to SymbolListSize - 1).
//
// Entry 0 (code 0) is the diameter sign, the one a tolerance value may
// carry in front of it.
#pragma once

struct QORDrwSymbolEntry {
  int code;
  char16_t glyph;
};

inline constexpr QORDrwSymbolEntry SymbolList[] = {
    {0, u'\u2300'},
};
inline constexpr int SymbolListSize = static_cast<int>(sizeof(SymbolList) / sizeof(SymbolList[0]));
