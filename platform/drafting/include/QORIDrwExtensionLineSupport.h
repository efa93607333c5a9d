// The segment of a model object that supports an extension line: the one the
// object's last orientation chose, in support-plane coordinates (2D) or in
// model space (3D). E_FAIL when no such segment is set.
#pragma once

#include "QORInterface.h"
#include "QORMathPoint.h"
#include "QORMathPoint2D.h"

// clang-format off
#define QORIDrwExtensionLineSupport_OPERATIONS(OP)                                                     \
  OP(HRESULT, GetSupportSegment2D, (QORMathPoint2D* oStart, QORMathPoint2D* oEnd), (oStart, oEnd))      \
  OP(HRESULT, GetSupportSegment3D, (QORMathPoint* oStart, QORMathPoint* oEnd), (oStart, oEnd))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwExtensionLineSupport, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwExtensionLineSupport_OPERATIONS)
