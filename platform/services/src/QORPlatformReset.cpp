#include "QORPlatformReset.h"

#include "QOR3DMarkerGPEditHelper.h"
#include "QORAnn3DLeaderToolbox.h"
#include "QORAnnDimensionSwap.h"
#include "QORTPSSemanticGDTAdvance.h"
#include "QORAnnotation3DVisuToolbox.h"
#include "QORAssertion.h"
#include "QORBaseUnknown.h"
#include "QORBatchMode.h"
#include "QORCellTessellator.h"
#include "QORColorMap.h"
#include "QORCommandHeader.h"
#include "QORCompatibilityContext.h"
#include "QORComponentFactory.h"
#include "QORDbiPLMComponentsToolbox.h"
#include "QORDftGenRequestAdpt.h"
#include "QORDibTolerances.h"
#include "QORDisplayMetrics.h"
#include "QORDistancePointBody.h"
#include "QORIntersectionCrvSur.h"
#include "QORProjectionPtSur.h"
#include "QORDrwAnnotRepServices.h"
#include "QOREBuildDim.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORError.h"
#include "QOREventSubscriber.h"
#include "QORFrmEditor.h"
#include "QORFrmLayout.h"
#include "QORGeomVisuTessParamAccess.h"
#include "QORGetUniqueIdentifier.h"
#include "QORGlobalFunctions2.h"
#include "QORITTRSExpertAdvisor.h"
#include "QORITTRSVersionningServices.h"
#include "QORKweServices.h"
#include "QORLog.h"
#include "QORMsgCatalog.h"
#include "QORMathComputeRGE.h"
#include "QORTPSExpertDRFAdapter.h"
#include "QOROmbUndoStack.h"
#include "QORPolyVisuBVHMinimalDistance.h"
#include "QORPolyVisuSimpleClashOper.h"
#include "QORPrint2DRepImage.h"
#include "QORSetTTRSFactory.h"
#include "QORStackContext.h"
#include "QORSysSettingRepository.h"
#include "QORTPSAnnotSetNavToolbox.h"
#include "QORTPSDRFServices.h"
#include "QORTPSDatumReferenceFrameServices.h"
#include "QORTPSDimPlacementServices.h"
#include "QORTPSDimUtility.h"
#include "QORTPSDimensionUIServices.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"
#include "QORTPSEditorUIZEKSettingCtrl.h"
#include "QORTPSGeometricalReqServices.h"
#include "QORTPSMBDServices.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSSemanticDimBAULTextServices.h"
#include "QORTPSSetObject.h"
#include "QORTPSSavedViewObject.h"
#include "QORTPSSetStateService.h"
#include "QORZEKSetKindService.h"
#include "QOR3DGeoVisuSetAdapt.h"
#include "QOROmbUndoRedoObserverServices.h"
#include "QORTTRSSetManagementServices.h"
#include "QORVizVisualizationSettingCtrl.h"
#include "QORTPSStandardFormatsService.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTPSUdfSchemaServices.h"
#include "QORTPSViewRepServices.h"
#include "QORTPSViewModelServices.h"
#include "QORTPSViewService.h"
#include "QORTPSWQZOperatorsToolBox.h"
#include "QORTTRSAdvisorStandIn.h"
#include "QORTTRSBaseServices.h"
#include "QORTTRSPrismComplexShapeConstThickToolBox.h"
#include "QORTTRSSetCacheServices.h"
#include "QORTolerance.h"
#include "QORUSMMonitor.h"
#include "QORVisManager.h"
#include "QORWQZContainer.h"
#include "QORWQZDistanceMin.h"
#include "QORZEKDimensionService.h"
#include "QORZEKDraftingDimensionService.h"
#include "QORZEKElementRepPathService.h"
#include "QORZEKGeometryQueryAnswers.h"
#include "QORZEKGeometryResolver.h"
#include "QORZEKLabelAnalyser.h"
#include "QOROmyOnlineOfflineSwitch.h"
#include "QORTPSDimensionCreationServices.h"
#include "QORTPSLeaderServices.h"
#include "QORZEKModelServices.h"
#include "QORZEKProductService.h"
#include "QORZEKRGEAnnotationService.h"
#include "QORZEKStandardService.h"
#include "WQZTkCompatCtx.h"
#include "QORAnnSubscriptionToolbox.h"
#include "QORCGUpdateInterfaces.h"
#include "QORKweInterfaces.h"
#include "QORSpecObjectData.h"
#include "QORTechnoResultServicesStandIn.h"

