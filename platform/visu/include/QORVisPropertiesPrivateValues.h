// The host's copyable set of property values, built from another set, with an
// inheritance flag per property type.
#pragma once

#include "QORVisPropertiesValues.h"

class QORVisPropertiesPrivateValues : public QORVisPropertiesValues {
 public:
  QORVisPropertiesPrivateValues() = default;
  // A copy of the values; a private set gives its flags too, a plain one none.
  explicit QORVisPropertiesPrivateValues(const QORVisPropertiesValues& iValues);
  QORVisPropertiesPrivateValues(const QORVisPropertiesPrivateValues&) = default;
  QORVisPropertiesPrivateValues& operator=(const QORVisPropertiesPrivateValues&) = default;
  QORVisPropertiesPrivateValues& operator=(const QORVisPropertiesValues& iValues);
  ~QORVisPropertiesPrivateValues() override;

  // The inheritance flag of one property type (0, 3 and 4 carry one of their own).
  using QORVisPropertiesValues::GetInheritance;
  using QORVisPropertiesValues::SetInheritance;
  void SetInheritance(QORVisPropertyType iPropertyType, int iFlag);
  int GetInheritance(QORVisPropertyType iPropertyType) const;

  // Writes these values into oValues, flags included when oValues is a
  // private set too.
  void CopyTo(QORVisPropertiesValues& oValues) const;

 private:
  static constexpr int kPropertyTypes = 13;
  int inheritanceFlags_[kPropertyTypes] = {};
};
