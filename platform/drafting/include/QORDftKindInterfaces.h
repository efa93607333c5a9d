// Drafting interfaces that the module answers on annotations of certain
// kinds; the 3D visus test only whether an annotation answers them, to choose
// how graphic attributes are spread over its representation and how a pick on
// a dimension is decoded. Their operations are declared where they are used;
// the dimension interfaces, which carry theirs, have headers of their own.
#pragma once

#include "QORIAnnDimension.h"
#include "QORIDftDatumTarget.h"
#include "QORIDrwDimDimension.h"
#include "QORInterface.h"

#define QORDftKindInterface_OPERATIONS(OP)
#define QOR_DFT_KIND_INTERFACE(Name, Framework) \
  QOR_DECLARE_INTERFACE(Name, QORBaseUnknown, Framework, QORDftKindInterface_OPERATIONS)

QOR_DFT_KIND_INTERFACE(QORIDftDatumFeature, "QORDraftingInterfaces")
QOR_DFT_KIND_INTERFACE(QORIDftCoordDimension, "QORDraftingInterfaces")
QOR_DFT_KIND_INTERFACE(QORIDftBalloon, "QORDraftingInterfaces")
QOR_DFT_KIND_INTERFACE(QORIDftWelding, "QORDraftingInterfaces")
QOR_DFT_KIND_INTERFACE(QORIDftRough, "QORDraftingInterfaces")
QOR_DFT_KIND_INTERFACE(QORIAnnIndicatorEdge, "QORAnnotationInterfaces")
// The drafting datum target and the element placed in a drafting view
// (presence only: the annotation services test them).
QOR_DFT_KIND_INTERFACE(QORIDrwDatumTarget, "QORDraftingInterfaces")
QOR_DFT_KIND_INTERFACE(QORIDrwEltInView, "QORDraftingInterfaces")
