// The surface-set element service (TPS 1), the meshed representation of a
// surface set (QORTPSModelToolBox::GetTTRSRep), and surface sets on B-rep
// faces with their cells.
#include <gtest/gtest.h>

#include <vector>

#include "QOR3DBagRep.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORComponentFactory.h"
#include "QOREdge.h"
#include "QORIRGETopology.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITTRS.h"
#include "QORITTRSCanonicityRespec.h"
#include "QORMmrTTRSObject.h"
#include "QORPlatformReset.h"
#include "QORRGEObject.h"
#include "QORSurfacicRep.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSTTRSElementsService.h"

namespace {

QORMmrTTRSObject* Box(double iX) {
  return QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeBox(QORMathPoint(iX, 0, 0), 10, 10, 10), 3);
}

}  // namespace

class SurfaceSetServices : public ::testing::Test {
 protected:
  void SetUp() override { QORResetPlatform(); }
  void TearDown() override { QORResetPlatform(); }
};

TEST_F(SurfaceSetServices, ElementsByMode) {
  QORMmrTTRSObject* first = Box(0);
  QORMmrTTRSObject* second = Box(20);
  QORMmrTTRSObject* linked = Box(40);
  auto* composite = new QORMmrTTRSObject(5);
  composite->SetComposite(true);
  composite->AddComponent(first);
  composite->AddComponent(second);
  composite->SetLinkedTTRS(linked);
  QORITPSTTRSElementServices* service = nullptr;
  ASSERT_EQ(QORTPSInstantiateComponent(1, IID_QORITPSTTRSElementServices, reinterpret_cast<void**>(&service)), S_OK);
  const struct {
    QORBaseUnknown* ttrs;
    int mode;
    unsigned count;
  } cases[] = {{composite, 0, 2}, {composite, 1, 12}, {composite, 3, 18}, {first, 0, 0}, {first, 1, 6}};
  for (const auto& c : cases) {
    QORIUnknownList* list = nullptr;
    ASSERT_EQ(service->ListElements(c.ttrs, c.mode, &list, 0), S_OK) << c.mode;
    unsigned count = 0;
    list->Count(&count);
    EXPECT_EQ(count, c.count) << c.mode;
    list->Release();
  }
  QORIUnknownList* list = nullptr;
  EXPECT_EQ(service->ListElements(composite, 2, &list, 0), E_INVALIDARG);
  EXPECT_EQ(service->ListElements(composite, 1, &list, 1), E_INVALIDARG);
  EXPECT_EQ(service->ListElements(nullptr, 1, &list, 0), E_INVALIDARG);
  EXPECT_EQ(QORTPSTTRSElementsService::ListElementsCalls(1), 4);  // the failing calls counted too
  service->Release();
  composite->Release();
  first->Release();
  second->Release();
  linked->Release();
}

TEST_F(SurfaceSetServices, TheRepresentationOfABoxIsOneMeshPerFace) {
  const long reps = QORRep::GetLiveRepCount();
  QORMmrTTRSObject* box = Box(0);
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  ASSERT_EQ(QORTPSModelToolBox::GetTTRSRep(box, bag), S_OK);
  ASSERT_EQ(bag->GetChildCount(), 6);
  for (int i = 0; i < 6; ++i) {
    auto* face = dynamic_cast<QORSurfacicRep*>(bag->GetChild(i));
    ASSERT_NE(face, nullptr);
    auto* mesh = dynamic_cast<QOR3DPlanarFaceGP*>(face->GetGP(0));
    ASSERT_NE(mesh, nullptr);
    std::vector<QORGeomTriangle> facets;
    mesh->GetFacets(facets);
    double area = 0.0;
    for (const QORGeomTriangle& t : facets) area += 0.5 * ((t.b - t.a) ^ (t.c - t.a)).Norm();
    EXPECT_NEAR(area, 100.0, 1e-4);
  }
  EXPECT_EQ(QORTPSModelToolBox::GetTTRSRep(nullptr, bag), E_INVALIDARG);
  bag->Destroy();
  box->Release();
  EXPECT_EQ(QORRep::GetLiveRepCount(), reps);
}

