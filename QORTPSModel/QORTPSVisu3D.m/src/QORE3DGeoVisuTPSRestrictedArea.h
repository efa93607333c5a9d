// The 3D visu of restricted areas: the planar faces of the area's surface set
// filled with the area's drafting pattern (hatching, dotting, colouring, a
// motif or a plain shape), each fill placed in 3D on its face's plane, and
// the surface set's own display. No text, no leaders: the annotation base's
// build is not used.
//
// Areas of the newer model generation (a second versioning level of 19 or
// more, read once at creation) take the graphic attributes the user sets
// straight into the primitives of their representation.
#pragma once

#include <vector>

#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORExtensionMacros.h"
#include "QORMathPoint.h"
#include "QORMathTransformation.h"
#include "QORRawCollint.h"

class QORFace;
struct QORDrwPatternData;

class QORE3DGeoVisuTPSRestrictedArea : public QORE3DGeoVisuTPSAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTPSRestrictedArea)
 public:
  QORE3DGeoVisuTPSRestrictedArea() = default;
  ~QORE3DGeoVisuTPSRestrictedArea() override = default;

  QORRep* BuildRep() override;
  // The platform adapter's highlight, not the annotation base's.
  HRESULT BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) override;
  HRESULT SetMeshGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                  const QORVisPropertiesValues& iValues) override;
  HRESULT SetPointGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                   const QORVisPropertiesValues& iValues) override;
  HRESULT SetLineGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                  const QORVisPropertiesValues& iValues) override;
  HRESULT SetEdgeGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                  const QORVisPropertiesValues& iValues) override;
  // The ones without a rep stay the base's.
  using QORE3DGeoVisuTPSAdapt::SetLineGraphicAttribute;
  using QORE3DGeoVisuTPSAdapt::SetMeshGraphicAttribute;
  using QORExtIVisu::SetEdgeGraphicAttribute;
  using QORExtIVisu::SetPointGraphicAttribute;

  // Read once, at the first need (the extension meets its object after
  // its construction).
  bool IsNewerGeneration();

  // The closed boundary polygons of a face: one point count per loop and the
  // points of all loops in order. E_FAIL for a null face or when no point
  // was found.
  static HRESULT BuildFacePolygons(const QORFace* iFace, QORRawCollint& oCounts, std::vector<QORMathPoint>& oPoints);

  // Geometry kinds of the attribute rewriting of the newer generation.
  enum GeometryKind : int { PointKind = 0, LineKind = 1, MeshKind = 2, EdgeKind = 3 };
  static void ApplyToPrimitives(QORRep* iRep, GeometryKind iKind, QORVisPropertyType iPropertyType,
                                const QORVisPropertiesValues& iValues);

 private:
  // The planes met so far, whose in-plane axes later parallel planes take.
  struct KeptPlanes {
    std::vector<QORMathPlane> planes;
  };
  void AddFaceFills(const QORDrwPatternData& iPattern, QORBaseUnknown* iPatternObject,
                    const QORMathTransformation& iPlacement, QORFace* iFace, KeptPlanes& ioKept, QORRep* iBag);

  int newerGeneration_ = -1;  // -1 until read
};
