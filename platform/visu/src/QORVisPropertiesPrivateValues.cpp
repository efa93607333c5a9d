#include "QORVisPropertiesPrivateValues.h"

void QORVisPropertiesPrivateValues::SetInheritance(QORVisPropertyType iPropertyType, int iFlag) {
  if (iPropertyType < 0 || iPropertyType > 12) return;
  inheritanceFlags_[iPropertyType] = iFlag;
}

int QORVisPropertiesPrivateValues::GetInheritance(QORVisPropertyType iPropertyType) const {
  if (iPropertyType < 0 || iPropertyType > 12) return 0;
  return inheritanceFlags_[iPropertyType];
}
