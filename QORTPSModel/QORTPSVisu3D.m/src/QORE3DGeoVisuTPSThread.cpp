/*
 * Shows a thread by gathering the current representations of its three elements in one bag and
 * colouring the bag by the thread's status. An element without a visu or a current representation
 * is simply left out.
 */
#include "QORE3DGeoVisuTPSThread.h"

#include "QOR3DBagRep.h"
#include "QORThreadInterfaces.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTPSThread, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "TPSCGThread")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuTPSThread, QORTieReuse)

QORRep* QORE3DGeoVisuTPSThread::BuildRep() {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  if (!bag) return nullptr;
  ConnectVisuUpdate();
  // A thread that is not visualized or is broken still returns a bag, but an empty one without
  // status colour; the update connection is already made by then.
  if (!IsSetVisualized() || IsBroken()) return bag;
  if (QORITPSThread_var thread = QORQuery<QORITPSThread>(GetImpl())) {
    using Getter = HRESULT (QORITPSThread::*)(QORBaseUnknown**);
    for (Getter get :
         {&QORITPSThread::GetFirstElement, &QORITPSThread::GetSecondElement, &QORITPSThread::GetThirdElement}) {
      QORBaseUnknown_var element;
      (thread.get()->*get)(element.Out());
      QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(element.get());
      // The element's current representation: nothing is built for it here.
      if (QORRep* rep = visu ? visu->GiveRep() : nullptr) bag->AddChild(rep);
    }
  }
  ApplyStatusColour(bag);
  return bag;
}

HRESULT QORE3DGeoVisuTPSThread::DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) {
  return QORExtIVisu::DecodeGraphic(iPickPath, oPathElement);
}
