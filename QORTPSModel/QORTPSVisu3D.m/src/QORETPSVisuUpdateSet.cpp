#include "QORETPSVisuUpdateSet.h"

#include <new>

#include "QORComponentFactory.h"
#include "QORCreate.h"
#include "QORETPSVisuUpdateBase.h"
#include "QORIModelEvents.h"
#include "QORISpecObject.h"
#include "QORITPSList.h"
#include "QORITPSSubNodeManager.h"
#include "QORZEKSetKindService.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateSet, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSSet",
                 "QORTPSResultSet")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateSet, QORTieNew)

namespace {
constexpr int kSetService = 46;
constexpr int kKindWithFatherFeature = 1;
}  // namespace

HRESULT QORETPSVisuUpdateSet::ReadSetKind(QORBaseUnknown* iSet, int* oKind) {
  if (!iSet) return E_FAIL;
  QORIZEKSetKindServices_var service;
  if (FAILED(QORZEKInstantiateComponent(kSetService, IID_QORIZEKSetKindServices, service.OutPointer())) || !service)
    return E_FAIL;
  return SUCCEEDED(service->GetSetKind(iSet, oKind)) ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateSet::GetGraphFather(QORBaseUnknown** oFather) {
  if (!oFather) return E_FAIL;
  int kind = 0;
  if (FAILED(ReadSetKind(GetImpl(), &kind))) return E_FAIL;
  return QORETPSVisuUpdateAdapt::GetGraphFather(oFather);
}

HRESULT QORETPSVisuUpdateSet::RetrieveFathers(QORRawCollPV& oFathers) {
  QORBaseUnknown* set = GetImpl();
  int kind = 0;
  if (FAILED(ReadSetKind(set, &kind))) return E_FAIL;
  if (kind == kKindWithFatherFeature) {
    QORISpecObject_var spec = QORQuery<QORISpecObject>(set);
    QORBaseUnknown_var father;
    if (spec) spec->GetFather(father.Out());
    QORETPSVisuUpdateBase::AppendFather(father.get(), oFathers);
  }
  return oFathers.Size() > 0 ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateSet::CreateSubNodeVisus(QORBaseUnknown* iNode, QORIModelEvents* iEvents) {
  if (!iEvents) return E_FAIL;
  QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(iNode);
  if (!manager) return E_FAIL;
  QORITPSList* subNodes = nullptr;
  if (FAILED(manager->GetSubNodes(&subNodes)) || !subNodes) return E_FAIL;
  int count = 0;
  subNodes->Count(&count);
  int sent = 0;
  for (int index = 0; index < count; ++index) {
    QORBaseUnknown_var item;
    if (FAILED(subNodes->Item(index, item.Out())) || !item) continue;
    QORBaseUnknown_var child = QORQuery<QORBaseUnknown>(item.get());
    if (!child) continue;
    QORCreate* create = new (std::nothrow) QORCreate(child.get(), iNode, 0);
    if (!create) continue;
    iEvents->Dispatch(*create);
    create->Release();
    ++sent;
  }
  subNodes->Release();
  return sent == count ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateSet::CreateVisuOfRelatedFeatures(QORIModelEvents* iEvents) {
  return CreateSubNodeVisus(GetImpl(), iEvents);
}
