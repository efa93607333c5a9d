// A drafting complex text: its text primitives, and the rectangle of its content.
#pragma once

#include "QOR2DCustomRep.h"

class QORDrwComplexTextRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwComplexTextRep)
 public:
  QORDrwComplexTextRep() = default;
  QORDrwComplexTextRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet)
      : QOR2DCustomRep(iPrimitive, iSet) {}
  static QORDrwComplexTextRep* CreateRep();  // null when it cannot be allocated

  // The rectangle of the text content: the box of the text primitives only
  // (decorations excluded); empty when the rep has no text.
  QOR2DBoundingBox GetContentBoundingRect() const;

 protected:
  ~QORDrwComplexTextRep() override = default;
};
