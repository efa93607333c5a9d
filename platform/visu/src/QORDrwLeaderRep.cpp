/*
 * Applies the colour-to-width properties to the leader itself, passes the result on, and records
 * the call and its values.
 */
#include "QORDrwLeaderRep.h"

#include <new>

#include "QORExtIVisu.h"

QOR_VISU_DEFINE_CLASS(QORDrwLeaderRep, QOR2DCustomRep)

QORDrwLeaderRep* QORDrwLeaderRep::CreateRep() { return new (std::nothrow) QORDrwLeaderRep(); }

HRESULT QORDrwLeaderRep::ApplyVisProperties(const QORVisPropertiesValues& iValues) {
  ++calls_;
  last_ = iValues;
  return QORExtIVisu::ApplyVisProperties(this, QORVPColorToWidth, iValues);
}
