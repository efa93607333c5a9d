// The host's visual-property interface of model objects: colour, show state
// and the other graphic properties, read and written by property type,
// geometry type and sub-type (codes in QORVisPropertiesValues.h).
//
// SetProperties/ResetProperties/GetProperties work on the element a path
// designates; the ...Att forms on a geometry type and sub-type directly.
// IsGeomTypeDefined answers S_OK when the object shows geometry of that type
// and E_FAIL when not. GetPropertyOwner and FindSender answer pointers
// without a reference (null when the object has none).
#pragma once

#include "QORGraphicAttributeSet.h"
#include "QORInterface.h"
#include "QORPathElement.h"
#include "QORVisPropertiesValues.h"

class QORIModelEvents;

// The owner of a property, as the host's property editors see it.
#define QORIVisPropertiesAbstract_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIVisPropertiesAbstract, QORBaseUnknown, "QORVisualizationInterfaces",
                      QORIVisPropertiesAbstract_OPERATIONS)

// clang-format off
#define QORIVisProperties_OPERATIONS(OP)                                                                        \
  OP(HRESULT, SetProperties, (const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,          \
                              QORPathElement& iPath, int iFlag), (iValues, iPropertyType, iPath, iFlag))        \
  OP(HRESULT, ResetProperties, (QORVisPropertyType iPropertyType, QORPathElement& iPath, int iFlag),            \
     (iPropertyType, iPath, iFlag))                                                                             \
  OP(HRESULT, GetProperties, (QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,                \
                              QORPathElement& iPath), (oValues, iPropertyType, iPath))                          \
  OP(HRESULT, SetPropertiesAtt, (const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,       \
                                 int iGeomType, unsigned iSubType, int iFlag),                                  \
     (iValues, iPropertyType, iGeomType, iSubType, iFlag))                                                      \
  OP(HRESULT, ResetPropertiesAtt, (QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType,          \
                                   int iFlag), (iPropertyType, iGeomType, iSubType, iFlag))                     \
  OP(HRESULT, GetPropertiesAtt, (QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,             \
                                 int iGeomType, unsigned iSubType, int iFlag),                                  \
     (oValues, iPropertyType, iGeomType, iSubType, iFlag))                                                      \
  OP(HRESULT, GetStandardProperties, (QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,        \
                                      int iFlag), (oValues, iPropertyType, iFlag))                              \
  OP(HRESULT, GetSubTypeFromPath, (QORPathElement& iPath, QORVisPropertyType iPropertyType, int& oGeomType,     \
                                   unsigned& oSubType), (iPath, iPropertyType, oGeomType, oSubType))            \
  OP(HRESULT, IsGeomTypeDefined, (int& iGeomType), (iGeomType))                                                 \
  OP(QORIVisPropertiesAbstract*, GetPropertyOwner, (int iAction, int iGeomType, unsigned iSubType),            \
     (iAction, iGeomType, iSubType))                                                                            \
  OP(QORIModelEvents*, FindSender, (QORPathElement& iPath), (iPath))                                            \
  OP(unsigned, GetPropertyNumber, (int iGeomType), (iGeomType))                                                 \
  OP(HRESULT, GetGraphicAttributSet, (QORGraphicAttributeSet& oAttributes, int iGeomType, unsigned iSubType),  \
     (oAttributes, iGeomType, iSubType))                                                                        \
  OP(HRESULT, IsEditableBy, (int iEditorType), (iEditorType))
// clang-format on
QOR_DECLARE_INTERFACE(QORIVisProperties, QORBaseUnknown, "QORVisualizationInterfaces", QORIVisProperties_OPERATIONS)
