/*
 * Builds a visual-property change that carries just a show attribute for one object; the path
 * consists of that object, and show_ keeps the attribute.
 */
#include "QORTPSShowAttributWithoutModify.h"

namespace {

QORVisPropertiesValues ShowValues(QORShowAttribut iShow) {
  QORVisPropertiesValues values;
  values.SetShowAttr(iShow);
  return values;
}

}  // namespace

QOR_VISU_DEFINE_CLASS(QORTPSShowAttributWithoutModify, QORModifyVisProperties)

QORTPSShowAttributWithoutModify::QORTPSShowAttributWithoutModify(QORBaseUnknown* iObject, QORShowAttribut iShow)
    : QORModifyVisProperties(iObject, QORPathElement(iObject), QORVPGlobalType, QORVPShow, ShowValues(iShow)),
      show_(iShow) {}
