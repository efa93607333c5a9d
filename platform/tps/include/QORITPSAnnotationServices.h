// The annotation services: leaders and drafting links, size dimensions,
// leaders on pattern features, extension lines, shift arrows, notes and
// dittos, surface-set identification and naming, bodies and nearest points,
// view offsets and projected zones, default-size checks, and conversions
// between a plane's 2D frame and model space. Stateless; interface pointers
// returned carry a reference for the caller, blocks belong to the caller.
//
// Arguments typed QORBaseUnknown are the host objects the operation reads
// (annotations, drafting elements, leaders, path elements, sets of objects);
// points and directions are blocks of doubles (2 or 3).
#pragma once

#include "QORBody.h"
#include "QORIDrwLeader.h"
#include "QORITPS.h"
#include "QORInterface.h"
#include "QORMathPlane.h"
#include "QORMathSetOfPoints.h"
#include "QORMathVector.h"
#include "QORUnicodeString.h"

// Declares one interface from a single list macro, in which each OP entry gives a return type, a
// method name, the typed parameters and the same parameter names again as a call list. The inner
// parentheses keep the commas of a parameter list inside one macro argument, so a changed
// signature needs both lists changed together. Each line of the list but the last ends in a
// backslash, and a // comment inside it would swallow the entries below. CreateArrowReps has the
// same signature in QORITPSAnnotationServicesBase. CheckDefaultSize and CheckSameSize return a
// plain int, unlike the other entries, which return HRESULT.
class QOR3DCustomRep;
// A forward declaration is enough here because AddLeaderInView only passes a QORIDftLeader**, and
// a pointer needs no complete type. Code that calls a method on the returned leader, releases it
// or passes it on as a QORBaseUnknown* must include the full definition, since the compiler knows
// neither members nor bases of an incomplete class. QOR3DCustomRep follows the same rule through
// the oRep output of CreateArrowReps. QORIDrwLeader is a different type, used through its _var
// handle in GetDimensionInfo, and its header is included above.
class QORIDftLeader;

