/*
 * Holds primitives, each with an attribute set and an integer kind, and adds them to the bounding
 * sphere. The three belong to one entry, so a single index reaches them all.
 */
#include "QOR3DCustomRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QOR3DCustomRep, QOR3DRep)

QOR3DCustomRep* QOR3DCustomRep::CreateRep() { return new (std::nothrow) QOR3DCustomRep(); }

QOR3DCustomRep::~QOR3DCustomRep() {
  // Each entry gives up one reference, so a primitive entered twice must have brought two.
  for (Item& item : items_) item.primitive->Release();
}

HRESULT QOR3DCustomRep::AddGP(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet, int iKind) {
  if (!iPrimitive) return E_INVALIDARG;
  // There is no AddRef: on success the caller's reference passes to the list, while a refused call
  // leaves the list unchanged.
  items_.push_back(Item{iPrimitive, iSet, iKind});
  return S_OK;
}

int QOR3DCustomRep::GetGPKind(int iIndex) const {
  // The answer -1 marks an index outside the list, though AddGP accepts any kind, including -1.
  if (iIndex < 0 || iIndex >= GetGPSize()) return -1;
  return items_[static_cast<std::size_t>(iIndex)].kind;
}

QORGraphicPrimitive* QOR3DCustomRep::GetGP(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetGPSize()) return nullptr;
  return items_[static_cast<std::size_t>(iIndex)].primitive;
}

HRESULT QOR3DCustomRep::GetAttribut(int iIndex, QORGraphicAttributeSet& ioSet) const {
  if (iIndex < 0 || iIndex >= GetGPSize()) return E_INVALIDARG;
  // The caller gets a copy; changes to it take effect only through SetAttribut.
  ioSet = items_[static_cast<std::size_t>(iIndex)].attributes;
  return S_OK;
}

HRESULT QOR3DCustomRep::SetAttribut(int iIndex, const QORGraphicAttributeSet& iSet) {
  if (iIndex < 0 || iIndex >= GetGPSize()) return E_INVALIDARG;
  items_[static_cast<std::size_t>(iIndex)].attributes = iSet;
  return S_OK;
}

void QOR3DCustomRep::SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha) {
  QOR3DRep::SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
  // Each entry has its own attributes, so the colour is written into every one as well as into the
  // base class.
  for (Item& item : items_) item.attributes.SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
}

void QOR3DCustomRep::ComputeSphere(QOR3DBoundingSphere& oSphere) const {
  // The primitives enter the sphere first, and the base class then continues with the same sphere.
  for (const Item& item : items_) item.primitive->AddTo3DSphere(oSphere);
  QOR3DRep::ComputeSphere(oSphere);
}
