/*
 * Applies visual properties to a leader rep and its whole subtree, parents before children, while
 * recording the call count and the last values.
 */
#include "QORAnn3DLeaderRep.h"

#include <new>

#include "QORExtIVisu.h"

QOR_VISU_DEFINE_CLASS(QORAnn3DLeaderRep, QOR3DBagRep)

QORAnn3DLeaderRep* QORAnn3DLeaderRep::CreateRep() { return new (std::nothrow) QORAnn3DLeaderRep(); }

namespace {
void ApplyBelow(QORRep* iRep, const QORVisPropertiesValues& iValues) {
  QORExtIVisu::ApplyVisProperties(iRep, QORVPColorToWidth, iValues);
  for (int index = 0; index < iRep->GetChildCount(); ++index) ApplyBelow(iRep->GetChild(index), iValues);
}
}  // namespace

HRESULT QORAnn3DLeaderRep::ApplyVisProperties(const QORVisPropertiesValues& iValues) {
  ++calls_;
  last_ = iValues;
  ApplyBelow(this, iValues);
  // The results of the single applications are not collected, so the return is S_OK regardless.
  return S_OK;
}
