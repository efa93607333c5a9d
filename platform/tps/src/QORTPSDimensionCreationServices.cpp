#include "QORTPSDimensionCreationServices.h"

#include <new>
#include <string>

namespace {
struct State {
  QORBaseUnknown_var dimension;
  HRESULT result = S_OK;
  QORStandInCalls calls;
};
State& Shared() {
  static State state;
  return state;
}
std::string KindsText(const QORRawCollint& iKinds) {
  std::string text;
  for (int index = 1; index <= iKinds.Size(); ++index) text += (index > 1 ? "," : "") + std::to_string(iKinds[index]);
  return text;
}
}  // namespace

class QORTPSDimensionCreationServices::ServicesFacet
    : public QORFacet<QORITPSDimensionCreationServices, QORTPSDimensionCreationServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT CreateDimensionFromSelection(QORBaseUnknown* iObjects, QORBaseUnknown* iView, int iFlag,
                                       const QORDimDefinition& iDefinition, const QORRawCollint& iKinds, int iFirst,
                                       int iSecond, QORBaseUnknown** oDimension, int iReserved) override {
    return Create("CreateDimensionFromSelection", iObjects, iView, iFlag, iDefinition, iKinds, iFirst, iSecond,
                  oDimension, iReserved);
  }
  HRESULT CreateDimensionFromTTRS(QORBaseUnknown* iTTRS, QORBaseUnknown* iView, int iFlag,
                                  const QORDimDefinition& iDefinition, const QORRawCollint& iKinds, int iFirst,
                                  int iSecond, QORBaseUnknown** oDimension, int iReserved) override {
    return Create("CreateDimensionFromTTRS", iTTRS, iView, iFlag, iDefinition, iKinds, iFirst, iSecond, oDimension,
                  iReserved);
  }

 private:
  static HRESULT Create(const char* iOperation, QORBaseUnknown* iSource, QORBaseUnknown* iView, int iFlag,
                        const QORDimDefinition& iDefinition, const QORRawCollint& iKinds, int iFirst, int iSecond,
                        QORBaseUnknown** oDimension, int iReserved) {
    Shared().calls.Record("QORITPSDimensionCreationServices", iOperation, QORIdentityOf(iSource),
                          QORIdentityOf(iView), iFlag, iDefinition.kind, KindsText(iKinds), iFirst, iSecond,
                          iReserved);
    if (!oDimension) return E_POINTER;
    *oDimension = nullptr;
    if (FAILED(Shared().result)) return Shared().result;
    if (!Shared().dimension) return E_FAIL;
    *oDimension = QORBaseUnknown_var(Shared().dimension).Detach();
    return Shared().result;
  }
};

QORBaseUnknown* QORTPSDimensionCreationServices::Create() {
  return new (std::nothrow) QORTPSDimensionCreationServices();
}
void QORTPSDimensionCreationServices::SetDimension(QORBaseUnknown* iDimension) { Shared().dimension = iDimension; }
void QORTPSDimensionCreationServices::SetResult(HRESULT iResult) { Shared().result = iResult; }
const QORStandInCalls& QORTPSDimensionCreationServices::Calls() { return Shared().calls; }
void QORTPSDimensionCreationServices::Reset() { Shared() = State(); }

HRESULT QORTPSDimensionCreationServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSDimensionCreationServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
