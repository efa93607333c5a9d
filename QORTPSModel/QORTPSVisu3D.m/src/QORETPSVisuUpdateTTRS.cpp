#include "QORETPSVisuUpdateTTRS.h"

#include "QORETPSVisuUpdateBase.h"
#include "QORIPrtContainer.h"
#include "QORISpecObject.h"
#include "QORITPSSubNodeManager.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateTTRS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORMfTTRS",
                 "QORMmrTTRS")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateTTRS, QORTieNew)

HRESULT QORETPSVisuUpdateTTRS::RetrieveFathers(QORRawCollPV& oFathers) {
  QORBaseUnknown* ttrs = GetImpl();
  QORISpecObject_var spec = QORQuery<QORISpecObject>(ttrs);
  if (!spec) return E_FAIL;
  QORBaseUnknown_var container;
  spec->GetContainer(container.Out());
  QORIPrtContainer_var members = QORQuery<QORIPrtContainer>(container.get());
  QORListValQORBaseUnknown_var privateSets;
  if (members) members->ListMembersAnswering("QORITPSPrivateSet", &privateSets);
  bool appended = false;
  for (int position = 1; position <= privateSets.Size(); ++position) {
    QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(privateSets[position].get());
    if (!manager) continue;
    QORBaseUnknown_var node;
    if (SUCCEEDED(manager->GetSubNode(ttrs, node.Out())) && node)
      appended = QORETPSVisuUpdateBase::AppendFather(node.get(), oFathers) || appended;
  }
  return appended ? S_OK : E_FAIL;
}
