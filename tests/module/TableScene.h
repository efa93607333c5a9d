// Table annotations shown in 3D for the table adapters' tests: a test-only 3D
// visu of QORTPSTable whose GetRep answers the scene a test gives the
// annotation (and records every BuildRep), and helpers that build the scenes.
#pragma once

#include <map>
#include <vector>

#include "DraftingTestObjects.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORDrwTable2DBagRep.h"
#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORI3DGeoVisu.h"
#include "QORVisManager.h"

class QORETestTableVisu : public QORETPSExtensionBase, public QORDelegation<QORI3DGeoVisu, QORETestTableVisu> {
  QOR_DECLARE_CLASS(QORETestTableVisu)
 public:
  QOR_DELEGATE_TO(static_cast<QORI3DGeoVisu*>(nullptr), E_NOTIMPL)
  QORRep* GetRep() {
    auto found = Scenes().find(GetImpl());
    return found == Scenes().end() ? nullptr : found->second;
  }
  QORRep* BuildRep() {
    ++BuildRequests();
    return nullptr;
  }
  // The scene each annotation's visu holds (owned by the test).
  static std::map<QORBaseUnknown*, QORRep*>& Scenes() {
    static std::map<QORBaseUnknown*, QORRep*> scenes;
    return scenes;
  }
  static int& BuildRequests() {
    static int requests = 0;
    return requests;
  }
};

// Defined with the class in drafting_table_test.cpp.
QOROMModule* QORRegister_QORETestTableVisu_QORI3DGeoVisu();

// A table annotation of the sample model whose drawing component has the
// roles given, and scenes for its visu.
class TableTest : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    static const bool registered = [] {
      QORRegister_QORETestTableVisu_QORI3DGeoVisu();
      return true;
    }();
    (void)registered;
    QORETestTableVisu::BuildRequests() = 0;
  }
  void TearDown() override {
    QORETestTableVisu::Scenes().clear();
    for (QORRep* root : roots_) root->Destroy();
    DraftingTest::TearDown();
  }

  QORTPSAnnotation* Table(unsigned iComponentRoles = 0) {
    return Model().AddAnnotation("QORTPSTable", iComponentRoles);
  }
  // A new root 3D bag, shown by the annotation's visu.
  QOR3DBagRep* Scene(QORTPSAnnotation* iAnnotation) {
    QOR3DBagRep* root = QOR3DBagRep::CreateRep();
    roots_.push_back(root);
    QORETestTableVisu::Scenes()[iAnnotation] = root;
    return root;
  }
  // A 2D-in-3D representation holding iRep, under iParent.
  static QOR2DTo3DRep* AddPlaced(QORRep* iParent, QORRep* iRep) {
    const float origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    QOR2DTo3DRep* placed = QOR2DTo3DRep::CreateRep(iRep, origin, first, second, QOR2DTo3DRep::InPlane);
    iParent->AddChild(placed);
    return placed;
  }
  // A table representation with the rectangle x from iX to iX + the widths,
  // y from iY - the heights to iY.
  static QORDrwTable2DBagRep* TableRep(float iX, float iY, std::vector<float> iHeights, std::vector<float> iWidths,
                                       const float* iPlacement = nullptr) {
    return QORDrwTable2DBagRep::CreateRep(iX, iY, iHeights, iWidths, iPlacement);
  }

 private:
  std::vector<QORRep*> roots_;
};
