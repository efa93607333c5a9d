// Stand-in of a model object that takes part in drawing generation on its
// own (a part, a product, an object of a favourite context): it answers
// QORIDftGenRequest and, once named (SetComponentName), QORIPLMComponent.
// Its late type is the test's choice: never one on which the module answers
// QORIDftGenRequest ("QORTPSView", "QORTPSExtractionView",
// "QORTPSRestrictedArea").
//
//   GetGenRequests       a new array of the sub-requests it was given
//                        (AddSubRequest: the object, asked for
//                        QORIDftGenRequest, and an instance path); none:
//                        E_FAIL, nothing written.
//   GetOpenDependencies  S_OK, appends nothing.
//   the others           E_NOTIMPL.
// Every call is recorded; the sub-request objects are held with a reference.
#pragma once

#include <vector>

#include "QORListValQORBaseUnknown_var.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

class QORDftGenRequestStandIn : public QORObject {
 public:
  explicit QORDftGenRequestStandIn(const char* iLateType);
  void AddSubRequest(QORBaseUnknown* iRequest, const QORListValQORBaseUnknown_var& iPath = {});
  void SetComponentName(const QORUnicodeString& iName);
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class RequestFacet;
  class ComponentFacet;
  struct SubRequest {
    QORBaseUnknown_var request;
    QORListValQORBaseUnknown_var path;
  };
  std::vector<SubRequest> subRequests_;
  bool component_ = false;
  QORUnicodeString name_;
  QORStandInCalls calls_;
};
