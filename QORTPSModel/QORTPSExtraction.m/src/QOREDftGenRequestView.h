// The generation request of annotation views (late types "QORTPSView" and
// "QORTPSExtractionView"). A view has no geometry of its own: it answers the
// drawing generator with sub-requests (the generation context's root object
// or the objects of the drawing's favourite context, or the part that holds
// the view's set, then the set's active restricted areas), and passes the
// open dependencies on to the favourite-context objects.
//
// Every tie owns a new request object, which keeps no state between calls.
// The update of a generated view and the update stamp answer E_NOTIMPL for
// now.
#pragma once

#include "QORDftGenRequestAdpt.h"
#include "QORDftGenRequestWithMatrix.h"
#include "QORExtensionMacros.h"

class QOREDftGenRequestView : public QORDftGenRequestAdpt {
  QOR_DECLARE_CLASS(QOREDftGenRequestView)
 public:
  HRESULT GetGenRequests(const QORDftGenContext* iContext, QORDftGenRequestWithMatrix** oRequests,
                         int* oCount) override;
  HRESULT UpdateGeneratedView(const QORDftGenContext* iContext, QORBaseUnknown* iCreator, QORBaseUnknown* iKey,
                              QORIUnknownList** oElements) override;
  HRESULT GetOpenDependencies(const QORDftGenContext* iContext, QORListPtrQORIPLMComponent& ioFirst,
                              QORListPtrQORIPLMComponent& ioSecond) override;
  // The update stamp of the generated view (QORIDftGenUpdateDetection).
  HRESULT GetUpdateStamp(char16_t** oStamp);

  // The sub-requests of the objects, each once (SubRequestEqual): a new array
  // of *oCount records. E_INVALIDARG for a null argument, E_FAIL for no
  // object, S_FALSE when the objects give no sub-request.
  static HRESULT MergeSubRequests(const QORDftGenContext* iContext, const QORListValQORBaseUnknown_var& iObjects,
                                  QORDftGenRequestWithMatrix** oRequests, int* oCount);
  // Two records are the same sub-request: both have a request, the requests
  // are equal and so are their instance paths (a null element of the first
  // path equals anything).
  static int SubRequestEqual(void* iFirst, void* iSecond);
  // The hash of a record: its request's object and its path's objects.
  static unsigned SubRequestHash(void* iRecord);
};
