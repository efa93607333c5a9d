#include "QORZEKModelServices.h"

#include <new>

#include "QORDrwComponent.h"
#include "QORTPSAnnotation.h"
#include "QORTPSModelNode.h"

namespace {
QORStandInCalls& CallRecord() {
  static QORStandInCalls calls;
  return calls;
}
}  // namespace

class QORZEKModelServices::ServicesFacet : public QORFacet<QORIZEKModelServices, QORZEKModelServices> {
 public:
  using QORFacet::QORFacet;
  unsigned char AcceptsDraftingAnnotation(QORBaseUnknown* iComponent) override {
    CallRecord().Record("QORIZEKModelServices", "AcceptsDraftingAnnotation", iComponent);
    QORDrwComponent* component = QORDrwComponent::From(iComponent);
    return component && component->AcceptsDraftingAnnotation() ? 1 : 0;
  }
  unsigned char IsToolboxPresentation(QORBaseUnknown* iObject) override {
    CallRecord().Record("QORIZEKModelServices", "IsToolboxPresentation", iObject);
    if (QORTPSModelNode* node = QORTPSModelNode::From(iObject)) return node->IsToolboxPresentation() ? 1 : 0;
    QORTPSAnnotation* annotation = QORTPSAnnotation::From(iObject);
    return annotation && annotation->IsToolboxPresentation() ? 1 : 0;
  }
};

QORZEKModelServices::QORZEKModelServices() : QORObject("QORZEKModelServices") {}

QORBaseUnknown* QORZEKModelServices::Create() { return new (std::nothrow) QORZEKModelServices(); }

const QORStandInCalls& QORZEKModelServices::Calls() { return CallRecord(); }

void QORZEKModelServices::ClearCalls() { CallRecord().Clear(); }

HRESULT QORZEKModelServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKModelServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
