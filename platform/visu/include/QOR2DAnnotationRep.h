// The 2D representation of a drafting annotation's graphic sub-elements: each
// primitive carries the identifier of the sub-element it draws (a dimension
// line, an extension line, the value...), so that a pick on a primitive can be
// decoded into the sub-element.
#pragma once

#include <vector>

#include "QOR2DCustomRep.h"

class QOR2DAnnotationRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QOR2DAnnotationRep)
 public:
  QOR2DAnnotationRep() = default;
  static QOR2DAnnotationRep* CreateRep();  // null when it cannot be allocated

  // Adds a primitive (adopted) drawing the sub-element iIdentifier.
  HRESULT AddIdentifiedGP(QORGraphicPrimitive* iPrimitive, int iIdentifier,
                          const QORGraphicAttributeSet& iSet = QORGraphicAttributeSet());
  // The identifier of the primitive at iIndex; 0 out of range or for a
  // primitive added without one.
  int GetIdentifierFromGPIndex(int iIndex) const;

 protected:
  ~QOR2DAnnotationRep() override = default;

 private:
  std::vector<int> identifiers_;
};
