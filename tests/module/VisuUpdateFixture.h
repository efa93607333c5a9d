// The annotation tree the visu-update and visual-property tests build: an
// annotation in a set and a view, each keeping a sub-node for it, the set's
// path from the root of its product, and the switches of the tree at their
// defaults. Every stand-in the tests make is held by the model, which goes
// before the fixture checks that the module's objects are all gone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORCommandHeader.h"
#include "QORDrwComponent.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtIModelEvents.h"
#include "QORITPSVisuUpdate.h"
#include "QORPathElement.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"
#include "QORTPSModelNode.h"
#include "QORTPSSampleModel.h"
#include "QORTPSTreeAnnotation.h"
#include "QORTPSViewService.h"
#include "QORUSMMonitor.h"

// Registers, once, the test-only model events of annotations (the module's
// own do not exist yet): late types "QORTPSText", "QORTPSDatum",
// "QORTPSTarget" and "QORTPSFlagNote". Defined in visu_update_connect_test.cpp.
void RegisterTestModelEvents();
// The test-only model events of an annotation, or null.
QORExtIModelEvents* TestModelEventsOf(QORBaseUnknown* iAnnotation);

// The tree of the visu-update tests, built by the platform's sample model:
// one set sub-node and one view sub-node that every placed annotation shares.
class TreeModel {
 public:
  TreeModel() = default;
  TreeModel(const TreeModel&) = delete;
  TreeModel& operator=(const TreeModel&) = delete;

  // Keeps an object made by the caller (the caller's reference is handed over).
  template <class T>
  T* Keep(T* iObject) {
    sample_.Keep(iObject);
    iObject->Release();
    return iObject;
  }
  QORTPSModelNode* Node(const char* iLateType, unsigned iRoles = 0) { return sample_.AddNode(iLateType, iRoles); }
  QORDrwComponent* Component(unsigned iRoles) { return sample_.AddComponent(iRoles); }

  // An annotation with a drafting annotation (QORIZEKDrawable) and a
  // surface-set list (QORITPS).
  QORTPSTreeAnnotation* Annotation(const char* iLateType) {
    QORTPSTreeAnnotation* annotation =
        Keep(new QORTPSTreeAnnotation(iLateType, QORTPSRole::ZEKDrawable | QORTPSRole::TPS));
    annotation->SetDraftingAnnotation(Component(QORDrwRole::DraftingText));
    return annotation;
  }

  // Places the annotation in the set and the view of the tree: the set keeps
  // setSubNode for it, the view viewSubNode (whose graph father is the view).
  void Place(QORTPSTreeAnnotation* iAnnotation) {
    QORTPSSampleModel::Place(iAnnotation, tree_, setSubNode, viewSubNode);
  }

  void BuildTree() {
    QORTPSSampleTree::Types types;
    types.root = "QORTestProduct";
    types.product = "QORTestProduct";
    types.set = "QORTestSet";
    types.view = "QORTestView";
    types.subNode = "QORTestSubNode";
    tree_ = sample_.AddTree(types);
    root = tree_.root;
    product = tree_.product;
    set = tree_.set;
    view = tree_.view;
    setSubNode = sample_.AddSetSubNode(tree_);
    viewSubNode = sample_.AddViewSubNode(tree_);
  }

  QORTPSSampleModel& Sample() { return sample_; }

  QORTPSModelNode* root = nullptr;
  QORTPSModelNode* product = nullptr;
  QORTPSModelNode* set = nullptr;
  QORTPSModelNode* setSubNode = nullptr;
  QORTPSModelNode* view = nullptr;
  QORTPSModelNode* viewSubNode = nullptr;

 private:
  QORTPSSampleModel sample_;
  QORTPSSampleTree tree_;
};

class VisuUpdateTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    RegisterTestModelEvents();
    model_ = std::make_unique<TreeModel>();
    model_->BuildTree();
  }
  void TearDown() override {
    model_.reset();
    ModuleTest::TearDown();
  }

  TreeModel& Model() { return *model_; }
  static void Switches(bool iSet, bool iView, bool iFeature) {
    QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(iSet, iView, iFeature);
  }
  static QORITPSVisuUpdate_var VisuUpdateOf(QORBaseUnknown* iObject) { return QORQuery<QORITPSVisuUpdate>(iObject); }
  // The identities of a path, root first.
  static std::vector<const void*> Identities(const QORPathElement& iPath) {
    std::vector<const void*> identities;
    for (int index = 0; index < iPath.GetSize(); ++index)
      identities.push_back(QORQuery<QORBaseUnknown>(iPath[index]).get());
    return identities;
  }
  static std::vector<const void*> Identities(std::initializer_list<QORBaseUnknown*> iObjects) {
    std::vector<const void*> identities;
    for (QORBaseUnknown* object : iObjects) identities.push_back(QORQuery<QORBaseUnknown>(object).get());
    return identities;
  }
  // The fathers told with the last request of a kind on the object.
  static std::vector<const void*> FathersOfLast(QORBaseUnknown* iObject, QORVisuUpdateRequest::Kind iKind) {
    std::vector<const void*> fathers;
    for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::RequestsFor(iObject))
      if (request.kind == iKind) fathers = request.fathers;
    return fathers;
  }

 private:
  std::unique_ptr<TreeModel> model_;
};
