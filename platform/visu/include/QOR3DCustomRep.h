// A 3D representation that draws its own graphic primitives, each with its
// own graphic attribute set. Like QOR2DCustomRep, it adopts the reference of
// every primitive it is given and releases it when it is freed.
#pragma once

#include <vector>

#include "QOR3DRep.h"
#include "QORGraphicPrimitive.h"

class QOR3DCustomRep : public QOR3DRep {
  QOR_VISU_DECLARE_CLASS(QOR3DCustomRep)
 public:
  QOR3DCustomRep() = default;
  static QOR3DCustomRep* CreateRep();  // null when it cannot be allocated

  // Adds a primitive (adopted) of a kind (the host's primitive kinds of a
  // rep: 0, 1, 2, 8; 0 when not given); E_INVALIDARG for a null one.
  HRESULT AddGP(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet = QORGraphicAttributeSet(),
                int iKind = 0);
  // The kind of the primitive at iIndex; -1 out of range.
  int GetGPKind(int iIndex) const;
  int GetGPSize() const { return static_cast<int>(items_.size()); }
  // The primitive at iIndex, no reference added; null out of range.
  QORGraphicPrimitive* GetGP(int iIndex) const;
  HRESULT GetAttribut(int iIndex, QORGraphicAttributeSet& ioSet) const;
  HRESULT SetAttribut(int iIndex, const QORGraphicAttributeSet& iSet);

  // Also colours every primitive.
  void SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha) override;

 protected:
  ~QOR3DCustomRep() override;
  // The primitives' geometry, then the 3D children's spheres.
  void ComputeSphere(QOR3DBoundingSphere& oSphere) const override;

 private:
  struct Item {
    QORGraphicPrimitive* primitive;
    QORGraphicAttributeSet attributes;
    int kind;
  };
  std::vector<Item> items_;
};
