// The section operator of the annotation model ("QORZEKOperatorSect" by
// name): the curves where the plane or planes of a section view cut the
// shown geometry of a product.
//
//   SetSectionView(view or null)    the view that defines the section.
//   Compute(pickPath, ioBag)        adds the section curves to the bag that
//                                   ioBag holds (a new bag when it holds null).
//   SetTransformation(t)            moves the section planes before cutting.
//   SetRootObject(object)           the object cut in a batch run with an
//                                   empty pick path.
#pragma once
#include "QOR3DBagRep.h"
#include "QORITPSView.h"
#include "QORInterface.h"
#include "QORMathTransformation.h"
#include "QORPathElement.h"
// clang-format off
#define QORIZEKOperatorSect_OPERATIONS(OP) \
  OP(HRESULT, SetSectionView, (QORITPSView* iView), (iView)) \
  OP(HRESULT, Compute, (const QORPathElement& iPickPath, QOR3DBagRep** ioBag), (iPickPath, ioBag)) \
  OP(HRESULT, SetTransformation, (const QORMathTransformation& iTransformation), (iTransformation)) \
  OP(HRESULT, SetRootObject, (QORBaseUnknown* iObject), (iObject))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKOperatorSect, QORBaseUnknown, "QORTPSInterfaces", QORIZEKOperatorSect_OPERATIONS)
