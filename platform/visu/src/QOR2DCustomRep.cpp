/*
 * Holds a list of primitives, each with its own attribute set, and adds their extents to the
 * representation's box. Each entry stands for one reference: AddGP takes over the caller's without
 * an AddRef, Modify releases the one it replaces, and the destructor releases the rest. An index
 * outside the list changes nothing.
 */
#include "QOR2DCustomRep.h"

QOR_VISU_DEFINE_CLASS(QOR2DCustomRep, QOR2DRep)

QOR2DCustomRep::QOR2DCustomRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet) {
  SetGraphicAttributeSet(iSet);
  // A null primitive is refused by AddGP, which leaves the list empty but the representation
  // usable.
  AddGP(iPrimitive, iSet);
}

QOR2DCustomRep::~QOR2DCustomRep() {
  for (Item& item : items_) item.primitive->Release();
}

HRESULT QOR2DCustomRep::AddGP(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet) {
  if (!iPrimitive) return E_INVALIDARG;
  items_.push_back(Item{iPrimitive, iSet});
  return S_OK;
}

// The pointer is lent without an AddRef, so a caller that keeps it must take its own reference.
QORGraphicPrimitive* QOR2DCustomRep::GetGP(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetGPSize()) return nullptr;
  return items_[static_cast<std::size_t>(iIndex)].primitive;
}

HRESULT QOR2DCustomRep::GetAttribut(int iIndex, QORGraphicAttributeSet& ioSet) const {
  if (iIndex < 0 || iIndex >= GetGPSize()) return E_INVALIDARG;
  ioSet = items_[static_cast<std::size_t>(iIndex)].attributes;
  return S_OK;
}

HRESULT QOR2DCustomRep::SetAttribut(int iIndex, const QORGraphicAttributeSet& iSet) {
  if (iIndex < 0 || iIndex >= GetGPSize()) return E_INVALIDARG;
  items_[static_cast<std::size_t>(iIndex)].attributes = iSet;
  return S_OK;
}

HRESULT QOR2DCustomRep::Modify(int iIndex, QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet) {
  if (iIndex < 0 || iIndex >= GetGPSize() || !iPrimitive) return E_INVALIDARG;
  Item& item = items_[static_cast<std::size_t>(iIndex)];
  // Passing the primitive already held changes the attributes only; releasing it here could
  // destroy the object that the entry goes on using.
  if (item.primitive != iPrimitive) {
    item.primitive->Release();
    item.primitive = iPrimitive;
  }
  item.attributes = iSet;
  return S_OK;
}

void QOR2DCustomRep::SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha) {
  QOR2DRep::SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
  // Items hold their own copies of the attributes, so the base class's colour alone would not
  // reach them. Items added later keep the colour of their own set.
  for (Item& item : items_) item.attributes.SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
}

void QOR2DCustomRep::AddOwnGeometry(QOR2DBoundingBox& ioBox) const {
  for (const Item& item : items_) item.primitive->AddTo2DBox(ioBox);
}
