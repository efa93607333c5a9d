// The visual properties of restricted areas. The slide services answer reads
// first and record writes; an area of a surface model written at versioning
// level 19 or later also carries each write on a geometry type other than 0
// to the faces of its surface set that take it, and defines geometry types 0
// to 4 (0 and 3 before).
#pragma once

#include "QORExtIVisProperties.h"
#include "QORExtensionMacros.h"

class QOREVisPropertiesTPSRestrictedArea : public QORExtIVisProperties {
  QOR_DECLARE_CLASS(QOREVisPropertiesTPSRestrictedArea)
 public:
  QOREVisPropertiesTPSRestrictedArea();
  ~QOREVisPropertiesTPSRestrictedArea() override;

  HRESULT SetPropertiesAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT IsGeomTypeDefined(int& iGeomType) override;
  HRESULT IsPropertyDefined(int iGeomType, QORVisPropertyType iPropertyType) override;

  bool IsNewerVersion() const { return newerVersion_ != 0; }

 private:
  // The level of the surface model from which writes reach the faces.
  static constexpr int FacesLevel = 19;
  // Reads the area's version levels (once, as the extension is made).
  void ReadVersion();
  HRESULT CarryToFaces(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType, int iGeomType);

  unsigned char newerVersion_ = 0;
  bool versionRead_ = false;
};
