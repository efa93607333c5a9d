// Table annotations shown in 3D for the table adapters' tests: the scene a
// test gives a table is kept by the table's own 3D visu as its current
// representation, and helpers build the scenes.
#pragma once

#include <vector>

#include "DraftingTestObjects.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORDrwTable2DBagRep.h"
#include "QORExtIVisu.h"
#include "QORI3DGeoVisu.h"
#include "QORObjectModeler.h"
#include "QORVisManager.h"

// A table annotation of the sample model whose drawing component has the
// roles given, and scenes for its visu.
class TableTest : public DraftingTest {
 protected:
  void TearDown() override {
    // The manager's records hold the annotations they name, and with them
    // the tables' visus: let them go before the model.
    QORVisManager::Reset();
    DraftingTest::TearDown();
  }

  QORTPSAnnotation* Table(unsigned iComponentRoles = 0) {
    return Model().AddAnnotation("QORTPSTable", iComponentRoles);
  }
  // A new root 3D bag, kept by the annotation's visu as its representation
  // (the visu frees it with the annotation).
  static QOR3DBagRep* Scene(QORTPSAnnotation* iAnnotation) {
    QOR3DBagRep* root = QOR3DBagRep::CreateRep();
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iAnnotation);
    EXPECT_TRUE(visu);
    if (visu) visu->SetVisuRep(root);
    return root;
  }
  // The representations the annotation's visu has built so far.
  static int Builds(QORTPSAnnotation* iAnnotation) {
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iAnnotation);
    QORExtIVisu* impl = visu ? dynamic_cast<QORExtIVisu*>(QORObjectModeler::TieExtension(visu.get())) : nullptr;
    return impl ? impl->GetBuildCount() : -1;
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
};
