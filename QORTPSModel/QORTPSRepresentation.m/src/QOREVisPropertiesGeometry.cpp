/*
 * Decides which geometry type carries a visual property of construction geometry, and serves reads
 * and writes of the values through the shared slide helpers. GetSubTypeFromPath reads the kind
 * from the object, looks up the standard of its set if the kind depends on it, and leaves the
 * choice to GeomTypeOf. That method is static and works from its arguments alone, so the mapping
 * can be used without an object.
 */
#include "QOREVisPropertiesGeometry.h"

#include "QORIZEKGeometry.h"
#include "QORIZEKSet.h"
#include "QORTPSReturnBodies.h"
#include "QORWideString.h"
#include "VisPropertiesSlides.h"

QOR_DEFINE_CLASS(QOREVisPropertiesGeometry, QORDataExtension, QORIVisProperties::MetaObject(), QORTracked, "TPSCGPoint",
                 "TPSCGLine", "TPSCGPlane", "TPSCGCircle", "TPSCGCylinder", "TPSCGCurve", "TPSCGThread",
                 "TPSCGExtendedCylinder", "TPSCGCenterMark", "TPSCGCenterMarkSet")
QOR_DEFINE_BOA(QORIVisProperties, QOREVisPropertiesGeometry)

namespace {
// The kind of geometry read when none can be.
constexpr int UnknownKind = 100;
// The kind shown as a line under ASME and as a surface otherwise.
constexpr int StandardDependentKind = 31;

// The point, line and surface ranges do not overlap, and 31 is in none of them, so the order of
// the tests in GeomTypeOf does not matter. Kinds in no range, such as 5, 12 or 45, have no colour,
// width or opacity.
bool IsPoint(int iKind) { return iKind >= 1 && iKind <= 4; }
bool IsLine(int iKind) {
  return (iKind >= 7 && iKind <= 11) || iKind == 18 || iKind == 19 || iKind == 21 || (iKind >= 25 && iKind <= 27) ||
         (iKind >= 33 && iKind <= 44) || (iKind >= 50 && iKind <= 52);
}
bool IsSurface(int iKind) { return (iKind >= 13 && iKind <= 17) || iKind == 23 || iKind == 24; }

// Whether the set that holds the geometry follows ASME ("ASME" or "ANSI").
bool IsUnderAsme(QORIZEKGeometry* iGeometry) {
  // Each failure on the way (no set, no set interface, no name) counts as not ASME, so kind 31 is
  // then treated as a surface.
  QORBaseUnknown_var set;
  if (FAILED(iGeometry->GetSet(set.Out())) || !set) return false;
  QORIZEKSet_var zekSet = QORQuery<QORIZEKSet>(set);
  if (!zekSet) return false;
  char16_t* raw = nullptr;
  if (FAILED(zekSet->GetStandardName(&raw))) {
    QORFreeWideString(raw);
    return false;
  }
  const QORUnicodeString name = QORTakeWideString(raw);
  return name == QORUnicodeString("ASME") || name == QORUnicodeString("ANSI");
}

// An object without the geometry interface answers 100, which lies in none of the ranges above.
int KindOf(QORBaseUnknown* iObject) {
  int kind = UnknownKind;
  if (QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(iObject)) geometry->GetGeometryType(&kind);
  return kind;
}
}  // namespace

QOREVisPropertiesGeometry::QOREVisPropertiesGeometry() = default;
QOREVisPropertiesGeometry::~QOREVisPropertiesGeometry() = default;

HRESULT QOREVisPropertiesGeometry::GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                                    int iGeomType, unsigned iSubType, int iFlag) {
  return ReadSlidesThenAdapter(this, oValues, iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT QOREVisPropertiesGeometry::SetPropertiesAtt(const QORVisPropertiesValues& iValues,
                                                    QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType,
                                                    int iFlag) {
  return WriteSlidesThenAdapter(this, iValues, iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT QOREVisPropertiesGeometry::ResetPropertiesAtt(QORVisPropertyType iPropertyType, int iGeomType,
                                                      unsigned iSubType, int iFlag) {
  return ReturnOk(iPropertyType, iGeomType, iSubType, iFlag);
}

// Each return assigns the type and then yields S_OK through the comma operator; on E_FAIL
// oGeomType is left untouched. For kind 31, colour goes to the line type under ASME and to the
// mesh otherwise, while width goes to the line or the edge.
HRESULT QOREVisPropertiesGeometry::GeomTypeOf(int iKind, bool iAsme, QORVisPropertyType iPropertyType, int& oGeomType) {
  const bool standardDependent = iKind == StandardDependentKind;
  switch (iPropertyType) {
    case QORVPColor:
      if (IsPoint(iKind)) return oGeomType = QORVPPoint, S_OK;
      if (IsLine(iKind)) return oGeomType = QORVPLine, S_OK;
      if (standardDependent) return oGeomType = iAsme ? QORVPLine : QORVPMesh, S_OK;
      if (IsSurface(iKind)) return oGeomType = QORVPMesh, S_OK;
      return E_FAIL;
    case QORVPOpacity:
      // Lines have no opacity, so kind 31 under ASME fails here although it has a colour.
      if (IsSurface(iKind) || (standardDependent && !iAsme)) return oGeomType = QORVPMesh, S_OK;
      return E_FAIL;
    case QORVPSymbol:
      if (IsPoint(iKind)) return oGeomType = QORVPPoint, S_OK;
      return E_FAIL;
    case QORVPLineType:
    case QORVPWidth:
      if (IsLine(iKind)) return oGeomType = QORVPLine, S_OK;
      if (standardDependent) return oGeomType = iAsme ? QORVPLine : QORVPEdge, S_OK;
      if (IsSurface(iKind)) return oGeomType = QORVPEdge, S_OK;
      return E_FAIL;
    // These properties belong to the whole object, so the kind is not looked at.
    case 6:
    case QORVPShow:
    case 8:
      return oGeomType = QORVPGlobalType, S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT QOREVisPropertiesGeometry::GetSubTypeFromPath(QORPathElement&, QORVisPropertyType iPropertyType, int& oGeomType,
                                                      unsigned& oSubType) {
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(GetImpl());
  if (!geometry) return E_FAIL;
  int kind = UnknownKind;
  // A failed read must stop here: with the kind left at 100, the show property would still be
  // answered with the global type.
  if (FAILED(geometry->GetGeometryType(&kind))) return E_FAIL;
  // The set is queried for kind 31 alone; for other kinds the standard has no effect on the
  // mapping.
  const bool asme = kind == StandardDependentKind && IsUnderAsme(geometry.get());
  oSubType = 0;
  return GeomTypeOf(kind, asme, iPropertyType, oGeomType);
}

HRESULT QOREVisPropertiesGeometry::IsGeomTypeDefined(int& iGeomType) {
  const int kind = KindOf(GetImpl());
  // Kinds 45 to 47 accept the global and line types alone. An object whose geometry cannot be
  // queried has kind 100 and so takes the wider range, 0 to 4.
  if (kind >= 45 && kind <= 47) return iGeomType == QORVPGlobalType || iGeomType == QORVPLine ? S_OK : E_FAIL;
  return iGeomType >= 0 && iGeomType <= 4 ? S_OK : E_FAIL;
}
