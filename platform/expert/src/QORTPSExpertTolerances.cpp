/*
 * Holds the record as one byte per flag, which Reset clears and copies take whole. Set and the two
 * combining methods reduce what they write to 0 or 1. The Keep filters only clear flags, choosing
 * them by number through the two static tables.
 */
#include "QORTPSExpertTolerances.h"

#include <cstring>

QORTPSExpertTolerances::QORTPSExpertTolerances() { Reset(); }

QORTPSExpertTolerances::QORTPSExpertTolerances(const QORTPSExpertTolerances& iOther) {
  std::memcpy(flags_, iOther.flags_, sizeof(flags_));
}

QORTPSExpertTolerances& QORTPSExpertTolerances::operator=(const QORTPSExpertTolerances& iOther) {
  if (this != &iOther) std::memcpy(flags_, iOther.flags_, sizeof(flags_));
  return *this;
}

QORTPSExpertTolerances::~QORTPSExpertTolerances() = default;

unsigned char QORTPSExpertTolerances::Get(int iFlag) const {
  return (iFlag >= 0 && iFlag < FlagCount) ? flags_[iFlag] : 0;
}

void QORTPSExpertTolerances::Set(int iFlag, unsigned char iValue) {
  if (iFlag >= 0 && iFlag < FlagCount) flags_[iFlag] = iValue ? 1 : 0;
}

bool QORTPSExpertTolerances::IsEmpty() const {
  for (unsigned char flag : flags_)
    if (flag) return false;
  return true;
}

void QORTPSExpertTolerances::Reset() { std::memset(flags_, 0, sizeof(flags_)); }

void QORTPSExpertTolerances::MergeWith(const QORTPSExpertTolerances& iOther) {
  for (int i = 0; i < FlagCount; ++i) flags_[i] = (flags_[i] || iOther.flags_[i]) ? 1 : 0;
}

void QORTPSExpertTolerances::IntersectsWith(const QORTPSExpertTolerances& iOther) {
  for (int i = 0; i < FlagCount; ++i) flags_[i] = (flags_[i] && iOther.flags_[i]) ? 1 : 0;
}

bool QORTPSExpertTolerances::IsSizeSpecification(int iFlag) {
  return (iFlag >= 72 && iFlag <= 98) || iFlag == 113 || iFlag == 122 || iFlag == 123 ||
         (iFlag >= 131 && iFlag <= 135) || (iFlag >= 146 && iFlag <= 151) || (iFlag >= 182 && iFlag <= 186) ||
         (iFlag >= 189 && iFlag <= 194);
}

int QORTPSExpertTolerances::DRFVariantOf(int iFlag) {
  if (iFlag < 30 || iFlag > 71) return 0;
  // Flag 30 gives 1, 38 gives 9 and 39 starts again at 1; 71 gives 6, so variants 7 to 9 have one
  // flag fewer than the others.
  return 1 + (iFlag - 30) % 9;
}

void QORTPSExpertTolerances::KeepSizeOnlySpecifications() {
  for (int i = 0; i < FlagCount; ++i)
    if (!IsSizeSpecification(i)) flags_[i] = 0;
}

// Complements the size filter: running both on one record, in either order, leaves it empty.
void QORTPSExpertTolerances::KeepGeometricalSpecificationsOnly() {
  for (int i = 0; i < FlagCount; ++i)
    if (IsSizeSpecification(i)) flags_[i] = 0;
}

void QORTPSExpertTolerances::KeepGTwithDRFXWithRespectToList(QORRawCollint& iVariants) {
  for (int i = 0; i < FlagCount; ++i) {
    const int variant = DRFVariantOf(i);
    // The test for 0 spares flags outside 30 to 71 whatever the list holds; an empty list clears
    // that whole range.
    if (variant != 0 && iVariants.Locate(variant) == 0) flags_[i] = 0;
  }
}

bool QORTPSExpertTolerances::operator==(const QORTPSExpertTolerances& iOther) const {
  // Comparing bytes equals comparing flags because no method stores a value other than 0 or 1.
  return std::memcmp(flags_, iOther.flags_, sizeof(flags_)) == 0;
}
