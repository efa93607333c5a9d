#include "QORTPSAnnotation.h"

#include "QORIProperty.h"
#include "QORIZEKAssociativeGroup.h"
#include "QORITPSComponent.h"

#include <new>

#include "QORError.h"
#include "QORIAlias.h"
#include "QORIDftAnnotation.h"
#include "QORIDibSettingsProvider.h"
#include "QORIDrwAnnotation.h"
#include "QORIRedrawEvent.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"
#include "QORITPS.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSBasicDim.h"
#include "QORITPSDefaultAnnotation.h"
#include "QORITPSDrawable.h"
#include "QORITPSDrawableAdvanced.h"
#include "QORITPSList.h"
#include "QORITPSNoaRepresentation.h"
#include "QORITPSParallelOnScreen.h"
#include "QORITPSRoughness.h"
#include "QORITPSSemanticValidity.h"
#include "QORWideString.h"
#include "QORITTRS.h"
#include "QORITTRSWorkModeStatus.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKBrokenEntity.h"
#include "QORIZEKCapture.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKMCXProxy.h"
#include "QORIZEKMajorVersion.h"
#include "QORIZEKPMIPresentationRep.h"
#include "QORIZEKParallelOnScreen.h"
#include "QORIZEKPrincipalFeature.h"
#include "QORIZEKReqIdentifier.h"
#include "QORIZEKTPS.h"
#include "QORIZEKTPSGeometricalRequirement.h"
#include "QORTPSTypeInterfaces.h"
#include "QORDrwComponent.h"

class QORTPSAnnotation::DrawableFacet : public QORFacet<QORITPSDrawable, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetOffset(double* oOffset) override {
    owner().calls_.Record("QORITPSDrawable", "GetOffset");
    if (!oOffset) return E_POINTER;
    *oOffset = owner().offset_;
    return S_OK;
  }
  HRESULT GetDrawingComponent(QORBaseUnknown** oComponent) override {
    owner().calls_.Record("QORITPSDrawable", "GetDrawingComponent");
    if (!oComponent) return E_POINTER;
    *oComponent = nullptr;
    if (FAILED(owner().componentResult_)) return owner().componentResult_;
    if (QORBaseUnknown* component = owner().component_.get()) {
      component->AddRef();
      *oComponent = component;
    }
    return owner().componentResult_;
  }
  HRESULT GetPlane(QORMathPlane** oPlane) override {
    owner().calls_.Record("QORITPSDrawable", "GetPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = new (std::nothrow) QORMathPlane(owner().plane_);
    return *oPlane ? S_OK : E_OUTOFMEMORY;
  }
};

class QORTPSAnnotation::DrawableAdvancedFacet : public QORFacet<QORITPSDrawableAdvanced, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation16() override {
    owner().calls_.Record("QORITPSDrawableAdvanced", "Operation16");
    return S_OK;
  }
  HRESULT GetDrawingComponents(QORITPSList** oComponents) override {
    owner().calls_.Record("QORITPSDrawableAdvanced", "GetDrawingComponents");
    if (!oComponents) return E_POINTER;
    *oComponents = nullptr;
    if (FAILED(owner().componentsResult_)) return owner().componentsResult_;
    QORITPSList* list = nullptr;
    HRESULT result = QORCreateQORITPSList(&list);
    if (FAILED(result)) return result;
    int index = 0;
    for (const QORBaseUnknown_var& component : owner().components_) list->AddTPS(index++, component.get());
    *oComponents = list;
    return owner().componentsResult_;
  }
};

class QORTPSAnnotation::AssociativeVisuFacet : public QORFacet<QORITPSAssociativeVisu, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT BeginModification(int iMode) override {
    owner().calls_.Record("QORITPSAssociativeVisu", "BeginModification", iMode);
    ++owner().modificationDepth_;
    return S_OK;
  }
  HRESULT EndModification() override {
    owner().calls_.Record("QORITPSAssociativeVisu", "EndModification");
    if (owner().modificationDepth_ == 0) return E_FAIL;
    --owner().modificationDepth_;
    return S_OK;
  }
  HRESULT GetAssociation(QORBaseUnknown** oAssociation) override {
    owner().calls_.Record("QORITPSAssociativeVisu", "GetAssociation");
    if (!oAssociation) return E_POINTER;
    *oAssociation = owner().association_;
    if (*oAssociation) (*oAssociation)->AddRef();
    return S_OK;
  }
  HRESULT ApplyAssociation(int iMode, bool& ioDone) override {
    owner().calls_.Record("QORITPSAssociativeVisu", "ApplyAssociation", iMode, ioDone);
    return S_OK;
  }
  HRESULT SetClashPoints(QORMathSetOfPoints* iPoints) override {
    owner().calls_.Record("QORITPSAssociativeVisu", "SetClashPoints",
                          iPoints ? std::to_string(iPoints->GetNumberOfPoints()) : std::string("null"));
    owner().hasClashPoints_ = iPoints != nullptr;
    owner().clashPoints_ = iPoints ? *iPoints : QORMathSetOfPoints();
    return S_OK;
  }
};

