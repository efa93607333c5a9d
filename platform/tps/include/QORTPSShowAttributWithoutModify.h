// The notification that an annotation's show state changed while nothing
// else of it did: a visual-property notification of the show property
// (property type 7, geometry type 0) whose values carry the show attribute.
// A visu that receives it has nothing to recolour.
#pragma once

#include "QORModifyVisProperties.h"
#include "QORShowAttribut.h"

class QORTPSShowAttributWithoutModify : public QORModifyVisProperties {
  QOR_VISU_DECLARE_CLASS(QORTPSShowAttributWithoutModify)
 public:
  QORTPSShowAttributWithoutModify(QORBaseUnknown* iObject, QORShowAttribut iShow);

  QORShowAttribut GetShowAttribut() const { return show_; }

 protected:
  ~QORTPSShowAttributWithoutModify() override = default;

 private:
  QORShowAttribut show_;
};
