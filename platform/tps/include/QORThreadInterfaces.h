// The thread of a threaded dimension, and the part-design objects behind it.
//
// QORITPSCylinder: GetDiameter (slot 18).
// QORITPSThread: GetCylinder (slot 18), the threaded cylinder (reference for
//   the caller, null when none).
// QORIPrtThreadStandard: a thread of a standard; GetNominalDiameter (33),
//   GetStandardDiameter (35), GetThreadText (41).
// QORIPrtHole: a hole; GetPitchParameter (32).
// QORIThread: a thread feature; GetPitchParameter (40).
// QORIDrwConnector: a connector of the drafting model; GetConnectorKind (23).
// QORIDrwConnectorFeatureAccess: GetFeature (16), the feature it connects.
// QORIPrtTechResThread: a technological thread; GetNominal (16: the nominal
//   and two further values), GetPitch (20: the pitch and two flags),
//   GetThreadText (21).
// QORIAnnBaseConnectorModel: GetObjectDescriptor (18); QORIAnnObjectDescriptor:
//   GetObject (41), the object it describes.
// Objects and parameters come back with a reference for the caller, null
// when none.
#pragma once

#include "QORInterface.h"
#include "QORVar.h"
#include "QORUnicodeString.h"

// clang-format off
// QORITPSCylinder::GetPlacementFather: the object the cylinder is placed on
// (reference for the caller); null and E_FAIL when none.
#define QORITPSCylinder_OPERATIONS(OP)                        \
  OP(HRESULT, GetDiameter, (double* oDiameter), (oDiameter)) \
  OP(HRESULT, GetPlacementFather, (QORBaseUnknown** oFather), (oFather))
QOR_DECLARE_INTERFACE(QORITPSCylinder, QORBaseUnknown, "QORTPSInterfaces", QORITPSCylinder_OPERATIONS)

// QORITPSThread::GetFirstElement, GetSecondElement, GetThirdElement (slots
// 19 to 21): the three elements of a construction thread (reference for the
// caller; null when none).
#define QORITPSThread_OPERATIONS(OP) \
  OP(HRESULT, GetCylinder, (QORBaseUnknown** oCylinder), (oCylinder)) \
  OP(HRESULT, GetFirstElement, (QORBaseUnknown** oElement), (oElement)) \
  OP(HRESULT, GetSecondElement, (QORBaseUnknown** oElement), (oElement)) \
  OP(HRESULT, GetThirdElement, (QORBaseUnknown** oElement), (oElement))
QOR_DECLARE_INTERFACE(QORITPSThread, QORBaseUnknown, "QORTPSInterfaces", QORITPSThread_OPERATIONS)

#define QORIPrtThreadStandard_OPERATIONS(OP) \
  OP(HRESULT, GetNominalDiameter, (double* oNominal), (oNominal)) \
  OP(HRESULT, GetStandardDiameter, (double* oDiameter), (oDiameter)) \
  OP(HRESULT, GetThreadText, (QORUnicodeString* oText), (oText))
QOR_DECLARE_INTERFACE(QORIPrtThreadStandard, QORBaseUnknown, "QORPartInterfaces", QORIPrtThreadStandard_OPERATIONS)

#define QORIPrtHole_OPERATIONS(OP) OP(HRESULT, GetPitchParameter, (QORBaseUnknown** oParameter), (oParameter))
QOR_DECLARE_INTERFACE(QORIPrtHole, QORBaseUnknown, "QORPartInterfaces", QORIPrtHole_OPERATIONS)

#define QORIThread_OPERATIONS(OP) OP(HRESULT, GetPitchParameter, (QORBaseUnknown** oParameter), (oParameter))
QOR_DECLARE_INTERFACE(QORIThread, QORBaseUnknown, "QORPartInterfaces", QORIThread_OPERATIONS)

#define QORIDrwConnector_OPERATIONS(OP) OP(HRESULT, GetConnectorKind, (int* oKind), (oKind)) \
  OP(int, GetConnectorType, (), ())
QOR_DECLARE_INTERFACE(QORIDrwConnector, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwConnector_OPERATIONS)

#define QORIDrwConnectorFeatureAccess_OPERATIONS(OP) OP(HRESULT, GetFeature, (QORBaseUnknown** oFeature), (oFeature)) \
  OP(QORBaseUnknown_var, GetConnectorFeature, (), ())
QOR_DECLARE_INTERFACE(QORIDrwConnectorFeatureAccess, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwConnectorFeatureAccess_OPERATIONS)

#define QORIPrtTechResThread_OPERATIONS(OP) \
  OP(HRESULT, GetNominal, (double* oNominal, double* oSecond, double* oThird), (oNominal, oSecond, oThird)) \
  OP(HRESULT, GetPitch, (double* oPitch, unsigned char* oFirst, unsigned char* oSecond), (oPitch, oFirst, oSecond)) \
  OP(HRESULT, GetThreadText, (QORUnicodeString* oText), (oText))
QOR_DECLARE_INTERFACE(QORIPrtTechResThread, QORBaseUnknown, "QORPartInterfaces", QORIPrtTechResThread_OPERATIONS)

#define QORIAnnObjectDescriptor_OPERATIONS(OP) OP(HRESULT, GetObject, (QORBaseUnknown** oObject), (oObject))
QOR_DECLARE_INTERFACE(QORIAnnObjectDescriptor, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnObjectDescriptor_OPERATIONS)

#define QORIAnnBaseConnectorModel_OPERATIONS(OP) \
  OP(HRESULT, GetObjectDescriptor, (QORBaseUnknown** oDescriptor), (oDescriptor))
QOR_DECLARE_INTERFACE(QORIAnnBaseConnectorModel, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnBaseConnectorModel_OPERATIONS)
// clang-format on