class QORTPSAnnotation::ZEKDrawableFacet : public QORFacet<QORIZEKDrawable, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDraftingAnnotation(QORIDftAnnotation** oAnnotation) override {
    owner().calls_.Record("QORIZEKDrawable", "GetDraftingAnnotation");
    if (!oAnnotation) return E_POINTER;
    *oAnnotation = nullptr;
    if (FAILED(owner().draftingResult_)) return owner().draftingResult_;
    *oAnnotation = QORQuery<QORIDftAnnotation>(owner().drafting_.get()).Detach();
    return owner().draftingResult_;
  }
  HRESULT SetDraftingAnnotation(QORIDftAnnotation* iAnnotation) override {
    owner().calls_.Record("QORIZEKDrawable", "SetDraftingAnnotation", QORIdentityOf(iAnnotation));
    owner().drafting_ = QORQuery<QORBaseUnknown>(iAnnotation);
    return S_OK;
  }
  HRESULT GetAnnotation2D(QORBaseUnknown** oAnnotation2D) override {
    owner().calls_.Record("QORIZEKDrawable", "GetAnnotation2D");
    if (!oAnnotation2D) return E_POINTER;
    *oAnnotation2D = QORBaseUnknown_var(owner().annotation2D_).Detach();
    return S_OK;
  }
  HRESULT GetView(QORBaseUnknown** oView) override {
    owner().calls_.Record("QORIZEKDrawable", "GetView");
    if (!oView) return E_POINTER;
    *oView = QORBaseUnknown_var(owner().view_).Detach();
    return S_OK;
  }
  HRESULT GetZ(double* oZ) override {
    owner().calls_.Record("QORIZEKDrawable", "GetZ");
    return QORHandOutValue(owner().z_, oZ);
  }
  HRESULT SetZ(double iZ) override {
    owner().calls_.Record("QORIZEKDrawable", "SetZ", iZ);
    owner().z_ = iZ;
    return S_OK;
  }
  HRESULT GetSketch(QORBaseUnknown** oSketch) override {
    owner().calls_.Record("QORIZEKDrawable", "GetSketch");
    if (!oSketch) return E_POINTER;
    *oSketch = QORBaseUnknown_var(owner().sketch_).Detach();
    return *oSketch ? S_OK : E_FAIL;
  }
  HRESULT GetSupportPlane(QORIDibSupportPlane** oPlane) override {
    owner().calls_.Record("QORIZEKDrawable", "GetSupportPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = QORQuery<QORIDibSupportPlane>(owner().supportPlane_).Detach();
    return *oPlane ? S_OK : E_FAIL;
  }
  HRESULT GetPlane(double** oPlane) override {
    owner().calls_.Record("QORIZEKDrawable", "GetPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = nullptr;
    if (owner().givesNoPlane_) return E_FAIL;
    double* block = new (std::nothrow) double[9];
    if (!block) return E_OUTOFMEMORY;
    owner().plane_.GetOrigin().GetCoord(block);
    owner().plane_.GetFirstDirection().GetCoord(block + 3);
    owner().plane_.GetSecondDirection().GetCoord(block + 6);
    *oPlane = block;
    return S_OK;
  }
};

class QORTPSAnnotation::DefaultAnnotationFacet : public QORFacet<QORITPSDefaultAnnotation, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetTTRSCount(int* oCount) override {
    owner().calls_.Record("QORITPSDefaultAnnotation", "GetTTRSCount");
    if (!oCount) return E_POINTER;
    *oCount = owner().ttrs_.Size();
    return S_OK;
  }
};

class QORTPSAnnotation::TPSFacet : public QORFacet<QORITPS, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetTTRS(QORITTRSList** oList) override {
    owner().calls_.Record("QORITPS", "GetTTRS");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    if (owner().givesNoTTRSList_) return S_OK;
    QORITTRSList* list = nullptr;
    HRESULT result = QORCreateQORITTRSList(&list);
    if (FAILED(result)) return result;
    int index = 0;
    for (const QORBaseUnknown_var& ttrs : owner().ttrs_) list->AddTTRS(index++, ttrs.get());
    *oList = list;
    return S_OK;
  }
  HRESULT GetSet(QORBaseUnknown** oSet) override {
    owner().calls_.Record("QORITPS", "GetSet");
    if (!oSet) return E_POINTER;
    *oSet = QORBaseUnknown_var(owner().set_).Detach();
    return S_OK;
  }
  HRESULT SetTTRS(QORITTRSList* iList) override {
    owner().calls_.Record("QORITPS", "SetTTRS", iList);
    if (!iList) return E_INVALIDARG;
    int count = 0;
    if (FAILED(iList->Count(&count))) return E_FAIL;
    QORListValQORBaseUnknown_var ttrs;
    for (int index = 0; index < count; ++index) {
      QORITTRS_var item;
      if (FAILED(iList->Item(index, item.Out())) || !item) return E_FAIL;
      ttrs.Append(QORBaseUnknown_var(item));
    }
    owner().ttrs_ = ttrs;
    return S_OK;
  }
};

class QORTPSAnnotation::RoughnessFacet : public QORFacet<QORITPSRoughness, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
};

// The roles the 3D visus of annotations read.
class QORTPSAnnotation::BrokenEntityFacet : public QORFacet<QORIZEKBrokenEntity, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsBroken(int* oBroken) override {
    owner().calls_.Record("QORIZEKBrokenEntity", "IsBroken");
    if (!oBroken) return E_POINTER;
    *oBroken = owner().broken_;
    return S_OK;
  }
};

