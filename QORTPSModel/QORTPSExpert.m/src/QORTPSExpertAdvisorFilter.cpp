// The expert advisor's restriction of a record to what a feature type admits.
#include <initializer_list>
#include <vector>

#include "QORTPSExpertAdvisor.h"

namespace {

// Flags that every table keeps.
const std::initializer_list<int> kK0 = {22,  24,  27,  29,  59,  60,  61,  64,  65,  66,  67,  76,  94,
                                        98,  114, 125, 127, 158, 160, 167, 169, 179, 187, 207, 208, 210,
                                        211, 221, 222, 224, 225, 226, 237, 238, 240, 241, 254, 255};

// A range of flags written first..last (a single flag: last 0).
struct Span {
  // A single flag is matched by the equality test in InSpans, so {0} admits flag 0 alone; a last
  // of 0 switches the range test off.
  int first;
  int last = 0;
};

// Table adds the flags of kK0 to the row's own. KeepOnly does not, so such a row lists any of them
// it needs, as the row of types 58 to 60 does with 125 and 127.
enum class RowKind { Table, KeepOnly };

// Has to stay an aggregate: brace initialization at namespace scope keeps the arrays behind the
// initializer lists alive as long as the table, which lists passed through a constructor would not
// get.
struct FilterRow {
  std::initializer_list<Span> types;
  RowKind kind;
  std::initializer_list<Span> flags;
};

// No type stands in two rows. The search stops at the first match, so a type added to a second row
// would follow the earlier one alone.
const FilterRow kFilterRows[] = {
    {{{1}, {20, 34}}, RowKind::Table, {{0},  {6},  {10}, {12}, {16}, {18}, {20}, {23}, {25},  {28},  {33}, {36}, {37},
                                       {41}, {45}, {52}, {54}, {57}, {62}, {68}, {70}, {72},  {73},  {75}, {84}, {85},
                                       {89}, {91}, {92}, {93}, {95}, {96}, {97}, {99}, {101}, {106}, {113}}},
    {{{2}}, RowKind::Table, {{1},  {7},  {11}, {13}, {17}, {19}, {21}, {26},  {34},  {36},  {38}, {42},
                             {46}, {53}, {55}, {58}, {63}, {69}, {71}, {72},  {73},  {75},  {84}, {85},
                             {89}, {91}, {92}, {93}, {95}, {96}, {97}, {100}, {102}, {107}, {113}}},
    {{{3}, {35, 36}},
     RowKind::Table,
     {{2}, {8}, {14}, {35}, {36}, {39}, {40}, {43}, {47}, {48}, {56}, {78}, {80}, {86}, {103}, {108}, {113}}},
    {{{4}}, RowKind::Table, {{3}, {30}, {36}, {49}, {74}, {77}, {90}, {105}, {110}}},
    {{{5}}, RowKind::Table, {{5}, {9}, {15}, {31}, {36}, {50}, {83}, {173}}},
    {{{6}}, RowKind::Table, {{36}, {88}, {134}}},
    {{{7}, {37}},
     RowKind::Table,
     {{4}, {32}, {36}, {40}, {44}, {48}, {51}, {80}, {81}, {82}, {104}, {109}, {137}, {140}}},
    {{{8, 11}, {38, 41}},
     RowKind::Table,
     {{4}, {23}, {28}, {32}, {36}, {40}, {44}, {48}, {51}, {80}, {81}, {82}, {104}, {109}, {137}, {140}}},
    {{{12}, {42}}, RowKind::Table, {{32}, {36}, {40}, {44}, {48}, {51}, {78}, {79}, {87}, {104}, {109}, {140}}},
    {{{14}, {44}}, RowKind::KeepOnly, {{111}}},
    {{{15}, {81}}, RowKind::KeepOnly, {{112}, {188}}},
    {{{16}, {43}}, RowKind::KeepOnly, {{115, 118}}},
    {{{17, 19}}, RowKind::KeepOnly, {{119, 123}}},
    {{{45}}, RowKind::Table, {{7},   {11},  {13},       {17},  {19},       {21},  {26},  {34},  {36},  {38},  {42},
                              {46},  {53},  {55},       {58},  {63},       {69},  {71},  {72},  {73},  {75},  {84},
                              {85},  {89},  {91},       {92},  {93},       {95},  {96},  {97},  {113}, {124}, {126},
                              {128}, {129}, {152, 157}, {159}, {161, 166}, {168}, {170}, {171}, {172}}},
    {{{46, 52}, {54}}, RowKind::Table, {{3},   {30},  {36},  {49},  {74},  {77},  {88},  {90},
                                        {105}, {110}, {124}, {126}, {129}, {130}, {131}, {132},
                                        {135}, {138}, {148}, {149}, {150}, {151}, {245}, {246}}},
    {{{53}, {56}}, RowKind::Table, {{36}, {88}, {134}, {139}, {175}, {177}, {180}, {181}}},
    {{{55}}, RowKind::Table, {{5}, {9}, {15}, {31}, {36}, {50}, {83}, {133}, {136}, {139}, {173}, {174}, {176}, {178}}},
    {{{57}}, RowKind::Table, {{146}}},
    {{{58, 60}}, RowKind::KeepOnly, {{125}, {127}, {141, 147}}},
    {{{61}}, RowKind::KeepOnly, {{141, 145}}},
    {{{62}}, RowKind::KeepOnly, {{245}, {246}}},
    {{{63}}, RowKind::Table, {{7},   {11},  {13},       {17},  {19},  {21},  {26},  {34},  {36},  {38},
                              {42},  {46},  {53},       {55},  {58},  {63},  {69},  {71},  {72},  {73},
                              {75},  {84},  {85},       {89},  {91},  {92},  {93},  {95},  {96},  {97},
                              {113}, {129}, {195, 206}, {209}, {212}, {213}, {214}, {236}, {239}, {242}}},
    {{{64, 72}}, RowKind::Table, {{3},        {30},  {36},  {49},       {74},  {77},  {88},  {90},       {105},
                                  {110},      {129}, {182}, {183},      {185}, {186}, {188}, {191, 194}, {198},
                                  {215, 220}, {223}, {227}, {230, 236}, {239}, {242}, {247}, {248}}},
    {{{73}},
     RowKind::Table,
     {{5}, {9}, {15}, {31}, {36}, {50}, {83}, {178}, {184}, {228}, {229}, {236}, {239}, {242}, {249, 253}}},
    {{{74}}, RowKind::Table, {{36}, {88}, {180}, {185}, {236}, {239}, {242}, {243}, {244}, {249, 252}}},
    {{{75}}, RowKind::Table, {{189}, {249, 252}}},
};

// Both ends of a range count: {20, 34} admits 20 and 34 but not 35. An empty list admits nothing.
bool InSpans(int iValue, std::initializer_list<Span> iSpans) {
  for (const Span& span : iSpans)
    if (iValue == span.first || (span.last && iValue >= span.first && iValue <= span.last)) return true;
  return false;
}

}  // namespace

