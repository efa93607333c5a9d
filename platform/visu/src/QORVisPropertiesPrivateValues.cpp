/*
 * Extends a set of visual property values with one inheritance flag per property type, and carries
 * those flags through a copy when both sides are of this class.
 */
#include "QORVisPropertiesPrivateValues.h"

QORVisPropertiesPrivateValues::QORVisPropertiesPrivateValues(const QORVisPropertiesValues& iValues) { *this = iValues; }

QORVisPropertiesPrivateValues& QORVisPropertiesPrivateValues::operator=(const QORVisPropertiesValues& iValues) {
  // The dynamic type decides, so a source seen through the base reference still hands over its
  // flags.
  if (const auto* other = dynamic_cast<const QORVisPropertiesPrivateValues*>(&iValues)) return *this = *other;
  QORVisPropertiesValues::operator=(iValues);
  // A plain source has no flags, so the old ones must not outlive the copy.
  for (int& flag : inheritanceFlags_) flag = 0;
  return *this;
}

QORVisPropertiesPrivateValues::~QORVisPropertiesPrivateValues() = default;

void QORVisPropertiesPrivateValues::SetInheritance(QORVisPropertyType iPropertyType, int iFlag) {
  if (iPropertyType < 0 || iPropertyType >= kPropertyTypes) return;
  inheritanceFlags_[iPropertyType] = iFlag;
}

int QORVisPropertiesPrivateValues::GetInheritance(QORVisPropertyType iPropertyType) const {
  if (iPropertyType < 0 || iPropertyType >= kPropertyTypes) return 0;
  return inheritanceFlags_[iPropertyType];
}

void QORVisPropertiesPrivateValues::CopyTo(QORVisPropertiesValues& oValues) const {
  if (auto* other = dynamic_cast<QORVisPropertiesPrivateValues*>(&oValues))
    *other = *this;
  else
    oValues = *this;
}
