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
