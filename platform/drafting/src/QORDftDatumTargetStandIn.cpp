/*
 * Adds a datum target interface to a drawing component. TargetFacet logs each call in the owner's
 * targetCalls_; three operations also keep their argument in the owner, and the others just log
 * and succeed. Other interfaces are resolved by QORDrwComponent, according to the roles passed to
 * the constructor.
 */
#include "QORDftDatumTargetStandIn.h"

#include <string>

#include "QORIDftDatumTarget.h"

class QORDftDatumTargetStandIn::TargetFacet : public QORFacet<QORIDftDatumTarget, QORDftDatumTargetStandIn> {
 public:
  using QORFacet::QORFacet;
  static constexpr const char* kInterface = "QORIDftDatumTarget";
  HRESULT Operation21(const QORUnicodeString* iText) override {
    // A null text is logged as the word null, so the attempt stays visible, and sizeText_ keeps
    // its earlier value.
    if (!iText) {
      owner().targetCalls_.Record(kInterface, "Operation21", std::string("null"));
      return E_POINTER;
    }
    owner().targetCalls_.Record(kInterface, "Operation21", *iText);
    owner().sizeText_ = *iText;
    return S_OK;
  }
  HRESULT Operation23(const QORUnicodeString& iLabel) override {
    owner().targetCalls_.Record(kInterface, "Operation23", iLabel);
    owner().label_ = iLabel;
    return S_OK;
  }
  HRESULT Operation31(int iMark) override {
    owner().targetCalls_.Record(kInterface, "Operation31", iMark);
    owner().mark_ = iMark;
    return S_OK;
  }
// Generates an override that logs its own name, taken from #Op, and answers S_OK. The macro is
// undefined after the list so that it does not reach beyond this class.
#define QOR_DFT_TARGET_RECORD(Op)                     \
  HRESULT Op() override {                             \
    owner().targetCalls_.Record(kInterface, #Op);     \
    return S_OK;                                      \
  }
  QOR_DFT_TARGET_RECORD(Operation16)
  QOR_DFT_TARGET_RECORD(Operation17)
  QOR_DFT_TARGET_RECORD(Operation18)
  QOR_DFT_TARGET_RECORD(Operation19)
  QOR_DFT_TARGET_RECORD(Operation20)
  QOR_DFT_TARGET_RECORD(Operation22)
  QOR_DFT_TARGET_RECORD(Operation24)
  QOR_DFT_TARGET_RECORD(Operation25)
  QOR_DFT_TARGET_RECORD(Operation26)
  QOR_DFT_TARGET_RECORD(Operation27)
  QOR_DFT_TARGET_RECORD(Operation28)
  QOR_DFT_TARGET_RECORD(Operation29)
  QOR_DFT_TARGET_RECORD(Operation30)
#undef QOR_DFT_TARGET_RECORD
};

QORDftDatumTargetStandIn::QORDftDatumTargetStandIn(unsigned iRoles)
    : QORDrwComponent(iRoles, "QORDftDatumTarget") {}

// The base lookup finds the component behind any of its facets, then the cast narrows the type; a
// plain drawing component gives null.
QORDftDatumTargetStandIn* QORDftDatumTargetStandIn::FromTarget(QORBaseUnknown* iObject) {
  return dynamic_cast<QORDftDatumTargetStandIn*>(QORDrwComponent::From(iObject));
}

HRESULT QORDftDatumTargetStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  // No role is tested here: this interface is answered whatever iRoles was.
  if (iid == IID_QORIDftDatumTarget) return ProvideFacet<TargetFacet>(oObject);
  return QORDrwComponent::QueryOwnInterface(iid, oObject);
}
