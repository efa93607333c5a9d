// The notification that a visual property of an object changed: the object
// (a reference is held, through QORModify), the path of the element whose
// property changed, the geometry type and property type concerned (codes in
// QORVisPropertiesValues.h) and the new values. Its class identifier is
// QORIVisProperties's and its value the property type.
#pragma once

#include "QORModify.h"
#include "QORPathElement.h"
#include "QORVisPropertiesValues.h"

class QORModifyVisProperties : public QORModify {
  QOR_VISU_DECLARE_CLASS(QORModifyVisProperties)
 public:
  QORModifyVisProperties(QORBaseUnknown* iObject, const QORPathElement& iPath, QORVisGeomType iGeomType,
                         QORVisPropertyType iPropertyType, const QORVisPropertiesValues& iValues);

  const QORPathElement& GetPathElement() const { return path_; }
  QORVisGeomType GetGeomType() const { return geomType_; }
  QORVisPropertyType GetVisPropertyType() const { return propertyType_; }
  const QORVisPropertiesValues& GetVisPropertiesValues() const { return values_; }

 protected:
  ~QORModifyVisProperties() override = default;

 private:
  QORPathElement path_;
  QORVisGeomType geomType_;
  QORVisPropertyType propertyType_;
  QORVisPropertiesValues values_;
};
