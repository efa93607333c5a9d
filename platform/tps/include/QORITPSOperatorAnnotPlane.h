// The annotation-plane operator: finds the plane a new or moved 3D annotation
// is to lie in, from the annotation's surface set, the place picked, an
// optional leader direction and the viewing directions.
//
//   SetPickPath(iPath)             the pick (S_FALSE for null).
//   Init(iAnnotation, iUseView)    the annotation; iUseView 1 measures offsets
//                                  from the plane of the view that holds it.
//   SetPosition(iPosition)         3 doubles.
//   SetDirection(iMode, iVector)   0 no direction (null vector), 1 or 2 a
//                                  leader direction (3 doubles).
//   SetViewDirections(iSight, iUp) 3 doubles each.
//   Compute()
//   AssociateDefaultSavedView(oSavedView)
//   GetPlane(oPlane)               a new QORMathPlane that the caller deletes.
//   GetOrCreateView(oView, oCreated)
//   GetPoints2D(oPosition, oDirection)   two new blocks of 2 doubles.
//   GetOffset(oOffset)
//   SetCandidateViews(iViews)      the views to try (QORITPSView items).
//   GetLeaderExtremity(oPoint, oDirection)  new blocks of 3 and 2 doubles.
//   SetForced(iForced)             read at the next Init.
//
// Blocks of doubles handed out are allocated with new[]; the caller frees
// them with delete[]. Interface pointers carry a reference for the caller.
#pragma once

#include "QORITPS.h"
#include "QORITPSView.h"
#include "QORIUnknownList.h"
#include "QORInterface.h"
#include "QORMathPlane.h"
#include "QORPathElement.h"
#include "QORVar.h"

// clang-format off
#define QORITPSOperatorAnnotPlane_OPERATIONS(OP)                                                            \
  OP(HRESULT, SetPickPath, (QORPathElement * iPath), (iPath))                                               \
  OP(HRESULT, Init, (QORITPS * iAnnotation, unsigned char iUseAnnotationView), (iAnnotation, iUseAnnotationView)) \
  OP(HRESULT, SetPosition, (const double* iPosition), (iPosition))                                          \
  OP(HRESULT, SetDirection, (int iMode, const double* iDirection), (iMode, iDirection))                    \
  OP(HRESULT, SetViewDirections, (const double* iSight, const double* iUp), (iSight, iUp))                 \
  OP(HRESULT, Compute, (), ())                                                                              \
  OP(HRESULT, AssociateDefaultSavedView, (QORBaseUnknown_var & oSavedView), (oSavedView))                   \
  OP(HRESULT, GetPlane, (QORMathPlane * *oPlane), (oPlane))                                                 \
  OP(HRESULT, GetOrCreateView, (QORITPSView * *oView, unsigned char* oCreated), (oView, oCreated))         \
  OP(HRESULT, GetPoints2D, (double** oPosition, double** oDirection), (oPosition, oDirection))             \
  OP(HRESULT, GetOffset, (double* oOffset), (oOffset))                                                      \
  OP(HRESULT, SetCandidateViews, (QORIUnknownList * iViews), (iViews))                                      \
  OP(HRESULT, GetLeaderExtremity, (double** oPoint, double** oDirection), (oPoint, oDirection))            \
  OP(HRESULT, SetForced, (unsigned char iForced), (iForced))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSOperatorAnnotPlane, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSOperatorAnnotPlane_OPERATIONS)
