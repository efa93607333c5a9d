// The model the subscriber tests build around an annotation set: the set
// ("QORTPSSet") with two notes, a construction point and a grid; its owner
// feature in the part's document; its container, the part and the part's
// global dispatcher; its drafting access container and mapping table; its
// product; and a current layout with one model window showing an editor of
// the part, its viewer and the repositories "QORTPSEditor" and
// "QORTPSCheckHdr". Every platform record the tests read starts empty, and
// the event system and the model are gone before the fixture checks that
// every module object is.
#pragma once

#include <memory>
#include <vector>

#include "ModuleFixture.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORDrwComponent.h"
#include "QORDrwTextPropertiesStandIn.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORError.h"
#include "QOREventSubscriber.h"
#include "QORFrmEditor.h"
#include "QORFrmLayout.h"
#include "QORITPSSubscriber.h"
#include "QORKweServices.h"
#include "QORPlatformReset.h"
#include "QORSettingNotif.h"
#include "QORSysSettingRepository.h"
#include "QORTPSAnnotation.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSDimensionUIServices.h"
#include "QORTPSModelNode.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSPartObject.h"
#include "QORTPSSetStateService.h"
#include "QORTPSTypeInterfaces.h"
#include "QORTTRSSetCacheServices.h"
#include "QORZEKProductService.h"
#include "QORZEKRGEAnnotationService.h"

// Registers, once, the test-only visu update of construction points
// ("TPSCGPoint"; the module's own does not exist yet): it records requests
// in the platform's visu-update log. Defined in subscriber_set_settings_test.cpp.
void RegisterTestGeometryVisuUpdate();

// Every platform record and configuration the subscriber tests touch, back to
// its start.
inline void ResetSubscriberPlatform() { QORResetPlatform(); }

class SetModel {
 public:
  SetModel() {
    set = Keep(new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet | QORTPSSetRole::SpecObject |
                                                        QORTPSSetRole::Linkable | QORTPSSetRole::StdModifObserver |
                                                        QORTPSSetRole::DesignTableAlert));
    document = Part("QORTestDocument", QORTPSPartRole::StdModifObservable);
    owner = Part("QORTestFeature", QORTPSPartRole::Linkable);
    owner->SetDocument(document);
    globalDispatcher = Part("QORTestDispatcher", QORTPSPartRole::GlobalDispatcher);
    part = Part("QORTestPart", QORTPSPartRole::PrtPart | QORTPSPartRole::GlobalDispatcher | QORTPSPartRole::Linkable);
    part->SetGlobalDispatcher(globalDispatcher);
    part->SetDocument(document);
    container = Part("QORTestContainer", QORTPSPartRole::PrtContainer);
    container->SetPart(part);
    mappingTable = Part("QORTestMappingTable", QORTPSPartRole::MappingTable);
    accessContainer = Part("QORTestAccessContainer", QORTPSPartRole::AccessContainer);
    accessContainer->AddComponent(mappingTable);
    product = Part("QORTestProduct", QORTPSPartRole::LightLoadObservable);
    QORZEKProductService::TieProduct(set, product);

    set->SetOwner(owner);
    set->SetContainer(container);
    set->SetDocument(document);
    set->SetAccessContainer(accessContainer);
    set->SetLinkMode(1);
    for (int index = 0; index < 2; ++index) set->AddAnnotation(notes.emplace_back(Note()));
    point = Keep(new QORTPSAnnotation("TPSCGPoint"));
    point->AddTypeInterface(IID_QORITPSGeometry);
    set->AddGeometry(point);
    grid = Keep(new QORTPSModelNode("QORTestGrid", QORTPSNodeRole::VisuUpdate));
    set->SetGrid(grid);

    QORSysSettingRepository::CreateRepository("QORTPSEditor");
    QORSysSettingRepository::CreateRepository("QORTPSCheckHdr");
    layout = QORFrmLayout::CreateCurrentLayout();
    window = layout->AddWindow();
    window->SetKind("QORFrmNavigGraphicWindow");
    viewer = window->CreateViewer();
    editor = Keep(new QORFrmEditor());
    window->SetEditor(editor);
    QORPathElement active(part);
    editor->SetUIActiveObject(active);
    QORFrmEditor::SetCurrentEditor(editor);
  }
  SetModel(const SetModel&) = delete;
  SetModel& operator=(const SetModel&) = delete;
  ~SetModel() {
    QOREventSystem::Reset();
    QORFrmLayout::RemoveCurrentLayout();
    for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) (*object)->Release();
  }

  template <class T>
  T* Keep(T* iObject) {
    objects_.push_back(iObject);
    return iObject;
  }
  QORTPSPartObject* Part(const char* iLateType, unsigned iRoles) {
    return Keep(new QORTPSPartObject(iLateType, iRoles));
  }
  // A note of the set with its drafting annotation (its visu update shows it).
  QORTPSAnnotation* Note(const char* iLateType = "QORTPSText") {
    QORTPSAnnotation* note = Keep(new QORTPSAnnotation(iLateType, QORTPSRole::ZEKDrawable | QORTPSRole::TPS));
    note->SetDraftingAnnotation(Keep(new QORDrwComponent(QORDrwRole::DftAnnotation)));
    note->SetSet(set);
    return note;
  }
  // The set's own subscriber.
  QORITPSSubscriber_var Subscriber() const { return QORQuery<QORITPSSubscriber>(set); }
  // Callbacks of the set (by its identity) on a publisher.
  int CallbacksOn(const void* iPublisher, const char* iEvent = nullptr) const {
    return QOREventSystem::Count(iPublisher, iEvent, QORQuery<QORBaseUnknown>(set).get());
  }
  static const void* IdentityOf(QORBaseUnknown* iObject) { return QORIdentityOf(iObject); }

  QORTPSAnnotationSet* set = nullptr;
  QORTPSPartObject* document = nullptr;
  QORTPSPartObject* owner = nullptr;
  QORTPSPartObject* globalDispatcher = nullptr;
  QORTPSPartObject* part = nullptr;
  QORTPSPartObject* container = nullptr;
  QORTPSPartObject* mappingTable = nullptr;
  QORTPSPartObject* accessContainer = nullptr;
  QORTPSPartObject* product = nullptr;
  std::vector<QORTPSAnnotation*> notes;
  QORTPSAnnotation* point = nullptr;
  QORTPSModelNode* grid = nullptr;
  QORFrmLayout* layout = nullptr;
  QORFrmWindow* window = nullptr;
  QORViewer* viewer = nullptr;
  QORFrmEditor* editor = nullptr;

 private:
  std::vector<QORBaseUnknown*> objects_;
};

class SubscriberTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    RegisterTestGeometryVisuUpdate();
    ResetSubscriberPlatform();
    model_ = std::make_unique<SetModel>();
  }
  void TearDown() override {
    model_.reset();
    ResetSubscriberPlatform();
    ModuleTest::TearDown();
  }
  SetModel& Model() { return *model_; }
  void DropModel() { model_.reset(); }
  static int ModifyRequests(QORBaseUnknown* iObject) {
    return QORETPSVisuUpdateAdapt::Count(iObject, QORVisuUpdateRequest::Modify);
  }
  static int Calls(const QORStandInCalls& iCalls, const char* iOperation) { return iCalls.Count(iOperation); }

 private:
  std::unique_ptr<SetModel> model_;
};
