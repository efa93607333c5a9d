// The drawing generator's public request interface: the twelve public
// operations of the request adapter (QORDftGenRequestAdpt), in its order.
#pragma once

#include "QORDftGenTypes.h"
#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIDftPublicGenRequest_OPERATIONS(OP) \
  OP(HRESULT, GetKeyOfResponsibleApplication, (QORUnicodeString& oKey), (oKey)) \
  OP(HRESULT, GetPublicOpenDependencies, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORListValQORIPLMComponent_var& ioFirst, QORListValQORIPLMComponent_var& ioSecond), (iContext, iInfo, ioFirst, ioSecond)) \
  OP(HRESULT, GetPublicLoadDependencies, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenLoadDependency_var& oList), (iContext, iInfo, iFactory, oList)) \
  OP(HRESULT, GetPublicGenRequest, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenRequestWithMatrix_var& oList), (iContext, iInfo, iFactory, oList)) \
  OP(HRESULT, GetPublicResults, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenResult_var& oList), (iContext, iInfo, iFactory, oList)) \
  OP(HRESULT, GetPublicHybridResults, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenHybridResult_var& oList), (iContext, iInfo, iFactory, oList)) \
  OP(HRESULT, GetPublicLightResults, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenLightResult_var& oList), (iContext, iInfo, iFactory, oList)) \
  OP(HRESULT, GetPublicTemporaryGeometry, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenResult_var& oList), (iContext, iInfo, iFactory, oList)) \
  OP(HRESULT, GetPublicHybridTemporaryGeometry, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenHybridResult_var& oList), (iContext, iInfo, iFactory, oList)) \
  OP(HRESULT, ReleasePublicTemporaryGeometry, (), ()) \
  OP(HRESULT, ReleasePublicHybridTemporaryGeometry, (), ()) \
  OP(HRESULT, GetPublicSymbolicRepresentations, (QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenSymbolicRepresentationSpecification_var& oList), (iContext, iInfo, iFactory, oList))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftPublicGenRequest, QORBaseUnknown, "QORDraftingGenInterfaces",
                      QORIDftPublicGenRequest_OPERATIONS)