class QORTPSAnnotation::ActivateDeactivateFacet : public QORFacet<QORIZEKActivateDeactivate, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsActivated(int* oActivated) override {
    owner().calls_.Record("QORIZEKActivateDeactivate", "IsActivated");
    if (!oActivated) return E_POINTER;
    *oActivated = owner().activated_;
    return S_OK;
  }
};

class QORTPSAnnotation::PresentationRepFacet : public QORFacet<QORIZEKPMIPresentationRep, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT HasPresentationRep(int* oHas) override {
    owner().calls_.Record("QORIZEKPMIPresentationRep", "HasPresentationRep");
    if (!oHas) return E_POINTER;
    *oHas = owner().presentationBuilder_ ? 1 : 0;
    return S_OK;
  }
  HRESULT GetPresentationRep(QORRep** oRep) override {
    owner().calls_.Record("QORIZEKPMIPresentationRep", "GetPresentationRep");
    if (!oRep) return E_POINTER;
    *oRep = owner().presentationBuilder_ ? owner().presentationBuilder_() : nullptr;
    return S_OK;
  }
  HRESULT GetPresentationMode(int* oMode) override {
    owner().calls_.Record("QORIZEKPMIPresentationRep", "GetPresentationMode");
    if (!oMode) return E_POINTER;
    *oMode = owner().presentationMode_;
    return S_OK;
  }
};

class QORTPSAnnotation::CaptureFacet : public QORFacet<QORIZEKCapture, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDisplayFlag(int* oFlag) override {
    owner().calls_.Record("QORIZEKCapture", "GetDisplayFlag");
    if (!oFlag) return E_POINTER;
    *oFlag = owner().displayFlag_;
    return S_OK;
  }
  HRESULT GetCamera(QORI3DCamera** oCamera) override {
    owner().calls_.Record("QORIZEKCapture", "GetCamera");
    if (!oCamera) return E_POINTER;
    *oCamera = nullptr;
    if (!owner().camera_) return E_FAIL;
    return owner().camera_->QueryInterface(IID_QORI3DCamera, reinterpret_cast<void**>(oCamera));
  }
};

class QORTPSAnnotation::PrincipalFeatureFacet : public QORFacet<QORIZEKPrincipalFeature, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsPrincipal(int* oPrincipal) override {
    owner().calls_.Record("QORIZEKPrincipalFeature", "IsPrincipal");
    if (!oPrincipal) return E_POINTER;
    *oPrincipal = owner().principal_;
    return S_OK;
  }
  HRESULT GetComplementaryFeatures(QORListValQORBaseUnknown_var* oFeatures) override {
    owner().calls_.Record("QORIZEKPrincipalFeature", "GetComplementaryFeatures");
    if (!oFeatures) return E_POINTER;
    *oFeatures = owner().complementary_;
    return S_OK;
  }
};

class QORTPSAnnotation::ReqIdentifierFacet : public QORFacet<QORIZEKReqIdentifier, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAnnotation(QORBaseUnknown** oAnnotation) override {
    owner().calls_.Record("QORIZEKReqIdentifier", "GetAnnotation");
    if (!oAnnotation) return E_POINTER;
    *oAnnotation = QORBaseUnknown_var(owner().identified_).Detach();
    return S_OK;
  }
};

class QORTPSAnnotation::SpecObjectFacet : public QORFacet<QORISpecObject, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    owner().calls_.Record("QORISpecObject", "GetContainer");
    if (!oContainer) return E_POINTER;
    *oContainer = QORBaseUnknown_var(owner().container_).Detach();
    return S_OK;
  }
  HRESULT SetUpToDate(int iUpToDate) override {
    owner().calls_.Record("QORISpecObject", "SetUpToDate", iUpToDate);
    return S_OK;
  }
  HRESULT Update(QORBaseUnknown* iContext) override {
    owner().calls_.Record("QORISpecObject", "Update", iContext);
    if (!owner().updateError_.empty()) throw QORError(owner().updateError_.c_str());
    return S_OK;
  }
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    owner().calls_.Record("QORISpecObject", "GetFather");
    return QORHandOut(owner().father_, oFather);
  }
  HRESULT IsUpToDate(int* oUpToDate) override {
    owner().calls_.Record("QORISpecObject", "IsUpToDate");
    return QORHandOutValue(1, oUpToDate);
  }
  HRESULT GetStampForView(int* oStamp) override {
    owner().calls_.Record("QORISpecObject", "GetStampForView");
    return QORHandOutValue(0, oStamp);
  }  bool IsOfType(const char* iType) override {
    owner().calls_.Record("QORISpecObject", "IsOfType", std::string(iType ? iType : ""));
    return QORSpecObjectData::IsOfType(&owner(), iType);
  }
  int GetTimeStamp() override {
    owner().calls_.Record("QORISpecObject", "GetTimeStamp");
    return QORSpecObjectData::TimeStamp(&owner());
  }
};

class QORTPSAnnotation::SettingsProviderFacet : public QORFacet<QORIDibSettingsProvider, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetProviderStatus(int* oStatus) override {
    owner().calls_.Record("QORIDibSettingsProvider", "GetProviderStatus");
    if (!oStatus) return E_POINTER;
    *oStatus = owner().providerStatus_;
    return S_OK;
  }
};

