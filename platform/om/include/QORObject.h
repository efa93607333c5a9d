// A host object with a late type: the platform's model objects. It answers
// the interfaces it implements itself (its facets) and then the extensions
// that modules registered for its late type.
#pragma once

#include "QORBaseUnknown.h"
#include "QORObjectModeler.h"

class QORObject : public QORBaseUnknown {
 public:
  explicit QORObject(const char* iLateType);
  QORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;

 protected:
  // Answers iid with a facet of class Facet: an object deriving from the
  // interface, built with this object (Facet(QORObject&)). One facet is kept
  // per object and class while anyone holds it; it keeps this object alive and
  // leads back to it for any other interface.
  template <class Facet>
  HRESULT ProvideFacet(void** oObject) {
    static const char key = 0;
    QORBaseUnknown* facet = QORObjectModeler::AcquireFacet(this, &key, &MakeFacet<Facet>);
    if (!facet) return E_OUTOFMEMORY;
    *oObject = static_cast<typename Facet::QORFacetInterface*>(static_cast<Facet*>(facet));
    return S_OK;
  }

 private:
  template <class Facet>
  static QORBaseUnknown* MakeFacet(QORBaseUnknown* iOwner) {
    return new (std::nothrow) Facet(*static_cast<QORObject*>(iOwner));
  }
};

// Base of a facet answering interface Itf on a host object of class Owner.
template <class Itf, class Owner>
class QORFacet : public Itf {
 public:
  using QORFacetInterface = Itf;
  explicit QORFacet(QORObject& iOwner) : owner_(static_cast<Owner&>(iOwner)) {}

 protected:
  Owner& owner() const { return owner_; }

 private:
  Owner& owner_;
};
