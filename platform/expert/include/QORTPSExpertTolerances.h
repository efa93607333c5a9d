// The admissible-tolerance record: one flag per kind of specification, 256
// flags numbered 0 to 255. An engine writes 1 where a kind is admissible on a
// surface set; a record built from existing annotations writes 1 where a kind
// is present.
//
// Which flags are which kind (size, geometrical, with a reference frame of
// each reference-frame variant) is the record's own table:
//   - size specifications: the dimension kinds 72 to 98, 113, 122, 123,
//     131 to 135, 146 to 151, 182 to 186 and 189 to 194;
//   - geometrical specifications: every other flag;
//   - geometric tolerances with a reference frame: 30 to 71, flag f belonging
//     to the variant 1 + (f - 30) % 9.
#pragma once

#include "QORRawCollint.h"

class QORTPSExpertTolerances {
 public:
  static constexpr int FlagCount = 256;

  QORTPSExpertTolerances();
  QORTPSExpertTolerances(const QORTPSExpertTolerances& iOther);
  QORTPSExpertTolerances& operator=(const QORTPSExpertTolerances& iOther);
  virtual ~QORTPSExpertTolerances();

  // Flag n (0 or 1); 0 for a number outside 0..255.
  unsigned char Get(int iFlag) const;
  // Writes flag n (any non-zero value writes 1); a number outside 0..255 is ignored.
  void Set(int iFlag, unsigned char iValue = 1);
  bool IsEmpty() const;

  void Reset();
  // Flag-wise OR and AND with another record.
  void MergeWith(const QORTPSExpertTolerances& iOther);
  void IntersectsWith(const QORTPSExpertTolerances& iOther);
  void KeepSizeOnlySpecifications();
  void KeepGeometricalSpecificationsOnly();
  // Keeps the tolerances with a reference frame whose variant (1 to 9) is in
  // the list and clears those of the other variants; other flags stay.
  void KeepGTwithDRFXWithRespectToList(QORRawCollint& iVariants);

  // The class's own tables.
  static bool IsSizeSpecification(int iFlag);
  // 1 to 9 for a tolerance with a reference frame, 0 otherwise.
  static int DRFVariantOf(int iFlag);

  bool operator==(const QORTPSExpertTolerances& iOther) const;

 private:
  unsigned char flags_[FlagCount];
};