class QORTPSAnnotation::WorkModeStatusFacet : public QORFacet<QORITTRSWorkModeStatus, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetWorkModeStatusList(QORRawCollint* oStatuses) override {
    owner().calls_.Record("QORITTRSWorkModeStatus", "GetWorkModeStatusList");
    if (!oStatuses) return E_POINTER;
    oStatuses->RemoveAll();
    for (int status : owner().workModeStatuses_) oStatuses->Append(status);
    return S_OK;
  }
  HRESULT GetWorkModeStatus(int* oStatus) override {
    owner().calls_.Record("QORITTRSWorkModeStatus", "GetWorkModeStatus");
    if (!oStatus) return E_POINTER;
    if (owner().workModeStatuses_.empty()) return E_FAIL;
    *oStatus = owner().workModeStatuses_.front();
    return S_OK;
  }
};

class QORTPSAnnotation::NoaRepresentationFacet : public QORFacet<QORITPSNoaRepresentation, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetRepresentationMode(int* oMode) override {
    owner().calls_.Record("QORITPSNoaRepresentation", "GetRepresentationMode");
    if (!oMode) return E_POINTER;
    *oMode = owner().representationMode_;
    return S_OK;
  }
  HRESULT GetDitto(QORBaseUnknown** oDitto) override {
    owner().calls_.Record("QORITPSNoaRepresentation", "GetDitto");
    if (!oDitto) return E_POINTER;
    *oDitto = QORBaseUnknown_var(owner().ditto_).Detach();
    return S_OK;
  }
};

class QORTPSAnnotation::BasicDimFacet : public QORFacet<QORITPSBasicDim, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
};

class QORTPSAnnotation::SemanticValidityFacet : public QORFacet<QORITPSSemanticValidity, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetValidityStatus(int* oStatus) override {
    owner().calls_.Record("QORITPSSemanticValidity", "GetValidityStatus");
    if (!oStatus) return E_POINTER;
    *oStatus = owner().validityStatus_;
    return S_OK;
  }
  HRESULT GetSemanticType(QORIID* oType) override {
    owner().calls_.Record("QORITPSSemanticValidity", "GetSemanticType");
    if (!oType) return E_POINTER;
    if (!owner().hasSemanticType_) return E_FAIL;
    *oType = owner().semanticType_;
    return S_OK;
  }
  HRESULT ComputeValidityStatus(int iMode, int* oStatus, int iOptions) override {
    owner().calls_.Record("QORITPSSemanticValidity", "ComputeValidityStatus", iMode, iOptions);
    if (!oStatus) return E_POINTER;
    *oStatus = owner().validityStatus_;
    return S_OK;
  }
  HRESULT GetSuperType(QORIID* oType) override {
    owner().calls_.Record("QORITPSSemanticValidity", "GetSuperType");
    if (!oType) return E_POINTER;
    if (!owner().hasSuperType_) return E_FAIL;
    *oType = owner().superType_;
    return S_OK;
  }
  HRESULT GetValidityMessage(char16_t** oText, int* oValue, int iReserved) override {
    owner().calls_.Record("QORITPSSemanticValidity", "GetValidityMessage", iReserved);
    if (!oText || !oValue) return E_POINTER;
    *oText = nullptr;
    if (!owner().hasValidityMessage_) return E_FAIL;
    *oText = QORAllocWideString(owner().validityMessage_);
    if (!*oText) return E_OUTOFMEMORY;
    *oValue = owner().validityMessageValue_;
    return S_OK;
  }
};

class QORTPSAnnotation::TPSParallelOnScreenFacet : public QORFacet<QORITPSParallelOnScreen, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsParallelOnScreen(bool* oOn) override {
    owner().calls_.Record("QORITPSParallelOnScreen", "IsParallelOnScreen");
    if (!oOn) return E_POINTER;
    *oOn = owner().tpsParallelOnScreen_;
    return S_OK;
  }
  HRESULT TestSecondFlag(bool* oSecond) override {
    owner().calls_.Record("QORITPSParallelOnScreen", "TestSecondFlag");
    if (!oSecond) return E_POINTER;
    *oSecond = owner().tpsSecondFlag_;
    return S_OK;
  }
};

class QORTPSAnnotation::MajorVersionFacet : public QORFacet<QORIZEKMajorVersion, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsNewerVersion(int* oNewer) override {
    owner().calls_.Record("QORIZEKMajorVersion", "IsNewerVersion");
    if (!oNewer) return E_POINTER;
    *oNewer = owner().newerVersion_;
    return S_OK;
  }
  HRESULT IsNewerVersion(unsigned char* oNewer, QORBaseUnknown*) override {
    owner().calls_.Record("QORIZEKMajorVersion", "IsNewerVersion");
    if (!oNewer) return E_POINTER;
    *oNewer = owner().newerVersion_ ? 1 : 0;
    return S_OK;
  }
  HRESULT GetNewerVersionStatus(int* oNewer, int* oOfReferenceFeature) override {
    owner().calls_.Record("QORIZEKMajorVersion", "GetNewerVersionStatus");
    if (!oNewer || !oOfReferenceFeature) return E_POINTER;
    *oNewer = owner().newerVersion_;
    *oOfReferenceFeature = owner().newerOfReference_;
    return S_OK;
  }
};

class QORTPSAnnotation::MCXProxyFacet : public QORFacet<QORIZEKMCXProxy, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsProxy(int* oProxy) override {
    owner().calls_.Record("QORIZEKMCXProxy", "IsProxy");
    if (!oProxy) return E_POINTER;
    *oProxy = owner().proxy_;
    return S_OK;
  }
};

