#include "QORPLMRepReferenceObject.h"

#include "QORIPLMNavRepReference.h"
#include "QORIZEKDocument.h"

class QORPLMRepReferenceObject::ReferenceFacet : public QORFacet<QORIPLMNavRepReference, QORPLMRepReferenceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetRepInstances(QORListPtrQORIPLMNavRepInstance* ioInstances) override {
    if (!ioInstances) return E_POINTER;
    for (const QORBaseUnknown_var& instance : owner().RepInstances()) {
      QORIPLMNavRepInstance* item = nullptr;
      if (SUCCEEDED(instance->QueryInterface(IID_QORIPLMNavRepInstance, reinterpret_cast<void**>(&item))) && item)
        ioInstances->Append(item);
    }
    return S_OK;
  }
};

class QORPLMRepReferenceObject::DocumentFacet : public QORFacet<QORIZEKDocument, QORPLMRepReferenceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAnnotationSets(QORITPSList** oSets, int iWithSets, int iA, int iB, int iC) override {
    if (!oSets) return E_POINTER;
    *oSets = nullptr;
    if (iA != 0 || iB != 0 || iC != 0) return E_INVALIDARG;
    QORITPSList* list = nullptr;
    HRESULT result = QORCreateQORITPSList(&list);
    if (FAILED(result)) return result;
    if (iWithSets) {
      for (const QORBaseUnknown_var& set : owner().AnnotationSets()) {
        int count = 0;
        list->Count(&count);
        list->AddTPS(count, set.get());
      }
    }
    *oSets = list;
    return S_OK;
  }
};

QORPLMRepReferenceObject::QORPLMRepReferenceObject() : QORObject("QORPLMRepReference") {}

void QORPLMRepReferenceObject::AddAnnotationSet(QORBaseUnknown* iSet) {
  if (iSet) sets_.emplace_back(iSet);
}

void QORPLMRepReferenceObject::AddRepInstance(QORBaseUnknown* iInstance) {
  if (iInstance) instances_.emplace_back(iInstance);
}

void QORPLMRepReferenceObject::Clear() {
  sets_.clear();
  instances_.clear();
}

HRESULT QORPLMRepReferenceObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIPLMNavRepReference) return ProvideFacet<ReferenceFacet>(oObject);
  if (iid == IID_QORIZEKDocument && hasDocument_) return ProvideFacet<DocumentFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