// clang-format off
#define QORITPSAnnotationServices_OPERATIONS(OP)                                                                     \
  OP(HRESULT, AddLeader, (QORBaseUnknown* iElement, const double* iAnchor, int iCode), (iElement, iAnchor, iCode))   \
  OP(HRESULT, Add3DLeader, (QORBaseUnknown* iAnnotation, const double* iAnchor, int iCode),                          \
     (iAnnotation, iAnchor, iCode))                                                                                  \
  OP(HRESULT, AddLeaderInView, (QORBaseUnknown* iElement, QORBaseUnknown* iLeader, int iCode, const double* iAnchor, \
     QORIDftLeader** oLeader), (iElement, iLeader, iCode, iAnchor, oLeader))                                         \
  OP(HRESULT, TranslateLeaders, (QORBaseUnknown* iElement, double iDx, double iDy), (iElement, iDx, iDy))            \
  OP(HRESULT, ComputeLinearDimensionLine, (QORBaseUnknown* iDimension, const double* iPoint, double* oX,             \
     double* oY), (iDimension, iPoint, oX, oY))                                                                      \
  OP(HRESULT, CreateSizeDimension, (QORBaseUnknown* iAnnotation, QORBaseUnknown* iTTRS, QORBaseUnknown* iObjects,    \
     QORITPS** oDimension, QORBaseUnknown* iLeader), (iAnnotation, iTTRS, iObjects, oDimension, iLeader))            \
  OP(HRESULT, UpdateDraftingLinkA, (QORBaseUnknown* iAnnotation), (iAnnotation))                                     \
  OP(HRESULT, UpdateDraftingLinkB, (QORBaseUnknown* iAnnotation), (iAnnotation))                                     \
  OP(HRESULT, UpdateParentDraftingLinkA, (QORBaseUnknown* iLeader), (iLeader))                                       \
  OP(HRESULT, UpdateParentDraftingLinkB, (QORBaseUnknown* iLeader), (iLeader))                                       \
  OP(HRESULT, AddLeadersOnPatternComponents, (QORBaseUnknown* iAnnotation), (iAnnotation))                           \
  OP(HRESULT, ComputeProjectedZonePoint, (QORBaseUnknown* iAnnotation, QORBaseUnknown* iTTRS, double* oPoint,        \
     QORBaseUnknown** oTTRS, const QORMathPlane* iPlane), (iAnnotation, iTTRS, oPoint, oTTRS, iPlane))               \
  OP(HRESULT, GetAssociatedDimensionValue, (QORBaseUnknown* iAnnotation, double* oValue), (iAnnotation, oValue))     \
  OP(HRESULT, ComputeExtensionLineLength, (QORBaseUnknown* iAnnotation), (iAnnotation))                              \
  OP(HRESULT, ComputeShiftArrows, (QORBaseUnknown* iAnnotation, QORMathSetOfPoints** oPoints,                        \
     QORMathSetOfPoints** oDirections), (iAnnotation, oPoints, oDirections))                                         \
  OP(HRESULT, CreateArrowReps, (QORBaseUnknown* iAnnotation, QOR3DCustomRep** oRep, int iForce),                     \
     (iAnnotation, oRep, iForce))                                                                                    \
  OP(HRESULT, CopyNoa, (QORBaseUnknown* iSource, QORBaseUnknown** ioTarget), (iSource, ioTarget))                    \
  OP(HRESULT, UpdateDraftingProperties, (QORBaseUnknown* iObject, unsigned char iFlag), (iObject, iFlag))            \
  OP(HRESULT, CreateDitto, (QORBaseUnknown* iAnnotation, QORBaseUnknown* iSource, QORBaseUnknown** oDitto,           \
     QORBaseUnknown* iDetail), (iAnnotation, iSource, oDitto, iDetail))                                              \
  OP(HRESULT, CopyDittoPlacement, (QORBaseUnknown* iSource, QORBaseUnknown* iTarget), (iSource, iTarget))            \
  OP(HRESULT, ComputeOffsetFromViewPlane, (QORBaseUnknown* iAnnotation, double* oOffset), (iAnnotation, oOffset))    \
  OP(HRESULT, BuildGeometryPaths, (QORBaseUnknown* iPath, QORBaseUnknown** ioObjects), (iPath, ioObjects))           \
  OP(HRESULT, TestTTRSAgainstDirection, (QORBaseUnknown* iAnnotation, QORBaseUnknown* iTTRS,                         \
     QORMathVector iDirection, int iKind, unsigned char* oResult), (iAnnotation, iTTRS, iDirection, iKind, oResult)) \
  OP(HRESULT, GetTTRSFromPath, (QORBaseUnknown* iPath, QORBaseUnknown* iAnnotation, unsigned char iFlag,             \
     QORBaseUnknown** oTTRS), (iPath, iAnnotation, iFlag, oTTRS))                                                    \
  OP(HRESULT, GetTTRSName, (QORBaseUnknown* iContext, QORBaseUnknown_var& ioElement, QORUnicodeString* oName),       \
     (iContext, ioElement, oName))                                                                                   \
  OP(HRESULT, BuildPath, (QORBaseUnknown* iContext, QORBaseUnknown* iElement, QORBaseUnknown** oPath),               \
     (iContext, iElement, oPath))                                                                                    \
  OP(HRESULT, ScaleExtensionLineLength, (QORBaseUnknown* iAnnotation), (iAnnotation))                                \
  OP(HRESULT, ComputePoint2DFromPoint3D, (const double* iPoint, const QORMathPlane* iPlane, double* oPoint2D),       \
     (iPoint, iPlane, oPoint2D))                                                                                     \
  OP(HRESULT, ComputePoint3DFromPoint2D, (const double* iPoint2D, const QORMathPlane* iPlane, double* oPoint),       \
     (iPoint2D, iPlane, oPoint))                                                                                     \
  OP(HRESULT, CreateBodyFromTTRSorRGE, (QORGeoFactory_var iFactory, QORBaseUnknown_var iElement,                    \
     QORBody_var& oBody), (iFactory, iElement, oBody))                                                               \
  OP(HRESULT, ComputeTTRSBodyOperation, (const double* iPoint, const QORMathPlane* iPlane, QORBaseUnknown_var iTTRS, \
     int iMode, double iDistance, int iViewCode, const double* iDirection, double* oPoint),                          \
     (iPoint, iPlane, iTTRS, iMode, iDistance, iViewCode, iDirection, oPoint))                                       \
  OP(int, CheckDefaultSize, (QORBaseUnknown* iObject), (iObject))                                                    \
  OP(int, CheckSameSize, (QORBaseUnknown* iObject), (iObject))                                                       \
  OP(HRESULT, IsElementOnTTRS, (QORBaseUnknown* iElement, QORBaseUnknown* iTTRS), (iElement, iTTRS))                 \
  OP(HRESULT, GetDimensionInfo, (QORIDrwLeader_var& iLeader, unsigned char* oIsDimension), (iLeader, oIsDimension))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSAnnotationServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAnnotationServices_OPERATIONS)