TEST_F(SurfaceSetServices, ABRepFaceElementHasItsFaceAndEdgesAsCells) {
  QORMmrTTRSObject* box = Box(0);
  QORITTRS_var ttrs = QORQuery<QORITTRS>(box);
  QORListValQORBaseUnknown_var components;
  ASSERT_EQ(ttrs->GetComponents(&components), S_OK);
  ASSERT_EQ(components.Size(), 6);
  QORIRGETopology_var topology = QORQuery<QORIRGETopology>(components[1].get());
  ASSERT_TRUE(topology);
  QORListPtrQORCell* cells = nullptr;
  ASSERT_EQ(topology->GetCells(&cells), S_OK);
  ASSERT_EQ(cells->Size(), 5);
  EXPECT_EQ((*cells)[1]->GetDimension(), 2);
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE((*cells)[i]->IsAKindOf(QOREdge::ClassName()));
  for (int i = 1; i <= cells->Size(); ++i) (*cells)[i]->Release();
  delete cells;
  QORMathTransformation* placement = nullptr;
  EXPECT_EQ(topology->GetTransformation(&placement), S_FALSE);
  EXPECT_EQ(placement, nullptr);

  EXPECT_FALSE(QORQuery<QORITTRSCanonicityRespec>(box));
  box->SetRespecState(2);
  QORITTRSCanonicityRespec_var respec = QORQuery<QORITTRSCanonicityRespec>(box);
  ASSERT_TRUE(respec);
  int state = 0;
  EXPECT_EQ(respec->GetRespecState(&state), S_OK);
  EXPECT_EQ(state, 2);
  box->SetCanonicityClass(1);
  EXPECT_EQ(respec->GetCanonicityClass(&state), S_OK);
  EXPECT_EQ(state, 1);
  respec = nullptr;
  topology = nullptr;
  components.RemoveAll();
  ttrs = nullptr;
  box->Release();
}

TEST_F(SurfaceSetServices, ElementsAtLevelsThreeAndFour) {
  // A box: six elements, each with its face and its four edges as cells.
  QORMmrTTRSObject* box = Box(0);
  QORITPSTTRSElementServices* service = nullptr;
  ASSERT_EQ(QORTPSInstantiateComponent(1, IID_QORITPSTTRSElementServices, reinterpret_cast<void**>(&service)), S_OK);
  const struct {
    int level;
    unsigned count;
    const char* firstKind;
  } cases[] = {{3, 6, nullptr}, {4, 30, "QORFace"}};
  for (const auto& c : cases) {
    QORIUnknownList* list = nullptr;
    int second = -1;
    ASSERT_EQ(service->GetElementsAtLevel(box, c.level, &list, &second), S_OK) << c.level;
    unsigned count = 0;
    list->Count(&count);
    EXPECT_EQ(count, c.count) << c.level;
    EXPECT_EQ(second, static_cast<int>(c.count));
    QORBaseUnknown* first = nullptr;
    ASSERT_EQ(list->Item(0, &first), S_OK);
    if (c.firstKind) {
      EXPECT_TRUE(first->IsAKindOf(c.firstKind));
    } else {
      EXPECT_TRUE(QORQuery<QORIRGETopology>(first)) << "an element";
    }
    first->Release();
    list->Release();
  }
  QORIUnknownList* list = nullptr;
  EXPECT_EQ(service->GetElementsAtLevel(box, 2, &list, nullptr), E_INVALIDARG);
  EXPECT_EQ(service->GetElementsAtLevel(nullptr, 3, &list, nullptr), E_INVALIDARG);
  EXPECT_EQ(list, nullptr);
  service->Release();
  box->Release();
}
