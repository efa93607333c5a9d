// The scenarios of the host program, run in this order on the sample model
// once the module is loaded. Each prints what the module answered.
#pragma once

void RunDraftingScenario();
void RunVisu3DScenario();
void RunVisuUpdateScenario();
void RunStatusScenario();
void RunAdvisorScenario();
void RunSubscribersScenario();
void RunExpertScenario();
void RunExpertAdvisorScenario();
void RunDiagnosisScenario();
void RunTableScenario();
void RunDimensionModelScenario();
void RunLeadersScenario();
void RunClashScenario();
void RunViewsScenario();
void RunSemanticScenario();
void RunAnnotPlaneScenario();
void RunSurfaceSetsScenario();
void RunGenerationScenario();
void RunPointVectorScenario();
void RunMarkupScenario();
void RunToleranceAdviceScenario();
void RunAnnotPlaneSavedViewsScenario();
void RunDistancesScenario();
void RunDimensionPlanesScenario();
void RunAreasAndDittosScenario();
void RunNotificationsScenario();
void RunSectionScenario();
void RunAnnotationServicesScenario();
void RunTrailingScenario();

// Prints what an annotation-plane operator computed: its plane, offset, 2D
// anchor and direction (nothing when one of them cannot be read).
class QORITPSOperatorAnnotPlane;
void PrintAnnotPlaneResult(QORITPSOperatorAnnotPlane* iOperator, const char* iWhat);
