// The basic-dimension expert, created by name "QORTPSBasicDimensionExpert" and
// answering QORIZEKBasicDimensionExpert: given two surface sets, each with the
// list of its elementary sets, which basic dimensions locate the second
// relative to the first and which construction geometries they need. The
// pair is put in class order (spherical, planar, cylindrical, revolute,
// prismatic, complex), its association case computed, and the rule of the
// pair of classes run.
//
// Each rule of a pair of classes runs the frame that every rule shares (the
// inputs checked, the elements read), compares the association case with the
// cases it handles, computes the cases of the elements (and of the edge lines
// and axis foot points it builds) and appends its records
// (QORTPSBasicDimensionExpertRules.cpp). A construction that cannot be made
// (parallel planes, an axis parallel to the plane) counts as a geometry that
// cannot be read.
#pragma once

#include <initializer_list>
#include <vector>

#include "QORExtensionMacros.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"
#include "QORIZEKBasicDimensionExpert.h"
#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORRawCollPV.h"
#include "QORVar.h"

class QORTPSBasicDimensionExpert : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSBasicDimensionExpert)
 public:
  QORTPSBasicDimensionExpert();
  ~QORTPSBasicDimensionExpert() override;
  QORTPSBasicDimensionExpert(const QORTPSBasicDimensionExpert&) = delete;
  QORTPSBasicDimensionExpert& operator=(const QORTPSBasicDimensionExpert&) = delete;

  HRESULT SetFirstTTRS(QORBaseUnknown* iTTRS, QORBaseUnknown* iElements);
  HRESULT SetSecondTTRS(QORBaseUnknown* iTTRS, QORBaseUnknown* iElements);
  HRESULT SetGeometryProvider(QORBaseUnknown* iList);
  HRESULT ComputeBasicDimensions();
  HRESULT GetBasicDimensions(QORRawCollPV*& ioList);
  HRESULT GetConstructedGeometries(QORRawCollPV*& ioList);

  // The association case of two surface sets (the conversion of the code of
  // their geometries). E_FAIL, out unchanged, for a null set or a set without
  // geometry.
  HRESULT ComputePairAssociationCase(QORITTRS* iA, QORITTRS* iB, int* oCase);

  // ---- the rules of the class pairs ---------------------------------------
  HRESULT BuildSphereSphere();
  HRESULT BuildSpherePlane();
  HRESULT BuildSphereCylinder();
  HRESULT BuildPlaneCylinder();
  HRESULT BuildPlanePlane();
  HRESULT BuildSphereRevolute();
  HRESULT BuildSpherePrismatic();
  HRESULT BuildSphereComplex();
  HRESULT BuildCylinderCylinder();
  HRESULT BuildCylinderComplex();
  HRESULT BuildCylinderPrismatic();
  HRESULT BuildCylinderRevolute();
  HRESULT BuildPlaneComplex();
  HRESULT BuildPlanePrismatic();
  HRESULT BuildPlaneRevolute();
  HRESULT BuildRevoluteRevolute();
  HRESULT BuildRevolutePrismatic();
  HRESULT BuildRevoluteComplex();
  HRESULT BuildPrismaticPrismatic();
  HRESULT BuildPrismaticComplex();

  // ---- the constructions the rules share ----------------------------------
  // The elements of both sets that a rule reads, by the element list of each
  // class (sphere, plane, cylinder: 0; revolute and prismatic: 0, 1; complex:
  // 0, 1, 2).
  struct RuleElements {
    std::vector<QORITTRS_var> first;
    std::vector<QORITTRS_var> second;
  };
  // The frame's check of a rule's inputs and its reading of the elements:
  // E_FAIL for a missing element list, result list, provider (when the rule
  // needs one) or element.
  HRESULT ReadRuleElements(bool iNeedsProvider, RuleElements& oElements);
  // The case of two elements, 0 when it cannot be computed.
  static int ElementCase(QORITTRS* iA, QORITTRS* iB);
  static int ElementCase(QORITTRS* iA, const class QORMathRGE& iB);
  static int ElementCase(const class QORMathRGE& iA, QORITTRS* iB);
  static int CaseOf(const class QORMathRGE& iA, const class QORMathRGE& iB);
  static HRESULT PlaneOf(QORITTRS* iElement, QORMathPlane& oPlane);
  static HRESULT AxisOf(QORITTRS* iElement, QORMathLine& oAxis);
  // The line where two planes meet; E_FAIL when they do not meet in one line.
  static HRESULT EdgeLine(const QORMathPlane& iFirst, const QORMathPlane& iSecond, QORMathLine& oLine);
  // The point where an axis meets a plane; E_FAIL when it does not meet it in one point.
  static HRESULT AxisFootPoint(const QORMathLine& iAxis, const QORMathPlane& iPlane, QORMathPoint& oPoint);

  // ---- state, for diagnostics ---------------------------------------------
  QORITTRS* FirstTTRS() const { return first_; }
  QORITTRS* SecondTTRS() const { return second_; }
  int AssociationCase() const { return associationCase_; }

 private:
  void ClearRecords();
  // The records of the rules: a basic dimension is appended only when both
  // its surface sets are there (a provider element may be missing); a
  // construction geometry may have no first surface set.
  void AddBasicDimension(QORITTRS* iFirst, QORITTRS* iSecond, int iType);
  void AddConstruction(QORITTRS* iFirst, QORITTRS* iSecond, int iType);
  // The rule of a pair of simple sets: its element 0 against the other's, an
  // angle for the first cases, a distance for the second, nothing for the
  // third, E_FAIL for any other case.
  HRESULT DirectPairRule(std::initializer_list<int> iAngle, std::initializer_list<int> iDistance,
                         std::initializer_list<int> iNone);
  // The provider's element i, or null when it holds none there.
  QORITTRS_var Provided(int iIndex) const;

  QORITTRS* first_ = nullptr;
  QORITTRS* second_ = nullptr;
  QORITTRSList* firstElements_ = nullptr;
  QORITTRSList* secondElements_ = nullptr;
  QORITTRSList* provider_ = nullptr;
  QORRawCollPV* basicDimensions_ = nullptr;
  QORRawCollPV* constructions_ = nullptr;
  int associationCase_ = 1;
};
