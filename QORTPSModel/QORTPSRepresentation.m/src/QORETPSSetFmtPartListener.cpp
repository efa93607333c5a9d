/*
 * Reacts to part warnings for an annotation set. ReceiveWarning chooses by type between a
 * view-profile update and ReplaceDimensions. The latter works in two passes: it updates the
 * members that pass HasDefaultAndUnfoldedViews and gathers their annotations, then replaces the
 * dimensions of those annotations, and updates the set last.
 */
#include "QORETPSSetFmtPartListener.h"

#include "QORComponentFactory.h"
#include "QORIMfViewResult.h"
#include "QORIPathAccess.h"
#include "QORIPrtContainer.h"
#include "QORIPrtPart.h"
#include "QORIRGE.h"
#include "QORISpecObject.h"
#include "QORITPS.h"
#include "QORIZEKSet.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMmrWarning.h"
#include "QORTPSDimensionUIServices.h"
#include "QORTPSModelToolBox.h"
#include "QORZEKRGEAnnotationService.h"
#include "UpdateInCompatibilityContext.h"

QOR_DEFINE_CLASS(QORETPSSetFmtPartListener, QORCacheExtension, QORIMmiGlobalListener::MetaObject(), QORTracked,
                 "QORTPSSet")
QOR_DEFINE_BOA(QORIMmiGlobalListener, QORETPSSetFmtPartListener)

namespace {

// A member lies on a body shown both in its default 3D view and unfolded.
bool HasDefaultAndUnfoldedViews(QORBaseUnknown* iMember) {
  QORIPathAccess_var access = QORQuery<QORIPathAccess>(iMember);
  if (!QORQuery<QORIRGE>(iMember) || !access) return false;
  QORPathElement* path = nullptr;
  if (FAILED(access->GetPathElement(&path)) || !path) return false;
  QORIMfViewResult_var views =
      QORVar<QORIMfViewResult>::Adopt(static_cast<QORIMfViewResult*>(path->Search(IID_QORIMfViewResult)));
  // The path serves only for the search, so it is released before the views are tested and no
  // return below has to do it.
  path->Release();
  return views && views->GetView("MfDefault3DView") && views->GetView("MfUnfoldedView");
}

}  // namespace

HRESULT QORETPSSetFmtPartListener::ReceiveWarning(QORMmrWarning* iWarning) {
  if (!iWarning) return E_INVALIDARG;
  QORMmrWarningType type = 0;
  iWarning->GetWarningType(&type);
  // These two types are handled before the dispatcher is read, so they act whichever dispatcher
  // sent them. Type 2 counts only when its dispatcher answers QORIPrtPart.
  if (type == 5 || type == 6) return ReplaceDimensions();
  QORIMmiGlobalDispatcher_var dispatcher;
  iWarning->GetWarningDispatcher(&dispatcher);
  if (type == 2 && QORQuery<QORIPrtPart>(dispatcher))
    return QORTPSModelToolBox::UpdateViewProfil(QORQuery<QORIZEKSet>(this), 0);
  return S_OK;
}

HRESULT QORETPSSetFmtPartListener::ReplaceDimensions() {
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(this);
  QORISpecObject_var spec = QORQuery<QORISpecObject>(this);
  if (!set || !spec) return S_OK;

  QORListValQORBaseUnknown_var members;
  QORBaseUnknown_var container;
  spec->GetContainer(container.Out());
  // Without such a container the member list stays empty and both passes do nothing, but the set
  // itself is still updated at the end.
  if (QORIPrtContainer_var memberSource = QORQuery<QORIPrtContainer>(container))
    memberSource->ListMembersAnswering("QORIRGE", &members);

  RGEAnnotationService_var service;
  QORZEKInstantiateComponent(17, IID_RGEAnnotationService, service.OutPointer());
  QORListValQORBaseUnknown_var annotations;
  for (int index = 1; index <= members.Size(); ++index) {
    QORBaseUnknown* member = members[index].get();
    if (!HasDefaultAndUnfoldedViews(member)) continue;
    // The member is updated before its annotations are collected. One without QORISpecObject skips
    // the update but still has its annotations collected.
    if (QORISpecObject_var memberSpec = QORQuery<QORISpecObject>(member))
      UpdateInCompatibilityContext(memberSpec.get(), true);
    // Without the service no annotation is gathered, so no dimension is replaced, while the
    // members are still updated.
    if (service) service->CollectAnnotations(member, &annotations);
  }
  service = nullptr;
  members.RemoveAll();

  // A failed allocation gives null instead of throwing: the loop is then skipped, deleting null
  // does nothing, and the final update still runs.
  QORTPSDimensionUIServices* dimensions = new (std::nothrow) QORTPSDimensionUIServices();
  for (int index = 1; dimensions && index <= annotations.Size(); ++index)
    if (QORITPS_var annotation = QORQuery<QORITPS>(annotations[index].get()))
      dimensions->ReplaceDraftingDimensionWithNewTTRS(annotation.get(), 1, 0, nullptr);
  delete dimensions;

  UpdateInCompatibilityContext(spec.get(), false);
  return S_OK;
}
