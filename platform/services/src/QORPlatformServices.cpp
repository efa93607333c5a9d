// The platform's services, the default entries of the factories: each is
// created on request, by its name or its number. A constant table, so that no
// service registers itself when the platform loads.
#include "QORComponentFactory.h"
#include "QORPLMLinkable.h"
#include "QORTPSDRFServices.h"
#include "QORTPSDimPlacementServices.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"
#include "QORTPSEditorUIZEKSettingCtrl.h"
#include "QORTPSDimensionCreationServices.h"
#include "QORTPSGeometricalReqServices.h"
#include "QORTPSLeaderServices.h"
#include "QORTPSSetStateService.h"
#include "QORTPSStandardFormatsService.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTPSUdfSchemaServices.h"
#include "QORTPSViewRepServices.h"
#include "QORTPSViewModelServices.h"
#include "QORTPSViewService.h"
#include "QORZEKDimensionService.h"
#include "QORZEKDraftingDimensionService.h"
#include "QORZEKElementRepPathService.h"
#include "QORZEKGeometryQueryAnswers.h"
#include "QORZEKGeometryResolver.h"
#include "QORZEKLabelAnalyser.h"
#include "QORZEKModelServices.h"
#include "QORZEKProductService.h"
#include "QORZEKRGEAnnotationService.h"
#include "QORZEKSetKindService.h"
#include "QORVizVisualizationSettingCtrl.h"
#include "QORZEKStandardService.h"

// Hands the factories one constant table that pairs each key with the Create function behind it.
// An entry is keyed either by a name, with 0 in the number column, or by a number within one of
// the four factories, with a null name. The table only refers to the creators: nothing is built
// until a caller runs the function pointer it finds. Some of them, such as the setting
// controllers, answer null when switched off, so finding an entry does not promise an object.
std::span<const QORPlatformService> QORPlatformServices() {
  // A number means something only together with its factory: 72 is QORTPSDRFServices under ZEK but
  // QORZEKLabelAnalyser under ZEKBase, and 26 differs between TPS and TPSBase. Number 0 is no
  // empty mark by itself, since ZEK and ZEKBase each have a nameless entry whose number really is
  // 0; the null name tells the two kinds apart. Keep each pair of factory and number unique among
  // nameless entries. One creator may serve several keys, as QORTPSTTRSElementsService does for 1
  // and 17.
  static constexpr QORPlatformService services[] = {
      {QORPLMLinkable::Name, QORFactory::TPS, 0, &QORPLMLinkable::Create},
      {QORTPSEditorUIZEKSettingCtrl::Name, QORFactory::TPS, 0, &QORTPSEditorUIZEKSettingCtrl::Create},
      {QORTPSEditorUIZEKInfraSettingCtrl::ComponentName, QORFactory::TPS, 0,
       &QORTPSEditorUIZEKInfraSettingCtrl::Create},
      {nullptr, QORFactory::TPS, 26, &QORTPSDimPlacementServices::Create},
      {nullptr, QORFactory::TPSBase, 26, &QORTPSViewRepServices::Create},
      {nullptr, QORFactory::TPS, 42, &QORTPSStandardFormatsService::Create},
      {nullptr, QORFactory::TPSBase, 45, &QORTPSViewService::Create},
      {nullptr, QORFactory::ZEK, 23, &QORZEKModelServices::Create},
      {nullptr, QORFactory::ZEK, 72, &QORTPSDRFServices::Create},
      {nullptr, QORFactory::TPSBase, 60, &QORTPSSetStateService::Create},
      {nullptr, QORFactory::ZEK, 17, &QORZEKRGEAnnotationService::Create},
      {nullptr, QORFactory::ZEK, 12, &QORZEKElementRepPathService::Create},
      {nullptr, QORFactory::ZEKBase, 62, &QORZEKProductService::Create},
      {QORTPSUdfSchemaServices::Name, QORFactory::TPS, 0, &QORTPSUdfSchemaServices::Create},
      {nullptr, QORFactory::TPS, 1, &QORTPSTTRSElementsService::Create},
      {nullptr, QORFactory::TPS, 17, &QORTPSTTRSElementsService::Create},
      {nullptr, QORFactory::ZEK, 0, &QORZEKStandardService::Create},
      {QORTPSGeometricalReqServices::Name, QORFactory::TPS, 0, &QORTPSGeometricalReqServices::Create},
      {nullptr, QORFactory::ZEKBase, 0, &QORZEKGeometryResolver::Create},
      {nullptr, QORFactory::ZEK, 82, &QORZEKDimensionService::Create},
      {nullptr, QORFactory::ZEK, 52, &QORZEKDraftingDimensionService::Create},
      {nullptr, QORFactory::ZEKBase, 72, &QORZEKLabelAnalyser::Create},
      {nullptr, QORFactory::ZEK, 40, &QORZEKGeometryTypeService::Create},
      {QORTPSViewModelServices::Name, QORFactory::TPS, 0, &QORTPSViewModelServices::Create},
      {nullptr, QORFactory::ZEK, 46, &QORZEKSetKindService::Create},
      {QORVizVisualizationSettingCtrl::Name, QORFactory::TPS, 0, &QORVizVisualizationSettingCtrl::Create},
      {nullptr, QORFactory::TPS, 28, &QORTPSLeaderServices::Create},
      {nullptr, QORFactory::TPS, 44, &QORTPSDimensionCreationServices::Create},
  };
  // The span only points at the array, so the array has to be static to outlive this call. Its
  // length comes from the array type, so a new row needs no count changed.
  return services;
}
