#include "QORTPSDatumObject.h"

#include "QORITPSDatumSimple.h"
#include "QORWideString.h"

class QORTPSDatumObject::DatumSimpleFacet : public QORFacet<QORITPSDatumSimple, QORTPSDatumObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsQualifyingDatum(int* oQualifying) override {
    owner().datumCalls_.Record("QORITPSDatumSimple", "IsQualifyingDatum");
    if (!oQualifying) return E_POINTER;
    if (owner().failures_.count("IsQualifyingDatum")) return E_FAIL;
    *oQualifying = owner().qualifying_;
    return S_OK;
  }
  HRESULT GetParentDatum(QORITTRS_var* oParent) override {
    owner().datumCalls_.Record("QORITPSDatumSimple", "GetParentDatum");
    if (!oParent) return E_POINTER;
    *oParent = QORITTRS_var();
    if (owner().failures_.count("GetParentDatum")) return E_FAIL;
    *oParent = QORITTRS_var(owner().parent_);
    return S_OK;
  }
  HRESULT GetLabel(char16_t** oLabel) override {
    owner().datumCalls_.Record("QORITPSDatumSimple", "GetLabel");
    if (!oLabel) return E_POINTER;
    *oLabel = nullptr;
    if (owner().failures_.count("GetLabel")) return E_FAIL;
    *oLabel = QORAllocWideString(owner().label_);
    return *oLabel ? S_OK : E_OUTOFMEMORY;
  }
};

QORTPSDatumObject::QORTPSDatumObject(const QORUnicodeString& iLabel)
    : QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS), label_(iLabel) {}

HRESULT QORTPSDatumObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSDatumSimple && answersDatum_) return ProvideFacet<DatumSimpleFacet>(oObject);
  return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
}
