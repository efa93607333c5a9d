// The generation context as the drawing generator hands it to a view (a
// handle on this object): the object its first operation gives (GetFirst;
// none: null and S_FALSE), the product of the generation (GetProduct) and the
// elements it is generated for (GetElements, a list from 1). A test sets
// them (held with a reference); every call is recorded.
#pragma once

#include "QORListValQORBaseUnknown_var.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORDftGenContextObject : public QORObject {
 public:
  QORDftGenContextObject() : QORObject("QORDftGenContext") {}
  void SetFirst(QORBaseUnknown* iObject) { first_ = iObject; }
  void SetProduct(QORBaseUnknown* iProduct) { product_ = iProduct; }
  void AddElement(QORBaseUnknown* iElement) { elements_.Append(QORBaseUnknown_var(iElement)); }

  HRESULT GetFirst(QORBaseUnknown** oObject) {
    calls_.Record("QORDftGenContext", "GetFirst");
    if (!oObject) return E_POINTER;
    *oObject = QORBaseUnknown_var(first_).Detach();
    return *oObject ? S_OK : S_FALSE;
  }
  HRESULT GetProduct(QORBaseUnknown** oProduct) {
    calls_.Record("QORDftGenContext", "GetProduct");
    if (!oProduct) return E_POINTER;
    *oProduct = QORBaseUnknown_var(product_).Detach();
    return *oProduct ? S_OK : E_FAIL;
  }
  HRESULT GetElements(QORListValQORBaseUnknown_var& oElements) {
    calls_.Record("QORDftGenContext", "GetElements");
    oElements = elements_;
    return S_OK;
  }
  const QORStandInCalls& Calls() const { return calls_; }

 private:
  QORBaseUnknown_var first_, product_;
  QORListValQORBaseUnknown_var elements_;
  QORStandInCalls calls_;
};
