// The drawing generator's request interface: what an object of the model
// answers to take part in a generated drawing view.
//
//   GetGenRequests(context, oRequests, oCount)   the sub-requests of the object:
//       a new array (array new) of oCount records that the caller frees with
//       array delete.
//   GetResults / GetLightResults                 results of the object (arrays
//       as above).
//   GetTemporaryGeometry(context, oResults, oCount)   the faces and bodies the
//       object contributes to the view, a new array of oCount results.
//   ReleaseTmpGeomety()                          the generator is done with the
//       last temporary geometry (spelled so by the generator).
//   UpdateGeneratedView(context, creator, key, oElements)   the last word on an
//       updated drawing view; creator and key are the update's creation service
//       and the value handed to it, oElements receives a new list of created
//       elements (or stays null).
//   GetOpenDependencies(context, first, second)  appends the components whose
//       documents the generation needs open.
#pragma once

#include "QORDftGenTypes.h"
#include "QORIUnknownList.h"
#include "QORInterface.h"

// clang-format off
#define QORIDftGenRequest_OPERATIONS(OP) \
  OP(HRESULT, GetGenRequests, (const QORDftGenContext* iContext, QORDftGenRequestWithMatrix** oRequests, int* oCount), (iContext, oRequests, oCount)) \
  OP(HRESULT, GetResults, (const QORDftGenContext* iContext, QORDftGenResult** oResults, int* oCount), (iContext, oResults, oCount)) \
  OP(HRESULT, GetLightResults, (const QORDftGenContext* iContext, QORDftGenLightResult** oResults, int* oCount), (iContext, oResults, oCount)) \
  OP(HRESULT, GetTemporaryGeometry, (const QORDftGenContext* iContext, QORDftGenResult** oResults, int* oCount), (iContext, oResults, oCount)) \
  OP(HRESULT, ReleaseTmpGeomety, (), ()) \
  OP(HRESULT, UpdateGeneratedView, (const QORDftGenContext* iContext, QORBaseUnknown* iCreator, QORBaseUnknown* iKey, QORIUnknownList** oElements), (iContext, iCreator, iKey, oElements)) \
  OP(HRESULT, GetOpenDependencies, (const QORDftGenContext* iContext, QORListPtrQORIPLMComponent& ioFirst, QORListPtrQORIPLMComponent& ioSecond), (iContext, ioFirst, ioSecond))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftGenRequest, QORBaseUnknown, "QORDraftingGenInterfaces", QORIDftGenRequest_OPERATIONS)
