// The visual properties of construction geometry (points, lines, planes,
// circles, cylinders, curves, threads, center marks). The geometry keeps its
// values in the adapter; which geometry types a request goes to follows the
// geometry's kind (and, for kind 31, the standard of its set). The slide
// services answer reads first and record writes.
#pragma once

#include "QORExtIVisProperties.h"
#include "QORExtensionMacros.h"

class QOREVisPropertiesGeometry : public QORExtIVisProperties {
  QOR_DECLARE_CLASS(QOREVisPropertiesGeometry)
 public:
  QOREVisPropertiesGeometry();
  ~QOREVisPropertiesGeometry() override;

  HRESULT SetPropertiesAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT ResetPropertiesAtt(QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType, int iFlag) override;
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT GetSubTypeFromPath(QORPathElement& iPath, QORVisPropertyType iPropertyType, int& oGeomType,
                             unsigned& oSubType) override;
  HRESULT IsGeomTypeDefined(int& iGeomType) override;

  // The geometry type a property of a geometry of kind iKind goes to (iAsme:
  // the standard of its set is ASME); E_FAIL when the kind has none for it.
  static HRESULT GeomTypeOf(int iKind, bool iAsme, QORVisPropertyType iPropertyType, int& oGeomType);
};
