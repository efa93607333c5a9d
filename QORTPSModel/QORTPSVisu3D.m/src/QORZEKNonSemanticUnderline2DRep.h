// The wavy underline that marks a non-semantic annotation: a custom 2D rep
// of its own class so that the underline can be found by its class name
// (copied into highlights, given line attributes). A component of its own
// (kind 1, late type "QORNull"), entered in no dictionary; made with new.
#pragma once

#include "QOR2DCustomRep.h"

class QORZEKNonSemanticUnderline2DRep : public QOR2DCustomRep {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORZEKNonSemanticUnderline2DRep(QORGraphicPrimitive* iPrimitive, const QORGraphicAttributeSet& iSet)
      : QOR2DCustomRep(iPrimitive, iSet) {}

 protected:
  ~QORZEKNonSemanticUnderline2DRep() override = default;
};
