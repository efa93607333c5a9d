/*
 * Provides default behaviour for reading, setting and resetting visual properties, backed by a
 * store of values keyed by property type and geometry type. Public calls log a request and then
 * hand over to a matching "One" method. Path-based calls first turn the path into a geometry type
 * through GetSubTypeFromPath and then join the attribute-based route, which is where the store is
 * read or changed. Several objects can work on one store.
 */
#include "QORExtIVisProperties.h"

#include <cstring>

int QORVisPropertiesStore::Count(const char* iOperation) const {
  int count = 0;
  for (const Request& request : requests)
    if (request.operation == iOperation) ++count;
  return count;
}

// Searches from the end for the newest match. The pointer refers into the request list, so use it
// before further requests are recorded.
const QORVisPropertiesStore::Request* QORVisPropertiesStore::Last(const char* iOperation) const {
  for (auto request = requests.rbegin(); request != requests.rend(); ++request)
    if (request->operation == iOperation) return &*request;
  return nullptr;
}

// Without a store from outside, the object uses its own member.
QORExtIVisProperties::QORExtIVisProperties() : store_(&ownStore_) {}
// The store is referenced, not copied: it must outlive this object, and changes are visible to
// everyone sharing it.
QORExtIVisProperties::QORExtIVisProperties(QORVisPropertiesStore& iStore) : store_(&iStore) {}
QORExtIVisProperties::~QORExtIVisProperties() = default;

void QORExtIVisProperties::RecordRequest(const char* iOperation, QORVisPropertyType iPropertyType, int iGeomType) {
  store_->requests.push_back(QORVisPropertiesStore::Request{iOperation, iPropertyType, iGeomType});
}

HRESULT QORExtIVisProperties::SetProperties(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                                            QORPathElement& iPath, int iFlag) {
  // Recorded before the work, so failed calls are listed too. -1 stands in for the geometry type,
  // which is not known yet; resolving the path then logs a GetSubTypeFromPath request of its own.
  RecordRequest("SetProperties", iPropertyType, -1);
  return SetOneProperty(iValues, iPropertyType, iPath, iFlag);
}

HRESULT QORExtIVisProperties::ResetProperties(QORVisPropertyType iPropertyType, QORPathElement& iPath, int iFlag) {
  RecordRequest("ResetProperties", iPropertyType, -1);
  return ResetOneProperty(iPropertyType, iPath, iFlag);
}

HRESULT QORExtIVisProperties::GetProperties(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                            QORPathElement& iPath) {
  RecordRequest("GetProperties", iPropertyType, -1);
  return GetOneProperty(oValues, iPropertyType, iPath);
}

