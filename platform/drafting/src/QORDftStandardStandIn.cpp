#include "QORDftStandardStandIn.h"

#include "QORIDftAnnDataFromStd.h"

namespace {

class AnnDataFromStdFacet : public QORFacet<QORIDftAnnDataFromStd, QORDftStandardStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetValueName(int iValue, QORUnicodeString* oName) override { return owner().ValueName(iValue, oName); }
};

}  // namespace

HRESULT QORDftStandardStandIn::ValueName(int iValue, QORUnicodeString* oName) {
  asked_.push_back(iValue);
  if (!oName) return E_POINTER;
  auto found = names_.find(iValue);
  if (found == names_.end()) return E_FAIL;
  *oName = found->second;
  return S_OK;
}

HRESULT QORDftStandardStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDftAnnDataFromStd && answersData_) return ProvideFacet<AnnDataFromStdFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
