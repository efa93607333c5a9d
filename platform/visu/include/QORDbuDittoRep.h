// The 2D representation of a ditto (a reusable drafting detail): its
// children are the ditto's parts, each identified by the ditto's own ids.
#pragma once

#include "QOR2DRep.h"

class QORDbuDittoRep : public QOR2DRep {
  QOR_VISU_DECLARE_CLASS(QORDbuDittoRep)
 public:
  QORDbuDittoRep() = default;
  static QORDbuDittoRep* CreateRep();

  // Adds the child and gives it the identificator iId (the child's previous
  // identificator is replaced); the results are those of AddChild.
  HRESULT AddIdentifiedChild(QORRep* iChild, int iId);
  HRESULT AddIdentifiedChild(QORRep* iChild, const QORModelIdentificator& iId);

 protected:
  ~QORDbuDittoRep() override = default;
};