class QORTPSAnnotation::GeometricalRequirementFacet
    : public QORFacet<QORIZEKTPSGeometricalRequirement, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsGeometricalRequirementInstance(int* oInstance) override {
    owner().calls_.Record("QORIZEKTPSGeometricalRequirement", "IsGeometricalRequirementInstance");
    if (!oInstance) return E_POINTER;
    *oInstance = owner().requirementInstance_;
    return S_OK;
  }
  HRESULT GetGeometricalRequirement(QORBaseUnknown** oRequirement) override {
    owner().calls_.Record("QORIZEKTPSGeometricalRequirement", "GetGeometricalRequirement");
    if (!oRequirement) return E_POINTER;
    *oRequirement = owner().requirement_.get();
    if (*oRequirement) (*oRequirement)->AddRef();
    return S_OK;
  }
};

class QORTPSAnnotation::ZEKTPSFacet : public QORFacet<QORIZEKTPS, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT HasStaticGeometryLink(int* oHas) override {
    owner().calls_.Record("QORIZEKTPS", "HasStaticGeometryLink");
    if (!oHas) return E_POINTER;
    *oHas = owner().staticLink_;
    return S_OK;
  }
};

class QORTPSAnnotation::ParallelOnScreenFacet : public QORFacet<QORIZEKParallelOnScreen, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsParallelOnScreen(int* oOn) override {
    owner().calls_.Record("QORIZEKParallelOnScreen", "IsParallelOnScreen");
    if (!oOn) return E_POINTER;
    *oOn = owner().parallelOnScreen_;
    return S_OK;
  }
  HRESULT IsGeometricDisplay(int* oGeometric) override {
    owner().calls_.Record("QORIZEKParallelOnScreen", "IsGeometricDisplay");
    if (!oGeometric) return E_POINTER;
    *oGeometric = owner().geometricDisplay_;
    return S_OK;
  }
};

class QORTPSAnnotation::DrwAnnotationFacet : public QORFacet<QORIDrwAnnotation, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPosition(double* oX, double* oY) override {
    owner().calls_.Record("QORIDrwAnnotation", "GetPosition");
    if (!oX || !oY) return E_POINTER;
    *oX = owner().positionX_;
    *oY = owner().positionY_;
    return S_OK;
  }
  HRESULT GetFirstLink(DrwLinkA** oLink) override {
    owner().calls_.Record("QORIDrwAnnotation", "GetFirstLink");
    if (!oLink) return E_POINTER;
    *oLink = QORVar<DrwLinkA>(owner().drwLinkA_).Detach();
    return *oLink ? S_OK : S_FALSE;
  }
  HRESULT GetSecondLink(DrwLinkB** oLink) override {
    owner().calls_.Record("QORIDrwAnnotation", "GetSecondLink");
    if (!oLink) return E_POINTER;
    *oLink = QORVar<DrwLinkB>(owner().drwLinkB_).Detach();
    return *oLink ? S_OK : S_FALSE;
  }
};

class QORTPSAnnotation::PropertyFacet : public QORFacet<QORIProperty, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT HasProperty(const char* iName, unsigned char* oHas) override {
    owner().calls_.Record("QORIProperty", "HasProperty", std::string(iName ? iName : ""));
    if (!iName || !oHas) return E_POINTER;
    *oHas = owner().properties_.count(iName) ? 1 : 0;
    return S_OK;
  }
  HRESULT GetValue(const char* iName, CORBAAny& oValue) override {
    owner().calls_.Record("QORIProperty", "GetValue", std::string(iName ? iName : ""));
    if (!iName) return E_POINTER;
    auto found = owner().properties_.find(iName);
    if (found == owner().properties_.end()) return E_FAIL;
    oValue = found->second;
    return S_OK;
  }
  HRESULT SetValue(const char* iName, const CORBAAny& iValue) override {
    double value = 0.0;
    iValue >>= value;
    owner().calls_.Record("QORIProperty", "SetValue", std::string(iName ? iName : ""), value);
    if (!iName) return E_POINTER;
    if (owner().propertyWriteFails_) return E_FAIL;
    owner().properties_[iName] = iValue;
    return S_OK;
  }
};

class QORTPSAnnotation::AssociativeGroupFacet : public QORFacet<QORIZEKAssociativeGroup, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetMembers(QORListValQORBaseUnknown_var& oMembers) override {
    owner().calls_.Record("QORIZEKAssociativeGroup", "GetMembers");
    for (const QORWeakRef<QORBaseUnknown>& member : owner().members_)
      if (QORBaseUnknown_var live = member.Lock()) oMembers.Append(live);
    return S_OK;
  }
};

class QORTPSAnnotation::AliasFacet : public QORFacet<QORIAlias, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAlias(QORUnicodeString& oAlias) override {
    owner().calls_.Record("QORIAlias", "GetAlias");
    oAlias = owner().alias_;
    return S_OK;
  }
};

class QORTPSAnnotation::RedrawEventFacet : public QORFacet<QORIRedrawEvent, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT Redraw() override {
    owner().calls_.Record("QORIRedrawEvent", "Redraw");
    ++owner().redraws_;
    return S_OK;
  }
};

