// The lookup of an annotation's drawing component: the drafting object that
// shows the annotation in 2D, and to which most drafting interfaces answered
// on the annotation hand their calls.
//
// QueryDrawingComponentInterface asks iDrawableSource (when it is not null;
// iObject is then not used) or iObject for QORITPSDrawable, takes its drawing
// component and returns the component's interface iid with one reference for
// the caller, or null. QueryFirstDrawingComponentInterface does the same
// through the first component (index 0) of QORITPSDrawableAdvanced.
//
// Nothing is kept: every intermediate interface is released before return,
// so a component replaced between two calls is found by the next one.
#pragma once

#include "QORBaseUnknown.h"
#include "QORInterface.h"
#include "QORVar.h"

QORBaseUnknown* QueryDrawingComponentInterface(QORBaseUnknown* iObject, const QORIID& iid,
                                               QORBaseUnknown* iDrawableSource = nullptr);
QORBaseUnknown* QueryFirstDrawingComponentInterface(QORBaseUnknown* iObject, const QORIID& iid,
                                                    QORBaseUnknown* iDrawableSource = nullptr);

// The same lookups into a handle of the wanted interface.
template <class Itf>
QORVar<Itf> QueryDrawingComponent(QORBaseUnknown* iObject, QORBaseUnknown* iDrawableSource = nullptr) {
  return QORVar<Itf>::Adopt(
      static_cast<Itf*>(QueryDrawingComponentInterface(iObject, Itf::ClassIID(), iDrawableSource)));
}
template <class Itf>
QORVar<Itf> QueryFirstDrawingComponent(QORBaseUnknown* iObject, QORBaseUnknown* iDrawableSource = nullptr) {
  return QORVar<Itf>::Adopt(
      static_cast<Itf*>(QueryFirstDrawingComponentInterface(iObject, Itf::ClassIID(), iDrawableSource)));
}

// The implementation of Itf of an adapter that hands every operation to the
// drawing component's Itf, looked up anew at every call, and answers Fallback
// (a zero value for operations that do not return a result code, nothing for
// void ones) when there is none. An adapter names it for Itf
// (QOR_IMPLEMENTATION_FOR), or derives it to answer some operations itself.
template <class Itf, HRESULT Fallback>
class QORDrawingComponentDelegation : public QORDelegation<Itf, QORDrawingComponentDelegation<Itf, Fallback>> {
 public:
  explicit QORDrawingComponentDelegation(QORBaseUnknown& iAdapter) : adapter_(&iAdapter) {}
  QOR_DELEGATE_TO(QueryDrawingComponent<Itf>(adapter_), Fallback)

 private:
  QORBaseUnknown* adapter_;
};
