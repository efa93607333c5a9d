// The drawing generator's run over one generated view, as the host program
// and tests drive it: the sub-requests of the view's object, then the
// temporary geometry of each sub-request, read and handed back
// (ReleaseTmpGeomety) before the next.
//
//   Run(object, context, onResult)   asks the object for QORIDftGenRequest,
//       takes its sub-requests and, for each (in order), its temporary
//       geometry; onResult sees each sub-request's results while they are
//       alive. The record of the run: the sub-requests' results and counts.
#pragma once

#include <functional>
#include <vector>

#include "QORDftGenContext.h"
#include "QORDftGenResult.h"
#include "QORIDftGenRequest.h"

struct QORDftGenSubRequestRun {
  bool hasRequest = false;
  HRESULT temporaryGeometry = E_FAIL;
  int count = 0;
};

struct QORDftGenRun {
  HRESULT genRequests = E_FAIL;
  std::vector<QORDftGenSubRequestRun> subRequests;
};

class QORDftGenDriver {
 public:
  using ResultVisitor = std::function<void(int iSubRequest, const QORDftGenResult& iResult)>;
  static QORDftGenRun Run(QORBaseUnknown* iObject, const QORDftGenContext& iContext,
                          const ResultVisitor& iOnResult = {});
};
