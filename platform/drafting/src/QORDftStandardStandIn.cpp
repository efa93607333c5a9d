/*
 * Answers value names for a drafting standard from the names_ table. The data interface forwards
 * to ValueName and is offered when answersData_ is set; the standard interface overrides nothing
 * and serves to let the query for it succeed.
 */
#include "QORDftStandardStandIn.h"

#include "QORDrwStandardInterfaces.h"
#include "QORIDftAnnDataFromStd.h"

namespace {

class AnnDataFromStdFacet : public QORFacet<QORIDftAnnDataFromStd, QORDftStandardStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetValueName(int iValue, QORUnicodeString* oName) override { return owner().ValueName(iValue, oName); }
};

class DrwStandardFacet : public QORFacet<QORIDrwStandard, QORDftStandardStandIn> {
 public:
  using QORFacet::QORFacet;
};

}  // namespace

HRESULT QORDftStandardStandIn::ValueName(int iValue, QORUnicodeString* oName) {
  // Logged before the checks, so asked_ also holds values that had no name or came with a null
  // output.
  asked_.push_back(iValue);
  if (!oName) return E_POINTER;
  auto found = names_.find(iValue);
  if (found == names_.end()) return E_FAIL;
  *oName = found->second;
  return S_OK;
}

HRESULT QORDftStandardStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDftAnnDataFromStd && answersData_) return ProvideFacet<AnnDataFromStdFacet>(oObject);
  if (iid == IID_QORIDrwStandard) return ProvideFacet<DrwStandardFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
