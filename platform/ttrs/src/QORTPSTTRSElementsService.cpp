#include "QORTPSTTRSElementsService.h"

#include <new>

#include "QORTTRSStructServices.h"

namespace {
int& QuestionCount() {
  static int questions = 0;
  return questions;
}
}  // namespace

class QORTPSTTRSElementsService::ElementsFacet : public QORFacet<QORITPSTTRSElements, QORTPSTTRSElementsService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetElements(QORBaseUnknown* iTTRS, int iKind, QORListValQORBaseUnknown_var* oList, int iOption) override {
    ++QuestionCount();
    if (!oList) return E_POINTER;
    if (!iTTRS || iOption != 0) return E_INVALIDARG;
    QORListValQORBaseUnknown_var elements;
    const HRESULT result = QORTTRSStructServices::GetComponentsList(iTTRS, iKind, &elements);
    *oList = SUCCEEDED(result) ? elements : QORListValQORBaseUnknown_var();
    return result;
  }
};

QORTPSTTRSElementsService::QORTPSTTRSElementsService() : QORObject("QORTPSTTRSElementsService") {}

QORBaseUnknown* QORTPSTTRSElementsService::Create() { return new (std::nothrow) QORTPSTTRSElementsService(); }

int QORTPSTTRSElementsService::Questions() { return QuestionCount(); }

void QORTPSTTRSElementsService::Reset() { QuestionCount() = 0; }

HRESULT QORTPSTTRSElementsService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSTTRSElements) return ProvideFacet<ElementsFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
