#include "QORETPSVisuUpdateView.h"

#include "QORETPSVisuUpdateBase.h"
#include "QORETPSVisuUpdateSet.h"
#include "QORITPSSubNodeManager.h"
#include "QORITPSView.h"
#include "QORSysSettingRepository.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateView, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSView",
                 "QORTPSExtractionView")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateView, QORTieNew)

namespace {

// Whether annotations are shown under the view nodes (0 when the setting
// cannot be read).
bool AnnotationsUnderViews() {
  int value = 0;
  QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor", 0, 1, nullptr);
  if (editor) editor->ReadSetting("TPS_NODE_ANNOTUNDERVIEW_SETTING", &value, 1);
  return value != 0;
}

QORBaseUnknown_var SetOf(QORBaseUnknown* iView) {
  QORITPSView_var view = QORQuery<QORITPSView>(iView);
  QORBaseUnknown_var set;
  if (view) view->GetSet(set.Out());
  return set;
}

}  // namespace

HRESULT QORETPSVisuUpdateView::RetrieveFathers(QORRawCollPV& oFathers) {
  QORBaseUnknown* view = GetImpl();
  QORBaseUnknown_var set = SetOf(view);
  QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(set.get());
  QORBaseUnknown_var node;
  if (manager) manager->GetSubNode(view, node.Out());
  return QORETPSVisuUpdateBase::AppendFather(node.get(), oFathers) ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateView::SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) {
  return QORETPSVisuUpdateBase::AppendFather(SetOf(GetImpl()).get(), oFathers) ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateView::CreateVisuOfRelatedFeatures(QORIModelEvents* iEvents) {
  if (!AnnotationsUnderViews()) return QORETPSVisuUpdateAdapt::CreateVisuOfRelatedFeatures(iEvents);
  return QORETPSVisuUpdateSet::CreateSubNodeVisus(GetImpl(), iEvents);
}
