// The annotation-services component: stateless services for the commands
// that create and edit annotations (see QORITPSAnnotationServices). Created
// by name or as TPS component 27; other code builds it as a plain object for
// ComputePoint2DFromPoint3D. The operations whose work is not written yet
// answer E_NOTIMPL (0 for the two int checks).
#pragma once

#include "QORExtensionMacros.h"
#include "QORITPSAnnotationServices.h"

class QORTPSAnnotationServices : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSAnnotationServices)
 public:
  QORTPSAnnotationServices() = default;
  ~QORTPSAnnotationServices() override = default;

  HRESULT AddLeader(QORBaseUnknown* iElement, const double* iAnchor, int iCode);
  HRESULT Add3DLeader(QORBaseUnknown* iAnnotation, const double* iAnchor, int iCode);
  HRESULT AddLeaderInView(QORBaseUnknown* iElement, QORBaseUnknown* iLeader, int iCode, const double* iAnchor,
                          QORIDftLeader** oLeader);
  HRESULT TranslateLeaders(QORBaseUnknown* iElement, double iDx, double iDy);
  HRESULT ComputeLinearDimensionLine(QORBaseUnknown* iDimension, const double* iPoint, double* oX, double* oY);
  HRESULT CreateSizeDimension(QORBaseUnknown* iAnnotation, QORBaseUnknown* iTTRS, QORBaseUnknown* iObjects,
                              QORITPS** oDimension, QORBaseUnknown* iLeader);
  HRESULT UpdateDraftingLinkA(QORBaseUnknown* iAnnotation);
  HRESULT UpdateDraftingLinkB(QORBaseUnknown* iAnnotation);
  HRESULT UpdateParentDraftingLinkA(QORBaseUnknown* iLeader);
  HRESULT UpdateParentDraftingLinkB(QORBaseUnknown* iLeader);
  HRESULT AddLeadersOnPatternComponents(QORBaseUnknown* iAnnotation);
  HRESULT ComputeProjectedZonePoint(QORBaseUnknown* iAnnotation, QORBaseUnknown* iTTRS, double* oPoint,
                                    QORBaseUnknown** oTTRS, const QORMathPlane* iPlane);
  HRESULT GetAssociatedDimensionValue(QORBaseUnknown* iAnnotation, double* oValue);
  HRESULT ComputeExtensionLineLength(QORBaseUnknown* iAnnotation);
  HRESULT ComputeShiftArrows(QORBaseUnknown* iAnnotation, QORMathSetOfPoints** oPoints,
                             QORMathSetOfPoints** oDirections);
  HRESULT CreateArrowReps(QORBaseUnknown* iAnnotation, QOR3DCustomRep** oRep, int iForce);
  HRESULT CopyNoa(QORBaseUnknown* iSource, QORBaseUnknown** ioTarget);
  HRESULT UpdateDraftingProperties(QORBaseUnknown* iObject, unsigned char iFlag);
  HRESULT CreateDitto(QORBaseUnknown* iAnnotation, QORBaseUnknown* iSource, QORBaseUnknown** oDitto,
                      QORBaseUnknown* iDetail);
  HRESULT CopyDittoPlacement(QORBaseUnknown* iSource, QORBaseUnknown* iTarget);
  HRESULT ComputeOffsetFromViewPlane(QORBaseUnknown* iAnnotation, double* oOffset);
  HRESULT BuildGeometryPaths(QORBaseUnknown* iPath, QORBaseUnknown** ioObjects);
  HRESULT TestTTRSAgainstDirection(QORBaseUnknown* iAnnotation, QORBaseUnknown* iTTRS, QORMathVector iDirection,
                                   int iKind, unsigned char* oResult);
  HRESULT GetTTRSFromPath(QORBaseUnknown* iPath, QORBaseUnknown* iAnnotation, unsigned char iFlag,
                          QORBaseUnknown** oTTRS);
  HRESULT GetTTRSName(QORBaseUnknown* iContext, QORBaseUnknown_var& ioElement, QORUnicodeString* oName);
  HRESULT BuildPath(QORBaseUnknown* iContext, QORBaseUnknown* iElement, QORBaseUnknown** oPath);
  HRESULT ScaleExtensionLineLength(QORBaseUnknown* iAnnotation);
  // (P - O) . U and (P - O) . V with the plane's origin and directions as
  // stored; E_FAIL (nothing written) for a null argument.
  HRESULT ComputePoint2DFromPoint3D(const double* iPoint, const QORMathPlane* iPlane, double* oPoint2D);
  HRESULT ComputePoint3DFromPoint2D(const double* iPoint2D, const QORMathPlane* iPlane, double* oPoint);
  HRESULT CreateBodyFromTTRSorRGE(QORGeoFactory_var iFactory, QORBaseUnknown_var iElement, QORBody_var& oBody);
  HRESULT ComputeTTRSBodyOperation(const double* iPoint, const QORMathPlane* iPlane, QORBaseUnknown_var iTTRS,
                                   int iMode, double iDistance, int iViewCode, const double* iDirection,
                                   double* oPoint);
  int CheckDefaultSize(QORBaseUnknown* iObject);
  int CheckSameSize(QORBaseUnknown* iObject);
  HRESULT IsElementOnTTRS(QORBaseUnknown* iElement, QORBaseUnknown* iTTRS);
  HRESULT GetDimensionInfo(QORIDrwLeader_var& iLeader, unsigned char* oIsDimension);
};

// A handle on the object behind an interface pointer: null for a null
// pointer or when the object does not answer QORBaseUnknown.
QORBaseUnknown_var MakeBaseUnknownVar(QORBaseUnknown* iPointer);
