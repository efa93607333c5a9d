/*
 * Ties integer identifiers to the inherited primitives through a second list that uses the same
 * indices; 0 is the answer where no identifier was given.
 */
#include "QOR2DAnnotationRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QOR2DAnnotationRep, QOR2DCustomRep)

QOR2DAnnotationRep* QOR2DAnnotationRep::CreateRep() { return new (std::nothrow) QOR2DAnnotationRep(); }

HRESULT QOR2DAnnotationRep::AddIdentifiedGP(QORGraphicPrimitive* iPrimitive, int iIdentifier,
                                            const QORGraphicAttributeSet& iSet) {
  HRESULT result = AddGP(iPrimitive, iSet);
  if (FAILED(result)) return result;
  // Primitives added through plain AddGP have no entry yet: the resize gives them 0, so the new
  // identifier lands at the index of its own primitive.
  identifiers_.resize(static_cast<std::size_t>(GetGPSize()), 0);
  identifiers_.back() = iIdentifier;
  return S_OK;
}

int QOR2DAnnotationRep::GetIdentifierFromGPIndex(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(identifiers_.size())) return 0;
  return identifiers_[static_cast<std::size_t>(iIndex)];
}
