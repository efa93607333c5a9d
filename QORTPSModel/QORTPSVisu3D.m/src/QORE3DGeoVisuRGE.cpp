/*
 * Builds an element's representation as a new bag around the one its surface-set visu gives;
 * without that visu or representation the bag stays empty, and null means that no bag could be
 * created.
 */
#include "QORE3DGeoVisuRGE.h"

#include "QOR3DBagRep.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITTRS3DGeoVisu.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuRGE, QORDataExtension, QORExtIVisu::MetaObject(), QORTracked, "QORMmrRGE",
                 "QORMFRGEExtension")
QOR_DEFINE_TIE(QORITPS3DGeoVisu, QORE3DGeoVisuRGE, QORTieReuse)

QORRep* QORE3DGeoVisuRGE::BuildRep() {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  if (!bag) return nullptr;
  QORITTRS3DGeoVisu_var visu = QORQuery<QORITTRS3DGeoVisu>(GetImpl());
  if (QORRep* rep = visu ? visu->GiveRep() : nullptr) bag->AddChild(rep);
  return bag;
}
