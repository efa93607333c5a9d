#include "QORZEKModelServices.h"

#include "QORIZEKGeometryQueries.h"
#include "QORZEKGeometryQueryAnswers.h"

#include <new>

#include "QORDrwComponent.h"
#include "QORPerObject.h"
#include "QORSetTTRSFactory.h"
#include "QORTPSAnnotation.h"
#include "QORTPSModelNode.h"
#include "QORWideString.h"

namespace {
QORStandInCalls& CallRecord() {
  static QORStandInCalls calls;
  return calls;
}
QORPerObject<QORUnicodeString>& Standards() {
  static QORPerObject<QORUnicodeString> standards;
  return standards;
}
}  // namespace

// The standard element handed out for a document: it keeps the name.
class QORZEKModelServices::StandardElement : public QORObject {
 public:
  explicit StandardElement(const QORUnicodeString& iName) : QORObject("QORZEKStandardElement"), name_(iName) {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIZEKStandardElement) return ProvideFacet<NameFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class NameFacet : public QORFacet<QORIZEKStandardElement, StandardElement> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetStandardName(char16_t** oName) override {
      CallRecord().Record("QORIZEKStandardElement", "GetStandardName");
      if (!oName) return E_POINTER;
      *oName = QORAllocWideString(owner().name_);
      return *oName ? S_OK : E_OUTOFMEMORY;
    }
  };
  QORUnicodeString name_;
};

class QORZEKModelServices::ServicesFacet : public QORFacet<QORIZEKModelServices, QORZEKModelServices> {
 public:
  using QORFacet::QORFacet;
  unsigned char AcceptsDraftingAnnotation(QORBaseUnknown* iComponent) override {
    CallRecord().Record("QORIZEKModelServices", "AcceptsDraftingAnnotation", iComponent);
    if (QORTPSAnnotation* annotation = QORTPSAnnotation::From(iComponent))
      return annotation->AcceptsDraftingAnnotation() ? 1 : 0;
    QORDrwComponent* component = QORDrwComponent::From(iComponent);
    return component && component->AcceptsDraftingAnnotation() ? 1 : 0;
  }
  unsigned char IsToolboxPresentation(QORBaseUnknown* iObject) override {
    CallRecord().Record("QORIZEKModelServices", "IsToolboxPresentation", iObject);
    if (QORTPSModelNode* node = QORTPSModelNode::From(iObject)) return node->IsToolboxPresentation() ? 1 : 0;
    QORTPSAnnotation* annotation = QORTPSAnnotation::From(iObject);
    return annotation && annotation->IsToolboxPresentation() ? 1 : 0;
  }
  HRESULT GetStandardElement(QORBaseUnknown* iDocument, int iKind, QORBaseUnknown** oElement, int iFlags) override {
    CallRecord().Record("QORIZEKModelServices", "GetStandardElement", iDocument, iKind, iFlags);
    if (!oElement) return E_POINTER;
    *oElement = nullptr;
    const QORUnicodeString* name = Standards().Find(iDocument);
    if (!name) return E_FAIL;
    StandardElement* element = new (std::nothrow) StandardElement(*name);
    if (!element) return E_OUTOFMEMORY;
    *oElement = element;
    return S_OK;
  }
  HRESULT ReplacedFeature(QORBaseUnknown* iFeature) override {
    CallRecord().Record("QORIZEKModelServices", "ReplacedFeature", iFeature);
    return iFeature ? S_OK : E_INVALIDARG;
  }
  HRESULT RefreshLinkedObject(QORBaseUnknown* iLink) override {
    CallRecord().Record("QORIZEKModelServices", "RefreshLinkedObject", iLink);
    return iLink ? S_OK : E_INVALIDARG;
  }
  HRESULT Operation41(QORBaseUnknown* iText) override {
    CallRecord().Record("QORIZEKModelServices", "Operation41", iText);
    if (!iText) return E_INVALIDARG;
    RemovedTexts().push_back(QORBaseUnknown_var(iText));
    return S_OK;
  }
};

std::vector<QORBaseUnknown_var>& QORZEKModelServices::RemovedTexts() {
  static std::vector<QORBaseUnknown_var> removed;
  return removed;
}

class QORZEKModelServices::SetTTRSFactoryFacet : public QORFacet<QORIZEKSetTTRSFactory, QORZEKModelServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetTTRSFactory(QORBaseUnknown* iSet, QORBaseUnknown** oFactory) override {
    CallRecord().Record("QORIZEKSetTTRSFactory", "GetTTRSFactory", iSet);
    if (!oFactory) return E_POINTER;
    *oFactory = nullptr;
    if (!iSet) return E_INVALIDARG;
    if (QORSetTTRSFactory::Unavailable()) return E_FAIL;
    *oFactory = new (std::nothrow) QORSetTTRSFactory();
    return *oFactory ? S_OK : E_OUTOFMEMORY;
  }
};

QORZEKModelServices::QORZEKModelServices() : QORObject("QORZEKModelServices") {}

QORBaseUnknown* QORZEKModelServices::Create() { return new (std::nothrow) QORZEKModelServices(); }

const QORStandInCalls& QORZEKModelServices::Calls() { return CallRecord(); }

void QORZEKModelServices::ClearCalls() { CallRecord().Clear(); }

void QORZEKModelServices::SetDocumentStandard(QORBaseUnknown* iDocument, const QORUnicodeString& iName) {
  Standards().Set(iDocument, iName);
}

void QORZEKModelServices::Reset() {
  CallRecord().Clear();
  RemovedTexts().clear();
  Standards().Clear();
}

class QORZEKModelServices::TTRSQueryFacet : public QORFacet<QORIZEKTTRSQuery, QORZEKModelServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsTTRSOnTopology(QORBaseUnknown* iTTRS, int* oYes) override {
    return QORZEKGeometryQueryAnswers::AnswerTTRSOnTopology(iTTRS, oYes);
  }
};

HRESULT QORZEKModelServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKModelServices) return ProvideFacet<ServicesFacet>(oObject);
  if (iid == IID_QORIZEKSetTTRSFactory) return ProvideFacet<SetTTRSFactoryFacet>(oObject);
  if (iid == IID_QORIZEKTTRSQuery) return ProvideFacet<TTRSQueryFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
