#include "QORE3DGeoVisuTTRSMk1.h"

#include "QOR3DBagRep.h"
#include "QORComponentFactory.h"
#include "QORIRGE.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITTRS.h"
#include "QORIUnknownList.h"
#include "QOROwnedRep.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTTRSMk1, QORDataExtension, QORExtIVisu::MetaObject(), QORTracked, "QORMfTTRS",
                 "QORMmrTTRS", "QOR_*TOLERANC_SING", "QOR_*TOLERANC_TTRS", "QOR_*TOLERANC_TTR1", "QOR_*TOLERANC_TTR2",
                 "QOR_*TOLERANC_TTR3", "QOR_*TOLERANC_PATT", "QOR_*TOLERANC_PROF")
QOR_DEFINE_TIE(QORITPS3DGeoVisu, QORE3DGeoVisuTTRSMk1, QORTieReuse)

namespace {

// A new representation of the object's surface-set visu, handed to the bag
// (nothing when the object has no such visu or it builds nothing).
bool AddNewRepOf(QORBaseUnknown* iObject, QORRep* iBag) {
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(iObject);
  if (!visu) return false;
  QOROwnedRep<> rep(visu->BuildRep());
  if (!rep) return false;
  rep.GiveTo(iBag);
  return true;
}

}  // namespace

QORRep* QORE3DGeoVisuTTRSMk1::BuildRep() {
  QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
  if (!bag) return nullptr;
  QORBaseUnknown* object = GetImpl();
  QORITTRS_var ttrs = QORQuery<QORITTRS>(object);
  if (!ttrs) return bag.Release();
  int composite = 0;
  ttrs->IsComposite(&composite);
  if (composite)
    AddMemberReps(object, bag.get());
  else
    AddElementReps(object, bag.get());
  return bag.Release();
}

void QORE3DGeoVisuTTRSMk1::AddMemberReps(QORBaseUnknown* iTTRS, QORRep* iBag) {
  QORITPSTTRSElementServices_var elements;
  QORTPSInstantiateComponent(17, IID_QORITPSTTRSElementServices, elements.OutPointer());
  QORIUnknownList* members = nullptr;
  if (!elements || FAILED(elements->ListElements(iTTRS, 0, &members, 0)) || !members) return;
  unsigned count = 0;
  members->Count(&count);
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var member;
    if (SUCCEEDED(members->Item(index, member.Out())) && member) AddNewRepOf(member.get(), iBag);
  }
  members->Release();
}

void QORE3DGeoVisuTTRSMk1::AddElementReps(QORBaseUnknown* iTTRS, QORRep* iBag) {
  QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
  QORListValQORBaseUnknown_var components;
  if (!ttrs || FAILED(ttrs->GetComponents(&components))) return;
  for (int position = 1; position <= components.Size(); ++position) {
    QORIRGE_var element = QORQuery<QORIRGE>(components[position].get());
    if (!element) continue;
    AddNewRepOf(element.get(), iBag);
  }
}
