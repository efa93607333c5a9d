// A 2D representation that draws its own graphic primitives, each with its
// own graphic attribute set. The rep adopts the reference of every primitive
// it is given (see QORGraphicPrimitive) and releases it when the primitive
// is replaced or the rep is freed.
#pragma once

#include <vector>

#include "QOR2DRep.h"
#include "QORGraphicPrimitive.h"

class QOR2DCustomRep : public QOR2DRep {
  QOR_VISU_DECLARE_CLASS(QOR2DCustomRep)
 public:
  QOR2DCustomRep() = default;
  // A rep over one primitive (adopted) drawn with iSet; the rep's own
  // attribute set is iSet too.
  QOR2DCustomRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet);

  // Adds a primitive (adopted); E_INVALIDARG for a null one.
  HRESULT AddGP(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet = QORGraphicAttributeSet());
  int GetGPSize() const { return static_cast<int>(items_.size()); }
  // The primitive at iIndex (0 to GetGPSize() - 1), no reference added; null out of range.
  QORGraphicPrimitive* GetGP(int iIndex) const;
  // The attribute set of the primitive at iIndex; E_INVALIDARG out of range
  // (ioSet unchanged).
  HRESULT GetAttribut(int iIndex, QORGraphicAttributeSet& ioSet) const;
  HRESULT SetAttribut(int iIndex, const QORGraphicAttributeSet& iSet);
  // Replaces the primitive and the attribute set at iIndex; the new
  // primitive is adopted unless it is the one already there.
  HRESULT Modify(int iIndex, QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet);

  // Also colours every primitive, so that what is drawn takes the colour.
  void SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha) override;

 protected:
  ~QOR2DCustomRep() override;
  void AddOwnGeometry(QOR2DBoundingBox& ioBox) const override;

 private:
  struct Item {
    QORGraphicPrimitive* primitive;
    QORGraphicAttributeSet attributes;
  };
  std::vector<Item> items_;
};
