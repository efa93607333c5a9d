/*
 * Builds a QORModify under IID_QORIVisProperties whose value is the property type, so code that
 * knows only the base can read it; the other arguments are kept beside it.
 */
#include "QORModifyVisProperties.h"

#include "QORIVisProperties.h"

QOR_VISU_DEFINE_CLASS(QORModifyVisProperties, QORModify)

QORModifyVisProperties::QORModifyVisProperties(QORBaseUnknown* iObject, const QORPathElement& iPath,
                                               QORVisGeomType iGeomType, QORVisPropertyType iPropertyType,
                                               const QORVisPropertiesValues& iValues)
    : QORModify(iObject, IID_QORIVisProperties, iPropertyType),
      path_(iPath),
      geomType_(iGeomType),
      propertyType_(iPropertyType),
      values_(iValues) {}
