/*
 * Wraps the element service and its raw out-pointers in handles, so a caller holds either an owned
 * object or null and releases nothing itself.
 */
#include "RGEList.h"

#include "QORComponentFactory.h"

QORVar<QORITPSTTRSElementServices> CreateElementService() {
  QORITPSTTRSElementServices* service = nullptr;
  QORTPSInstantiateComponent(1, IID_QORITPSTTRSElementServices, reinterpret_cast<void**>(&service));
  return QORVar<QORITPSTTRSElementServices>::Adopt(service);
}

QORVar<QORIUnknownList> ListRGEs(QORITPSTTRSElementServices* iService, QORITTRS* iTTRS) {
  QORIUnknownList* list = nullptr;
  if (FAILED(iService->ListElements(iTTRS, 3, &list, 0))) {
    if (list) list->Release();
    return {};
  }
  return QORVar<QORIUnknownList>::Adopt(list);
}

QORFace* QORFaceOf(QORBaseUnknown* iCell) {
  // The kind is tested first because the static cast checks nothing by itself.
  return iCell && iCell->IsAKindOf(QORFace::ClassName()) ? static_cast<QORFace*>(iCell) : nullptr;
}