// A flag survives only if it was set on entry and the type admits it; the filter never adds one.
// For type 25 with several components and flags 23, 24 and 30 set, 24 stays through kK0, 30 goes
// because neither list has it, and 23 goes although the row lists it.
HRESULT QORTPSExpertAdvisor::FilterByFeatureType(const QORTTRSFeatureType* iType,
                                                 QORTPSExpertTolerances* ioTolerances) {
  if (!ioTolerances) return E_FAIL;
  // No feature type restricts nothing.
  if (!iType) return S_OK;
  const int type = *iType;
  // A type outside 1 to 81 leaves the record as it is and still counts as success.
  if (type < 1 || type > 81) return S_OK;
  for (const FilterRow& row : kFilterRows) {
    if (!InSpans(type, row.types)) continue;
    // Flags 23 and 28 of the first table go for a surface set of several components.
    const bool dropPatternFlags = (type == 1 || (type >= 20 && type <= 34)) && ComponentCount() > 1;
    // Built apart from ioTolerances because the loop still reads the flags set on entry. It must
    // start with no flag set, as the loop only adds.
    QORTPSExpertTolerances kept;
    for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) {
      bool keep = InSpans(flag, row.flags);
      if (row.kind == RowKind::Table) {
        for (int k : kK0) keep = keep || k == flag;
        // Type 37 shares the row of type 7; these four flags are admitted for 37 alone.
        if (type == 37 && (flag == 2 || flag == 8 || flag == 103 || flag == 108)) keep = true;
        // Has to follow the admitting steps, since it takes back flags the row has just let in.
        if (dropPatternFlags && (flag == 23 || flag == 28)) keep = false;
      }
      if (keep && ioTolerances->Get(flag)) kept.Set(flag);
    }
    *ioTolerances = kept;
    return S_OK;
  }
  // Types in range without a row end here, 13 and 76 to 80, with their record unchanged.
  return S_OK;
}
