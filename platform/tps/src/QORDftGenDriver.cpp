#include "QORDftGenDriver.h"

#include "QORDftGenRequestWithMatrix.h"

QORDftGenRun QORDftGenDriver::Run(QORBaseUnknown* iObject, const QORDftGenContext& iContext,
                                  const ResultVisitor& iOnResult) {
  QORDftGenRun run;
  QORIDftGenRequest_var request = QORQuery<QORIDftGenRequest>(iObject);
  if (!request) return run;
  QORDftGenRequestWithMatrix* records = nullptr;
  int count = 0;
  run.genRequests = request->GetGenRequests(&iContext, &records, &count);
  if (FAILED(run.genRequests) || !records) return run;
  for (int i = 0; i < count; ++i) {
    QORDftGenSubRequestRun sub;
    if (QORIDftGenRequest* subRequest = records[i].GetGenRequest()) {
      sub.hasRequest = true;
      QORDftGenResult* results = nullptr;
      int resultCount = 0;
      sub.temporaryGeometry = subRequest->GetTemporaryGeometry(&iContext, &results, &resultCount);
      if (SUCCEEDED(sub.temporaryGeometry) && results) {
        sub.count = resultCount;
        if (iOnResult)
          for (int r = 0; r < resultCount; ++r) iOnResult(i, results[r]);
      }
      delete[] results;
      subRequest->ReleaseTmpGeomety();
    }
    run.subRequests.push_back(sub);
  }
  delete[] records;
  return run;
}
