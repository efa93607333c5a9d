/*
 * Records leader requests and returns results configured beforehand, without attaching anything
 * itself; only ListLeaders does real work, by reading leaders from the element. The call log and
 * both results live in one shared state, so they apply across instances until Reset restores an
 * empty log and S_OK.
 */
#include "QORTPSLeaderServices.h"

#include <new>

#include "QORIDrwEltWithLeader.h"

namespace {
struct State {
  QORStandInCalls calls;
  HRESULT attach = S_OK;
  HRESULT attachToElement = S_OK;
};
State& Shared() {
  static State state;
  return state;
}
}  // namespace

class QORTPSLeaderServices::ServicesFacet : public QORFacet<QORITPSLeaderServices, QORTPSLeaderServices> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORITPSLeaderServices";
  HRESULT AttachLeader(QORBaseUnknown* iAnnotation, const double* iAnchor, int iCode, QORBaseUnknown* iMarkupable,
                       QORBaseUnknown* iContext, QORBaseUnknown* iLeader, int iFirst, unsigned char iFlag) override {
    // A null anchor is logged as 0.0, 0.0, which looks the same in the record as a real anchor at
    // the origin.
    Shared().calls.Record(kInterface, "AttachLeader", iAnnotation, iAnchor ? iAnchor[0] : 0.0,
                          iAnchor ? iAnchor[1] : 0.0, iCode, iMarkupable, iContext, iLeader, iFirst, iFlag);
    return Shared().attach;
  }
  HRESULT AttachLeaderToElement(QORBaseUnknown* iAnnotation, int iFirst, int iSecond, int iThird,
                                QORBaseUnknown* iMarkupable, QORBaseUnknown* iContext, int* ioFirst, int* ioSecond,
                                unsigned char iFlag) override {
    // The two in-out integers are only read, with -1 logged for a null pointer, and they keep
    // their values on return.
    Shared().calls.Record(kInterface, "AttachLeaderToElement", iAnnotation, iFirst, iSecond, iThird, iMarkupable,
                          iContext, ioFirst ? *ioFirst : -1, ioSecond ? *ioSecond : -1, iFlag);
    return Shared().attachToElement;
  }
  HRESULT ListLeaders(QORBaseUnknown* iElement, QORListValQORBaseUnknown_var& oLeaders) override {
    Shared().calls.Record(kInterface, "ListLeaders", iElement);
    QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(iElement);
    if (!element) return E_FAIL;
    const int count = element->GetLeaderCount();
    // Leader indexes start at one: a count of 2 reads GetLeader(1) and GetLeader(2). Results are
    // appended, so earlier entries in oLeaders remain.
    for (int index = 1; index <= count; ++index) oLeaders.Append(QORBaseUnknown_var(element->GetLeader(index)));
    return S_OK;
  }
};

QORBaseUnknown* QORTPSLeaderServices::Create() { return new (std::nothrow) QORTPSLeaderServices(); }

const QORStandInCalls& QORTPSLeaderServices::Calls() { return Shared().calls; }
void QORTPSLeaderServices::SetAttachResult(HRESULT iResult) { Shared().attach = iResult; }
void QORTPSLeaderServices::SetAttachToElementResult(HRESULT iResult) { Shared().attachToElement = iResult; }
void QORTPSLeaderServices::Reset() { Shared() = State(); }

HRESULT QORTPSLeaderServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSLeaderServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
