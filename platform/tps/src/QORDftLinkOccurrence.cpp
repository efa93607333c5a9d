#include "QORDftLinkOccurrence.h"

#include "QORIDftLinkableObject.h"

class QORDftLinkOccurrence::LinkFacet : public QORFacet<QORIDftLinkableObject, QORDftLinkOccurrence> {
 public:
  using QORFacet::QORFacet;
  int CompareWith(QORIDftLinkableObject* iOther) override {
    QORBaseUnknown_var other = QORQuery<QORBaseUnknown>(iOther);
    auto* occurrence = dynamic_cast<QORDftLinkOccurrence*>(other.get());
    return occurrence && owner().SameAs(*occurrence) ? 0 : 1;
  }
  HRESULT GetProduct(QORBaseUnknown** oProduct) override {
    if (!oProduct) return E_POINTER;
    *oProduct = QORBaseUnknown_var(owner().root_).Detach();
    return *oProduct ? S_OK : E_FAIL;
  }
};

QORDftLinkOccurrence::QORDftLinkOccurrence(QORBaseUnknown* iSource, QORBaseUnknown* iRoot,
                                           const QORListValQORBaseUnknown_var& iPath, QORBaseUnknown* iOccurrence)
    : QORObject("QORDftLinkOccurrence"), source_(iSource), root_(iRoot), path_(iPath), occurrence_(iOccurrence) {}

bool QORDftLinkOccurrence::SameAs(const QORDftLinkOccurrence& iOther) const {
  auto same = [](QORBaseUnknown* iFirst, QORBaseUnknown* iSecond) {
    return QORIdentityOf(iFirst) == QORIdentityOf(iSecond);
  };
  if (!same(source_.get(), iOther.source_.get()) || !same(root_.get(), iOther.root_.get()) ||
      !same(occurrence_.get(), iOther.occurrence_.get()) || path_.Size() != iOther.path_.Size())
    return false;
  for (int position = 1; position <= path_.Size(); ++position)
    if (!same(path_[position].get(), iOther.path_[position].get())) return false;
  return true;
}

HRESULT QORDftLinkOccurrence::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDftLinkableObject) return ProvideFacet<LinkFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
