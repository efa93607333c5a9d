/*
 * Provides a frame content manager that remembers the last content set and hands it back,
 * recording each call. The facet keeps no state of its own; content, call log and preset result
 * live in the owner.
 */
#include "QORAnnFrameContentManagerStandIn.h"

#include <string>

#include "QORIAnnFrameContentManager.h"

class QORAnnFrameContentManagerStandIn::ManagerFacet
    : public QORFacet<QORIAnnFrameContentManager, QORAnnFrameContentManagerStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT SetFrameContent(const QORIAnnFrameContent_var& iContent) override {
    owner().calls_.Record("QORIAnnFrameContentManager", "SetFrameContent", std::string(iContent ? "content" : "null"));
    // The content is stored even when setResult_ is a failure code, so a following GetFrameContent
    // returns it all the same.
    owner().content_ = iContent;
    return owner().setResult_;
  }
  HRESULT GetFrameContent(QORIAnnFrameContent_var* oContent) override {
    owner().calls_.Record("QORIAnnFrameContentManager", "GetFrameContent");
    // The call is already recorded here, so a null argument still shows in the log.
    if (!oContent) return E_POINTER;
    *oContent = owner().content_;
    return S_OK;
  }
};

QORAnnFrameContentManagerStandIn::QORAnnFrameContentManagerStandIn() : QORObject("QORDrwFrameContentComponent") {}

QORAnnFrameContentManagerStandIn::~QORAnnFrameContentManagerStandIn() = default;

HRESULT QORAnnFrameContentManagerStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIAnnFrameContentManager) return ProvideFacet<ManagerFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