class QORTPSAnnotation::SpecAttrAccessFacet : public QORFacet<QORISpecAttrAccess, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDouble(const char* iName, double* oValue) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetDouble", iName ? iName : "");
    if (!iName || !oValue) return E_POINTER;
    auto found = owner().doubles_.find(iName);
    if (found == owner().doubles_.end()) return E_FAIL;
    *oValue = found->second;
    return S_OK;
  }
  HRESULT GetBoolean(const char* iName, int* oValue) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetBoolean", iName ? iName : "");
    if (!iName || !oValue) return E_POINTER;
    auto found = owner().booleans_.find(iName);
    if (found == owner().booleans_.end()) return E_FAIL;
    *oValue = found->second ? 1 : 0;
    return S_OK;
  }
  HRESULT GetAttrKey(const char* iName, int* oKey) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetAttrKey", iName ? iName : "");
    if (!iName || !oKey) return E_POINTER;
    const auto& names = owner().integerNames_;
    for (std::size_t index = 0; index < names.size(); ++index) {
      if (names[index] != iName) continue;
      *oKey = static_cast<int>(index) + 1;
      return S_OK;
    }
    return E_FAIL;
  }
  HRESULT TestAttributeValue(int iKey) override {
    owner().calls_.Record("QORISpecAttrAccess", "TestAttributeValue", iKey);
    const std::string* name = owner().IntegerName(iKey);
    if (!name) return E_INVALIDARG;
    const QORTPSAnnotation& o = owner();
    auto object = o.objects_.find(*name);
    const bool valued =
        o.integers_.count(*name) || o.booleans_.count(*name) || (object != o.objects_.end() && object->second);
    return valued ? S_OK : S_FALSE;
  }
  HRESULT SetInteger(int iKey, int iValue, int iIndex) override {
    owner().calls_.Record("QORISpecAttrAccess", "SetInteger", iKey, iValue, iIndex);
    const std::string* name = owner().IntegerName(iKey);
    if (!name) return E_INVALIDARG;
    owner().integers_[*name] = iValue;
    return S_OK;
  }
  QORListValQORBaseUnknown_var* ListPointingObjects(const QORIID& iid, int, int) override {
    owner().calls_.Record("QORISpecAttrAccess", "ListPointingObjects");
    QORListValQORBaseUnknown_var* list = new (std::nothrow) QORListValQORBaseUnknown_var();
    if (!list) return nullptr;
    for (const QORBaseUnknown_var& object : owner().pointing_) {
      void* answered = nullptr;
      if (object && SUCCEEDED(object->QueryInterface(iid, &answered)) && answered)
        list->Append(QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(answered)));
    }
    return list;
  }
  QORListValQORBaseUnknown_var* ListLinkedObjects() override {
    owner().calls_.Record("QORISpecAttrAccess", "ListLinkedObjects");
    if (!owner().hasLinked_) return nullptr;
    return new (std::nothrow) QORListValQORBaseUnknown_var(owner().linked_);
  }
  HRESULT GetIntegerByKey(int iKey, int* oValue) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetIntegerByKey", iKey);
    return ReadByKey(owner().integers_, iKey, oValue);
  }
  HRESULT GetBooleanByKey(int iKey, int* oValue) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetBooleanByKey", iKey);
    return ReadByKey(owner().booleans_, iKey, oValue);
  }
  HRESULT GetObjectByKey(int iKey, QORBaseUnknown** oObject) override {
    owner().calls_.Record("QORISpecAttrAccess", "GetObjectByKey", iKey);
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    const std::string* name = owner().IntegerName(iKey);
    if (!name) return E_INVALIDARG;
    auto found = owner().objects_.find(*name);
    if (found == owner().objects_.end() || !found->second) return E_FAIL;
    *oObject = QORBaseUnknown_var(found->second).Detach();
    return S_OK;
  }
  HRESULT SetBooleanByKey(int iKey, int iValue, int iIndex) override {
    owner().calls_.Record("QORISpecAttrAccess", "SetBooleanByKey", iKey, iValue, iIndex);
    const std::string* name = owner().IntegerName(iKey);
    if (!name) return E_INVALIDARG;
    owner().booleans_[*name] = iValue ? 1 : 0;
    return S_OK;
  }

 private:
  // The int kept under the key's name (booleans are kept as 0 or 1).
  HRESULT ReadByKey(const std::map<std::string, int>& iValues, int iKey, int* oValue) const {
    if (!oValue) return E_POINTER;
    const std::string* name = owner().IntegerName(iKey);
    if (!name) return E_INVALIDARG;
    auto found = iValues.find(*name);
    if (found == iValues.end()) return E_FAIL;
    *oValue = found->second;
    return S_OK;
  }
};

template <class Itf>
class QORTPSAnnotation::TypeFacet : public QORFacet<Itf, QORTPSAnnotation> {
 public:
  using QORFacet<Itf, QORTPSAnnotation>::QORFacet;
};

class QORTPSAnnotation::DimensionPatternFacet : public QORFacet<QORITPSDimensionPattern, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetTTRS(QORBaseUnknown** oTTRS) override {
    owner().calls_.Record("QORITPSDimensionPattern", "GetTTRS");
    if (!oTTRS) return E_POINTER;
    *oTTRS = owner().patternTTRS_.get();
    if (!*oTTRS) return E_FAIL;
    (*oTTRS)->AddRef();
    return S_OK;
  }
  HRESULT GetNumberOfFeatures(int* oCount) override {
    owner().calls_.Record("QORITPSDimensionPattern", "GetNumberOfFeatures");
    if (!oCount) return E_POINTER;
    *oCount = owner().patternFeatureCount_;
    return S_OK;
  }
};

