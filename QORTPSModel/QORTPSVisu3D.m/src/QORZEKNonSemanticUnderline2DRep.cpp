#include "QORZEKNonSemanticUnderline2DRep.h"

#include "QORObjectModeler.h"

QORMetaClass* QORZEKNonSemanticUnderline2DRep::MetaObject() {
  static QORMetaClass* const meta = vbr::internal::fct_RetrieveMetaObject(
      "QORZEKNonSemanticUnderline2DRep", QORComponent, QOR2DCustomRep::MetaObject(), "QORNull", "QORTPSModel",
      sizeof(QORZEKNonSemanticUnderline2DRep));
  return meta;
}

QORMetaClass* QORZEKNonSemanticUnderline2DRep::GetMetaObject() const { return MetaObject(); }