void QORResetPlatform() {
  QORMsgCatalog::Reset();
  QORTPSViewModelServices::Reset();
  QORTPSSemanticGDTAdvance::Reset();
  QORTPSSavedViewObject::ResetCurrentChanges();
  // om
  QORComponentFactory::ResetBindings();
  QORAllocationFailuresReset();
  QOROmbUndoStack::Reset();
  // system
  QORClearAssertionRecords();
  QORLog::Clear();
  QORError::ClearFlushes();
  QORError::QORCleanLastError();
  QORCompatibilityContext::Reset();
  WQZTkCompatCtx::ResetRethrowCount();
  // math
  QORResetDefaultTolerance();
  QORResetToleranceErrorReportCount();
  // geom
  QORWQZResetContainerCount();
  QORWQZResetDistanceMinCounts();
  QORDistancePointBody::ResetCreatedCount();
  QORProjectionPtSur::ResetCreatedCount();
  QORIntersectionCrvSur::ResetCreatedCount();
  // visu
  QORBatchMode::Reset();
  QORDisplayMetrics::Reset();
  QORColorMap::Reset();
  QORPolyVisuSimpleClashOper::ResetRunCount();
  QORPolyVisuBVHMinimalDistance::Reset();
  QORVisManager::Reset();
  QORDrwAnnotRepServices::SetSplitFails(false);
  QORPrint2DRepImage::SetCreatesNoSupport(false);
  QORGeomVisuTessParamAccess::Reset();
  // om: the code-extension stack context's count
  QORCodeExtensionStackContext::ResetCount();
  // visu: the frames (the layout and the current editor)
  QORFrmEditor::SetCurrentEditor(nullptr);
  QORFrmLayout::RemoveCurrentLayout();
  // settings
  QORSysSettingRepository::RemoveAll();
  QORTPSEditorUIZEKSettingCtrl::Reset();
  QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
  QORTPSEditorUIZEKInfraSettingCtrl::SetAvailable(true);
  // events, usm, drafting
  QOREventSystem::Reset();
  QORCommandHeader::SetLastCommandName("");
  QORUSMMonitor::Reset();
  QORDibTolerances::Reset();
  // tps
  QOREBuildDim::Reset();
  QORAnnotation3DVisuToolbox::ClearCalls();
  QORAnnotation3DVisuToolbox::SetBuildFails(false);
  QORAnn3DLeaderToolbox::ClearCalls();
  QORTPSModelToolBox::ClearCalls();
  QORZEKModelServices::Reset();
  QORTPSLeaderServices::Reset();
  QORTPSDimensionCreationServices::Reset();
  QOROmyOnlineOfflineSwitch::Reset();
  QORTPSMBDServices::Reset();
  QORTPSDimPlacementServices::Reset();
  QORTPSViewService::Reset();
  QORTPSViewRepServices::Reset();
  QORTPSAnnotSetNavToolbox::Reset();
  QORResetUniqueIdentifiers();
  QORTTRSAdvisorStandIn::Reset();
  QORETPSVisuUpdateAdapt::ClearRequests();
  QORTPSDRFServices::ClearCalls();
  QORTPSWQZOperatorsToolBox::ResetCalls();
  QORTPSSemanticDimBAULTextServices::Reset();
  QORTPSStandardFormatsService::Reset();
  QORTPSDimUtility::Reset();
  // ttrs
  QORMathComputeRGE::Reset();
  QORTPSResetConvertedAssocCases();
  QORTPSSetStateService::Reset();
  QORZEKSetKindService::Reset();
  QOR3DGeoVisuSetAdapt::Reset();
  QOROmbUndoRedoObserverServices::Reset();
  QORTTRSSetManagementServicesStandIn::Reset();
  QORVizVisualizationSettingCtrl::Reset();
  QORZEKProductService::Reset();
  QORZEKRGEAnnotationService::Reset();
  QORZEKElementRepPathService::Reset();
  QORKweServices::Reset();
  QORTPSDimensionUIServices::Reset();
  // ttrs
  QORTTRSSetCacheServices::Reset();
  QORTPSSetObject::ClearVersionedObjects();
  // the services the tolerancing expert reads
  QORZEKStandardService::Reset();
  QORTPSGeometricalReqServices::Reset();
  QORTTRSVersionningServicesReset();
  QORResetCellTessellation();
  QOR3DMarkerGPEditHelper::ResetCount();
  QORTPSExpertDRFAdapterReset();
  QORTPSUdfSchemaServices::Reset();
  QORGlobalFunctions2::Reset();
  QORTTRSBaseServices::Reset();
  QORTTRSExpertAdvisorStandIn::Reset();
  QORTTRSPrismComplexShapeConstThickToolBox::Reset();
  QORZEKGeometryResolver::Reset();
  QORAnnDimensionSwap::Reset();
  QORZEKDimensionService::Reset();
  QORZEKDraftingDimensionService::Reset();
  QORSetTTRSFactory::Reset();
  QORZEKLabelAnalyser::Reset();
  QORTPSDatumReferenceFrameServices::Reset();
  // the drawing generator
  QORDftGenRequestAdpt::ResetRecords();
  QORDbiPLMComponentsToolbox::Reset();
  QORZEKGeometryQueryAnswers::Reset();
  QORTPSTTRSElementsService::Reset();
  // what the subscribers of the model read
  QORSpecObjectData::Reset();
  QORAnnSubscriptionToolbox::Reset();
  QORKweModelServicesStandIn::Reset();
  QORTechnoResultServicesStandIn::Reset();
  QORSpecResetClipSources();
}
