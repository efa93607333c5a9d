#include "QORETPSVisuUpdateNotUnderViewTPS.h"

#include "QORETPSVisuUpdateBase.h"
#include "QORIModelEvents.h"
#include "QORITPS.h"
#include "QORITPSSubNodeManager.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateNotUnderViewTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSReferenceFrame")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateNotUnderViewTPS, QORTieNew)

namespace {
QORBaseUnknown_var SetOf(QORBaseUnknown* iFrame) {
  QORITPS_var frame = QORQuery<QORITPS>(iFrame);
  QORBaseUnknown_var set;
  if (frame) frame->GetSet(set.Out());
  return set;
}
}  // namespace

// A null out-pointer is refused: writing the preset null through it would
// write through null.
HRESULT QORETPSVisuUpdateNotUnderViewTPS::GetDispatcher(QORIModelEvents** oDispatcher) {
  if (!oDispatcher) return E_FAIL;
  *oDispatcher = nullptr;
  return GetImpl()->QueryInterface(IID_QORIModelEvents, reinterpret_cast<void**>(oDispatcher));
}

HRESULT QORETPSVisuUpdateNotUnderViewTPS::RetrieveFathers(QORRawCollPV& oFathers) {
  QORBaseUnknown* frame = GetImpl();
  QORBaseUnknown_var set = SetOf(frame);
  if (!set) return E_FAIL;
  QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(set.get());
  if (!manager) return QORETPSVisuUpdateBase::AppendFather(set.get(), oFathers) ? S_OK : E_FAIL;
  QORBaseUnknown_var node;
  manager->GetSubNode(frame, node.Out());
  return QORETPSVisuUpdateBase::AppendFather(node.get(), oFathers) ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateNotUnderViewTPS::SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) {
  return QORETPSVisuUpdateBase::AppendFather(SetOf(GetImpl()).get(), oFathers) ? S_OK : E_FAIL;
}
