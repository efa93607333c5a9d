// The host's copyable set of property values, built from another set.
#pragma once

#include "QORVisPropertiesValues.h"

class QORVisPropertiesPrivateValues : public QORVisPropertiesValues {
 public:
  QORVisPropertiesPrivateValues() = default;
  explicit QORVisPropertiesPrivateValues(const QORVisPropertiesValues& iValues) : QORVisPropertiesValues(iValues) {}
  // The inheritance flag of one property type (0, 3 and 4 carry one of their own).
  using QORVisPropertiesValues::GetInheritance;
  using QORVisPropertiesValues::SetInheritance;
  void SetInheritance(QORVisPropertyType iPropertyType, int iFlag);
  int GetInheritance(QORVisPropertyType iPropertyType) const;

 private:
  int inheritanceFlags_[13] = {};
};
