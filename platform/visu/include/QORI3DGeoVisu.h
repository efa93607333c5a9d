// The 3D visu interface of a model object: builds and keeps the object's 3D
// representation, answers highlight and pick requests.
//
// BuildRep makes a new representation for the caller (held by the caller as
// its creator, see QORRep); GiveRep answers the representation the visu
// keeps, or null; GetRep answers it and builds it first when there is none.
// ModifyRep answers a notification (1 when handled).
#pragma once

#include "QORInterface.h"
#include "QORNotification.h"
#include "QORPathElement.h"
#include "QORPickPath.h"
#include "QORRep.h"
#include "QORRepPath.h"

inline constexpr const char* QORVisualizationInterfaces = "QORVisualizationInterfaces";

#define QORGeoVisu_OPERATIONS(OP)                                                                                 \
  OP(QORRep*, BuildRep, (), ())                                                                                   \
  OP(QORRep*, GiveRep, (), ())                                                                                    \
  OP(QORRep*, GiveContextualRep, (), ())                                                                          \
  OP(int, ModifyRep, (QORNotification * iNotification), (iNotification))                                          \
  OP(HRESULT, UnreferenceRep, (), ())                                                                             \
  OP(HRESULT, BuildRepPath, (const QORPathElement& iPath, QORRepPath& oRepPath), (iPath, oRepPath))               \
  OP(HRESULT, BuildHighlightLook, (const QORPathElement& iPathElement, QORRepPath& ioRepPath),                    \
     (iPathElement, ioRepPath))                                                                                   \
  OP(HRESULT, DecodeGraphic, (QORPickPath & iPickPath, QORPathElement & oPathElement), (iPickPath, oPathElement)) \
  OP(QORRep*, GetRep, (), ())                                                                                     \
  OP(HRESULT, IsHighlightValid, (int* oValid), (oValid))                                                          \
  OP(HRESULT, SetVisuRep, (QORRep * iRep), (iRep))                                                                \
  OP(HRESULT, SetRepNotUpToDate, (), ())                                                                          \
  OP(HRESULT, IsRepUpToDate, (int* oUpToDate), (oUpToDate))

QOR_DECLARE_INTERFACE(QORI3DGeoVisu, QORBaseUnknown, QORVisualizationInterfaces, QORGeoVisu_OPERATIONS)