void QORTPSAnnotation::SetPatternTTRS(QORBaseUnknown* iTTRS) {
  bool given = false;
  for (const QORIID& type : types_) given = given || type == IID_QORITPSDimensionPattern;
  if (!given) types_.push_back(IID_QORITPSDimensionPattern);
  patternTTRS_ = iTTRS;
}

void QORTPSAnnotation::SetPatternFeatureCount(int iCount) {
  bool given = false;
  for (const QORIID& type : types_) given = given || type == IID_QORITPSDimensionPattern;
  if (!given) types_.push_back(IID_QORITPSDimensionPattern);
  patternFeatureCount_ = iCount;
}

// A text's SetText is recorded and becomes its drawing component's string.
class QORTPSAnnotation::TextFacet : public QORFacet<QORITPSText, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT SetText(const char16_t* iText) override {
    const QORUnicodeString text = iText ? QORUnicodeString(iText) : QORUnicodeString();
    owner().calls_.Record("QORITPSText", "SetText", text);
    QORDrwComponent* component = QORDrwComponent::From(owner().component_.get());
    if (!component) return E_FAIL;
    component->SetString(text);
    return S_OK;
  }
};

HRESULT QORTPSAnnotation::QueryTypeInterface(const QORIID& iid, void** oObject) {
  bool given = false;
  for (const QORIID& type : types_) given = given || type == iid;
  if (!given) return E_NOINTERFACE;
#define QOR_TPS_TYPE_FACET(Name) \
  if (iid == IID_##Name) return ProvideFacet<TypeFacet<Name>>(oObject);
  if (iid == IID_QORITPSText) return ProvideFacet<TextFacet>(oObject);
  QOR_TPS_TYPE_FACET(QORITPSFlagNote)
  QOR_TPS_TYPE_FACET(QORITPSBalloon)
  QOR_TPS_TYPE_FACET(QORITPSNoa)
  QOR_TPS_TYPE_FACET(QORITPSWeld)
  QOR_TPS_TYPE_FACET(QORITPSCoordDim)
  QOR_TPS_TYPE_FACET(QORITPSTable)
  QOR_TPS_TYPE_FACET(QORITPSLabel)
  QOR_TPS_TYPE_FACET(QORITPSNonSemanticDimension)
  QOR_TPS_TYPE_FACET(QORITPSNonSemanticDatum)
  QOR_TPS_TYPE_FACET(QORITPSNonSemanticTarget)
  QOR_TPS_TYPE_FACET(QORITPSNonSemanticGDT)
  QOR_TPS_TYPE_FACET(QORITPSEdgeOfUndefinedShape)
  QOR_TPS_TYPE_FACET(QORITPSTransitionSpecification)
  QOR_TPS_TYPE_FACET(QORITPSTextVisu)
  QOR_TPS_TYPE_FACET(QORITPSDimension)
  if (iid == IID_QORITPSDimensionPattern) return ProvideFacet<DimensionPatternFacet>(oObject);
  QOR_TPS_TYPE_FACET(QORIZEKDefaultAnnotation)
  QOR_TPS_TYPE_FACET(QORITPSGeometry)
  QOR_TPS_TYPE_FACET(QORITPSLinearDimension)
  QOR_TPS_TYPE_FACET(QORITPSSecondLinearDim)
  QOR_TPS_TYPE_FACET(QORITPSDimUserDefined)
  QOR_TPS_TYPE_FACET(QORITPSNonSemantic)
  QOR_TPS_TYPE_FACET(QORITPSComponent)
#undef QOR_TPS_TYPE_FACET
  return E_NOINTERFACE;
}

QORTPSAnnotation::QORTPSAnnotation(const char* iLateType, unsigned iRoles) : QORObject(iLateType), roles_(iRoles) {}

QORTPSAnnotation::~QORTPSAnnotation() = default;

void QORTPSAnnotation::SetDrawingComponent(QORBaseUnknown* iComponent) {
  Give(QORTPSRole::Drawable);
  component_ = iComponent;
}

void QORTPSAnnotation::AddDrawingComponent(QORBaseUnknown* iComponent) {
  Give(QORTPSRole::DrawableAdvanced);
  components_.Append(QORBaseUnknown_var(iComponent));
}

void QORTPSAnnotation::SetDraftingAnnotation(QORBaseUnknown* iAnnotation) {
  Give(QORTPSRole::ZEKDrawable);
  drafting_ = iAnnotation;
}

void QORTPSAnnotation::SetAnnotation2D(QORBaseUnknown* iAnnotation2D) {
  Give(QORTPSRole::ZEKDrawable);
  annotation2D_ = iAnnotation2D;
}

void QORTPSAnnotation::AddTTRS(QORBaseUnknown* iTTRS) {
  Give(QORTPSRole::TPS);
  ttrs_.Append(QORQuery<QORBaseUnknown>(iTTRS));
}

QORTPSAnnotation* QORTPSAnnotation::From(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORTPSAnnotation*>(identity.get());
}

HRESULT QORTPSAnnotation::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSDefaultAnnotation && Has(QORTPSRole::DefaultAnnotation))
    return ProvideFacet<DefaultAnnotationFacet>(oObject);
  if (iid == IID_QORITPSDrawable && Has(QORTPSRole::Drawable)) return ProvideFacet<DrawableFacet>(oObject);
  if (iid == IID_QORITPSDrawableAdvanced && Has(QORTPSRole::DrawableAdvanced))
    return ProvideFacet<DrawableAdvancedFacet>(oObject);
  if (iid == IID_QORITPSAssociativeVisu && Has(QORTPSRole::AssociativeVisu))
    return ProvideFacet<AssociativeVisuFacet>(oObject);
  if (iid == IID_QORIZEKDrawable && Has(QORTPSRole::ZEKDrawable)) return ProvideFacet<ZEKDrawableFacet>(oObject);
  if (iid == IID_QORITPS && Has(QORTPSRole::TPS)) return ProvideFacet<TPSFacet>(oObject);
  if (iid == IID_QORITPSRoughness && Has(QORTPSRole::Roughness)) return ProvideFacet<RoughnessFacet>(oObject);
  if (iid == IID_QORIZEKBrokenEntity && Has(QORTPSRole::BrokenEntity)) return ProvideFacet<BrokenEntityFacet>(oObject);
  if (iid == IID_QORIZEKActivateDeactivate && Has(QORTPSRole::ActivateDeactivate))
    return ProvideFacet<ActivateDeactivateFacet>(oObject);
  if (iid == IID_QORIZEKPMIPresentationRep && Has(QORTPSRole::PresentationRep))
    return ProvideFacet<PresentationRepFacet>(oObject);
  if (iid == IID_QORIZEKCapture && Has(QORTPSRole::Capture)) return ProvideFacet<CaptureFacet>(oObject);
  if (iid == IID_QORIZEKPrincipalFeature && Has(QORTPSRole::PrincipalFeature))
    return ProvideFacet<PrincipalFeatureFacet>(oObject);
  if (iid == IID_QORIZEKReqIdentifier && Has(QORTPSRole::ReqIdentifier))
    return ProvideFacet<ReqIdentifierFacet>(oObject);
  if (iid == IID_QORISpecObject && Has(QORTPSRole::SpecObject)) return ProvideFacet<SpecObjectFacet>(oObject);
  if (iid == IID_QORIAlias && Has(QORTPSRole::Alias)) return ProvideFacet<AliasFacet>(oObject);
  if (iid == IID_QORIProperty && answersProperty_) return ProvideFacet<PropertyFacet>(oObject);
  if (iid == IID_QORIZEKAssociativeGroup && !members_.empty()) return ProvideFacet<AssociativeGroupFacet>(oObject);
  if (iid == IID_QORIRedrawEvent && Has(QORTPSRole::RedrawEvent)) return ProvideFacet<RedrawEventFacet>(oObject);
  if (iid == IID_QORIDibSettingsProvider && Has(QORTPSRole::SettingsProvider))
    return ProvideFacet<SettingsProviderFacet>(oObject);
  if (iid == IID_QORITTRSWorkModeStatus && Has(QORTPSRole::WorkModeStatus))
    return ProvideFacet<WorkModeStatusFacet>(oObject);
  if (iid == IID_QORITPSNoaRepresentation && Has(QORTPSRole::NoaRepresentation))
    return ProvideFacet<NoaRepresentationFacet>(oObject);
  if (iid == IID_QORITPSBasicDim && Has(QORTPSRole::BasicDim)) return ProvideFacet<BasicDimFacet>(oObject);
  if (iid == IID_QORITPSSemanticValidity && Has(QORTPSRole::SemanticValidity))
    return ProvideFacet<SemanticValidityFacet>(oObject);
  if (iid == IID_QORIZEKMajorVersion && Has(QORTPSRole::MajorVersion)) return ProvideFacet<MajorVersionFacet>(oObject);
  if (iid == IID_QORIZEKTPS && Has(QORTPSRole::ZEKTPS)) return ProvideFacet<ZEKTPSFacet>(oObject);
  if (iid == IID_QORIZEKMCXProxy && Has(QORTPSRole::MCXProxy)) return ProvideFacet<MCXProxyFacet>(oObject);
  if (iid == IID_QORIZEKTPSGeometricalRequirement && Has(QORTPSRole::GeometricalRequirement))
    return ProvideFacet<GeometricalRequirementFacet>(oObject);
  if (iid == IID_QORIZEKParallelOnScreen && Has(QORTPSRole::ParallelOnScreen))
    return ProvideFacet<ParallelOnScreenFacet>(oObject);
  if (iid == IID_QORIDrwAnnotation && Has(QORTPSRole::DrwAnnotation)) return ProvideFacet<DrwAnnotationFacet>(oObject);
  if (iid == IID_QORISpecAttrAccess && Has(QORTPSRole::SpecAttrAccess))
    return ProvideFacet<SpecAttrAccessFacet>(oObject);
  if (iid == IID_QORITPSParallelOnScreen && Has(QORTPSRole::TPSParallelOnScreen))
    return ProvideFacet<TPSParallelOnScreenFacet>(oObject);
  if (SUCCEEDED(QueryTypeInterface(iid, oObject))) return S_OK;
  if (SUCCEEDED(QuerySubscriptionInterface(iid, oObject))) return S_OK;
  return QORObject::QueryOwnInterface(iid, oObject);
}
