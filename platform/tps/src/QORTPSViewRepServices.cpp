/*
 * Records requests to add view representations and completes each one by putting the frame and a
 * new marker bag into the given bag. State is shared across instances, and callers can afterwards
 * ask IsMarker whether a representation was one added here.
 */
#include "QORTPSViewRepServices.h"

#include <new>
#include <set>

#include "QOR3DBagRep.h"
#include "QORITPSViewRepServices.h"

namespace {
struct ServiceState {
  bool setShown = false;
  int setQuestions = 0;
  std::vector<QORTPSViewRepServices::ViewRepCall> calls;
  std::set<const QORRep*> markers;
};
ServiceState& State() {
  static ServiceState state;
  return state;
}
}  // namespace

class QORTPSViewRepServices::ServiceFacet : public QORFacet<QORITPSViewRepServices, QORTPSViewRepServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsSetShown(QORBaseUnknown*, unsigned char* oShown) override {
    // Counted before the pointer check, so a question with a null output counts too.
    ++State().setQuestions;
    if (!oShown) return E_POINTER;
    *oShown = State().setShown ? 1 : 0;
    return S_OK;
  }
  HRESULT AddViewRep(QORBaseUnknown* iView, QORRep* iBag, QORRep* iFrame, int iMode, unsigned char iViewFlag,
                     unsigned char iSetFlag, QORBaseUnknown* iContext) override {
    // Logs the view's identity, whichever interface was passed. The log holds plain pointers
    // without references, so they serve for comparison only.
    QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iView);
    State().calls.push_back({identity.get(), iBag, iFrame, iMode, iViewFlag, iSetFlag, iContext});
    if (!iBag) {
      // The method takes charge of the frame even when it fails: without a bag to hold it, it is
      // destroyed here.
      if (iFrame) iFrame->Destroy();
      return E_INVALIDARG;
    }
    if (iFrame && FAILED(iBag->AddChild(iFrame))) iFrame->Destroy();
    if (QOR3DBagRep* marker = QOR3DBagRep::CreateRep()) {
      // Only a marker the bag accepted is remembered; a refused one is destroyed and IsMarker does
      // not know it.
      if (SUCCEEDED(iBag->AddChild(marker)))
        State().markers.insert(marker);
      else
        marker->Destroy();
    }
    // Reached even if the frame or the marker could not be added.
    return S_OK;
  }
};

QORTPSViewRepServices::QORTPSViewRepServices() : QORObject("QORTPSViewRepServices") {}

QORBaseUnknown* QORTPSViewRepServices::Create() { return new (std::nothrow) QORTPSViewRepServices(); }

void QORTPSViewRepServices::SetSetShown(bool iShown) { State().setShown = iShown; }

const std::vector<QORTPSViewRepServices::ViewRepCall>& QORTPSViewRepServices::ViewRepCalls() { return State().calls; }

int QORTPSViewRepServices::SetQuestions() { return State().setQuestions; }

bool QORTPSViewRepServices::IsMarker(const QORRep* iRep) { return State().markers.count(iRep) != 0; }

void QORTPSViewRepServices::Reset() { State() = ServiceState(); }

HRESULT QORTPSViewRepServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSViewRepServices) return ProvideFacet<ServiceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
