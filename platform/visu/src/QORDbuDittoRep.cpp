/*
 * Adds children to a ditto rep together with a model id; a plain integer id is wrapped and passed
 * to the other overload.
 */
#include "QORDbuDittoRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDbuDittoRep, QOR2DRep)

QORDbuDittoRep* QORDbuDittoRep::CreateRep() { return new (std::nothrow) QORDbuDittoRep(); }

HRESULT QORDbuDittoRep::AddIdentifiedChild(QORRep* iChild, int iId) {
  return AddIdentifiedChild(iChild, QORModelIdentificator(iId));
}

HRESULT QORDbuDittoRep::AddIdentifiedChild(QORRep* iChild, const QORModelIdentificator& iId) {
  const HRESULT result = AddChild(iChild);
  // A child that was refused gets no new id.
  if (SUCCEEDED(result)) iChild->SetNewId(iId);
  return result;
}