HRESULT QORExtIVisProperties::SetPropertiesAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                                               int iGeomType, unsigned iSubType, int iFlag) {
  // Here the caller names the geometry type, so it is logged as given and no path is resolved.
  RecordRequest("SetPropertiesAtt", iPropertyType, iGeomType);
  return SetOnePropertyAtt(iValues, iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT QORExtIVisProperties::ResetPropertiesAtt(QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType,
                                                 int iFlag) {
  RecordRequest("ResetPropertiesAtt", iPropertyType, iGeomType);
  return ResetOnePropertyAtt(iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT QORExtIVisProperties::GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                               int iGeomType, unsigned iSubType, int iFlag) {
  RecordRequest("GetPropertiesAtt", iPropertyType, iGeomType);
  return GetOnePropertyAtt(oValues, iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT QORExtIVisProperties::GetStandardProperties(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                                    int iFlag) {
  RecordRequest("GetStandardProperties", iPropertyType, -1);
  return GetOneStandardProperty(oValues, iPropertyType, iFlag);
}

HRESULT QORExtIVisProperties::GetSubTypeFromPath(QORPathElement&, QORVisPropertyType iPropertyType, int& oGeomType,
                                                 unsigned& oSubType) {
  RecordRequest("GetSubTypeFromPath", iPropertyType, -1);
  // Set before the type is examined, so it is 0 even on failure, whereas oGeomType is written on
  // success alone.
  oSubType = 0;
  // The path is not consulted; the property type decides. Types 6 to 8, named Pick, Show and Layer
  // in GetPropertyName, belong to the object as a whole.
  if (iPropertyType >= 6 && iPropertyType <= 8) {
    oGeomType = QORVPGlobalType;
    return S_OK;
  }
  // These four are attributed to line geometry; remaining types have no default and fail.
  if (iPropertyType == QORVPColor || iPropertyType == QORVPLineType || iPropertyType == QORVPWidth ||
      iPropertyType == QORVPOpacity) {
    oGeomType = QORVPLine;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QORExtIVisProperties::IsGeomTypeDefined(int& iGeomType) {
  RecordRequest("IsGeomTypeDefined", -1, iGeomType);
  // Both ends of the range are included.
  return iGeomType >= QORVPGlobalType && iGeomType <= QORVPPoint ? S_OK : E_FAIL;
}

// No owner by default; a caller must expect null.
QORIVisPropertiesAbstract* QORExtIVisProperties::GetPropertyOwner(int, int, unsigned) { return nullptr; }

QORIModelEvents* QORExtIVisProperties::FindSender(QORPathElement&) { return nullptr; }

// Counts stored entries, one per property type, for the given geometry type.
unsigned QORExtIVisProperties::GetPropertyNumber(int iGeomType) {
  unsigned count = 0;
  for (const auto& [key, values] : store_->values)
    if (key.second == iGeomType) ++count;
  return count;
}

HRESULT QORExtIVisProperties::GetGraphicAttributSet(QORGraphicAttributeSet& oAttributes, int iGeomType, unsigned) {
  // Cleared first, so without a stored colour the caller gets a default set along with S_FALSE,
  // which SUCCEEDED accepts.
  oAttributes = QORGraphicAttributeSet();
  auto colour = store_->values.find({QORVPColor, iGeomType});
  if (colour == store_->values.end()) return S_FALSE;
  int red = 0, green = 0, blue = 0, alpha = 255;
  colour->second.GetColor(red, green, blue, alpha);
  // Colour and alpha are the only stored values carried over into the set.
  oAttributes.SetColorRGBA(red, green, blue, alpha);
  return S_OK;
}

HRESULT QORExtIVisProperties::IsEditableBy(int) { return S_OK; }

HRESULT QORExtIVisProperties::SetOneProperty(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                                             QORPathElement& iPath, int iFlag) {
  int geomType = 0;
  unsigned subType = 0;
  // Whatever the reason for failure, callers see E_FAIL and the store stays unchanged.
  if (FAILED(GetSubTypeFromPath(iPath, iPropertyType, geomType, subType))) return E_FAIL;
  return SetOnePropertyAtt(iValues, iPropertyType, geomType, subType, iFlag);
}

HRESULT QORExtIVisProperties::ResetOneProperty(QORVisPropertyType iPropertyType, QORPathElement& iPath, int iFlag) {
  int geomType = 0;
  unsigned subType = 0;
  if (FAILED(GetSubTypeFromPath(iPath, iPropertyType, geomType, subType))) return E_FAIL;
  return ResetOnePropertyAtt(iPropertyType, geomType, subType, iFlag);
}

HRESULT QORExtIVisProperties::GetOneProperty(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                             QORPathElement& iPath) {
  int geomType = 0;
  unsigned subType = 0;
  if (FAILED(GetSubTypeFromPath(iPath, iPropertyType, geomType, subType))) return E_FAIL;
  // The path-based read has no flag of its own and passes 0.
  return GetOnePropertyAtt(oValues, iPropertyType, geomType, subType, 0);
}

HRESULT QORExtIVisProperties::GetOneStandardProperty(QORVisPropertiesValues& oValues, QORVisPropertyType, int) {
  // Standard values are those of a default object, the same for each property type.
  oValues = QORVisPropertiesValues();
  return S_OK;
}

HRESULT QORExtIVisProperties::SetOnePropertyAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                                                int iGeomType, unsigned, int) {
  if (iPropertyType < 0) return E_INVALIDARG;
  if (iPropertyType == QORVPColorToWidth) {
    // The combined type is spread over the single types from colour to width, so each can later be
    // read or reset by itself. No entry is made under the combined type.
    for (QORVisPropertyType type = QORVPColor; type <= QORVPWidth; ++type) store_->values[{type, iGeomType}] = iValues;
    return S_OK;
  }
  // An existing entry for the same pair of types is replaced.
  store_->values[{iPropertyType, iGeomType}] = iValues;
  return S_OK;
}

HRESULT QORExtIVisProperties::ResetOnePropertyAtt(QORVisPropertyType iPropertyType, int iGeomType, unsigned, int) {
  // erase returns the number of entries removed: 1 gives S_OK, and 0 gives S_FALSE because there
  // was nothing to reset.
  return store_->values.erase({iPropertyType, iGeomType}) ? S_OK : S_FALSE;
}

HRESULT QORExtIVisProperties::GetOnePropertyAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                                int iGeomType, unsigned, int) {
  auto found = store_->values.find({iPropertyType, iGeomType});
  // On a miss oValues is left as the caller had it. The sub type is not part of the key and has no
  // influence.
  if (found == store_->values.end()) return E_FAIL;
  found->second.CopyTo(oValues);
  return S_OK;
}

const char* QORExtIVisProperties::GetPropertyName(QORVisPropertyType iPropertyType) {
  static const char* const names[] = {"Color", "Opacity", "Symbol", "LineType",  "Width",    "Inheritance", "Pick",
                                      "Show",  "Layer",   "LowInt", "Rendering", "Material", "ColorToWidth"};
  // There are 13 names, so 12 is the last valid index; other values give an empty string rather
  // than null.
  return iPropertyType >= 0 && iPropertyType <= 12 ? names[iPropertyType] : "";
}

int QORExtIVisProperties::IsPropertyOwnerActivated() { return 1; }

HRESULT QORExtIVisProperties::IsPropertyDefined(int iGeomType, QORVisPropertyType iPropertyType) {
  // The parameters arrive as geometry then property, but the key is property then geometry.
  return store_->values.count({iPropertyType, iGeomType}) ? S_OK : E_FAIL;
}

HRESULT QORExtIVisProperties::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid != IID_QORIVisProperties) return E_NOINTERFACE;
  // The caller receives a reference of its own and has to release it.
  AddRef();
  *oObject = static_cast<QORIVisProperties*>(this);
  return S_OK;
}
