// The host's visu-update adapter: requests recorded per object with the
// fathers the class gives, representations really built and rebuilt through
// the object's 3D visu, every father reference given back.
#include <gtest/gtest.h>

#include "QOR3DBagRep.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtIVisu.h"
#include "QORI3DGeoVisu.h"
#include "QORObject.h"
#include "QORPathElement.h"

namespace {

inline constexpr QORIID IID_QORTestAdapter = QORMakeIID("QORTestAdapter");

// A visu that builds a new bag at each build.
class QORTestVisu : public QORExtIVisu {
 public:
  QORRep* BuildRep() override { return new QOR3DBagRep(); }
};

// A model object answering QORI3DGeoVisu (its visu kept for its life) and,
// under a test identifier, a visu-update adapter whose fathers it holds.
class QORTestModelObject : public QORObject {
 public:
  QORTestModelObject() : QORObject("QORTestModelObject"), visu_(new QORTestVisu()) {}
  ~QORTestModelObject() override { visu_->Release(); }

  QORTestVisu& Visu() { return *visu_; }
  std::vector<QORBaseUnknown_var> fathers;
  std::vector<QORBaseUnknown_var> special;

  class Adapter : public QORETPSVisuUpdateAdapt {
   public:
    using QORFacetInterface = QORBaseUnknown;
    explicit Adapter(QORObject& iOwner) : owner_(static_cast<QORTestModelObject&>(iOwner)) {}

   protected:
    HRESULT RetrieveFathers(QORRawCollPV& oFathers) override {
      for (const QORBaseUnknown_var& father : owner_.fathers) {
        father->AddRef();
        oFathers.Append(father.get());
      }
      return owner_.fathers.empty() ? E_FAIL : S_OK;
    }
    HRESULT SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) override {
      for (const QORBaseUnknown_var& father : owner_.special) {
        father->AddRef();
        oFathers.Append(father.get());
      }
      return S_OK;
    }

   private:
    QORTestModelObject& owner_;
  };

  // The adapter (a reference for the caller).
  Adapter* GetAdapter() {
    void* adapter = nullptr;
    QueryInterface(IID_QORTestAdapter, &adapter);
    return static_cast<Adapter*>(static_cast<QORBaseUnknown*>(adapter));
  }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORTestAdapter) return ProvideFacet<Adapter>(oObject);
    if (iid == IID_QORI3DGeoVisu) return ProvideFacet<VisuFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class VisuFacet : public QORFacet<QORI3DGeoVisu, QORTestModelObject> {
   public:
    using QORFacet::QORFacet;
    QORRep* BuildRep() override { return owner().Visu().BuildRep(); }
    QORRep* GiveRep() override { return owner().Visu().GiveRep(); }
    QORRep* GiveContextualRep() override { return owner().Visu().GiveContextualRep(); }
    int ModifyRep(QORNotification* iNotification) override { return owner().Visu().ModifyRep(iNotification); }
    HRESULT UnreferenceRep() override { return owner().Visu().UnreferenceRep(); }
    HRESULT BuildRepPath(const QORPathElement& iPath, QORRepPath& oRepPath) override {
      return owner().Visu().BuildRepPath(iPath, oRepPath);
    }
    HRESULT BuildHighlightLook(const QORPathElement& iPath, QORRepPath& ioRepPath) override {
      return owner().Visu().BuildHighlightLook(iPath, ioRepPath);
    }
    HRESULT DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPath) override {
      return owner().Visu().DecodeGraphic(iPickPath, oPath);
    }
    QORRep* GetRep() override { return owner().Visu().GetRep(); }
    HRESULT IsHighlightValid(int* oValid) override { return owner().Visu().IsHighlightValid(oValid); }
    HRESULT SetVisuRep(QORRep* iRep) override { return owner().Visu().SetVisuRep(iRep); }
    HRESULT SetRepNotUpToDate() override { return owner().Visu().SetRepNotUpToDate(); }
    HRESULT IsRepUpToDate(int* oUpToDate) override { return owner().Visu().IsRepUpToDate(oUpToDate); }
  };
  QORTestVisu* visu_;
};

class VisuUpdateAdapter : public ::testing::Test {
 protected:
  void SetUp() override { QORETPSVisuUpdateAdapt::ClearRequests(); }
  void TearDown() override { QORETPSVisuUpdateAdapt::ClearRequests(); }
};

TEST_F(VisuUpdateAdapter, CreateAndModifyBuildAndRebuildTheRepresentation) {
  QORTestModelObject* object = new QORTestModelObject();
  QORObject* father = new QORObject("QORTestFather");
  object->fathers.emplace_back(father);
  QORTestModelObject::Adapter* adapter = object->GetAdapter();
  ASSERT_NE(adapter, nullptr);
  const long fatherRefs = father->RefCount();

  ASSERT_EQ(adapter->CreateVisu(0, nullptr), S_OK);
  QORRep* built = object->Visu().GiveRep();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(object->Visu().GetBuildCount(), 1);
  ASSERT_EQ(adapter->ModifyVisu(), S_OK);
  EXPECT_EQ(object->Visu().GetBuildCount(), 2);
  ASSERT_EQ(adapter->ModifyVisuShowNoShow(QORNoShow), S_OK);
  EXPECT_EQ(object->Visu().GetBuildCount(), 3);
  ASSERT_EQ(adapter->DeleteVisu(0), S_OK);
  EXPECT_EQ(object->Visu().GiveRep(), nullptr);
  EXPECT_EQ(father->RefCount(), fatherRefs);

  const std::vector<QORVisuUpdateRequest> requests = QORETPSVisuUpdateAdapt::RequestsFor(object);
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].kind, QORVisuUpdateRequest::Create);
  EXPECT_EQ(requests[1].kind, QORVisuUpdateRequest::Modify);
  EXPECT_EQ(requests[2].kind, QORVisuUpdateRequest::ShowNoShow);
  EXPECT_EQ(requests[2].mode, 1);
  EXPECT_EQ(requests[3].kind, QORVisuUpdateRequest::Delete);
  for (int index : {0, 1, 2}) {
    EXPECT_TRUE(requests[index].rebuilt);
    ASSERT_EQ(requests[index].fathers.size(), 1u);
    EXPECT_EQ(requests[index].fathers[0], static_cast<const void*>(father));
    EXPECT_EQ(requests[index].fatherTypes[0], "QORTestFather");
  }
  EXPECT_EQ(requests[0].lateType, "QORTestModelObject");
  adapter->Release();
  father->Release();
  object->Release();
}

TEST_F(VisuUpdateAdapter, TreeRequestsAndTheGraphFather) {
  QORTestModelObject* object = new QORTestModelObject();
  QORObject* first = new QORObject("QORTestFather");
  QORObject* second = new QORObject("QORTestFather");
  QORObject* special = new QORObject("QORTestSet");
  object->fathers = {QORBaseUnknown_var(first), QORBaseUnknown_var(second)};
  object->special = {QORBaseUnknown_var(special)};
  QORTestModelObject::Adapter* adapter = object->GetAdapter();
  ASSERT_EQ(adapter->CreateNode(), S_OK);
  ASSERT_EQ(adapter->RedrawNode(0), S_OK);
  ASSERT_EQ(adapter->DeleteNode(), S_OK);
  const std::vector<QORVisuUpdateRequest> requests = QORETPSVisuUpdateAdapt::RequestsFor(object);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].fathers.size(), 2u);
  ASSERT_EQ(requests[1].fathers.size(), 3u);
  EXPECT_EQ(requests[1].fathers[2], static_cast<const void*>(special));
  EXPECT_EQ(QORETPSVisuUpdateAdapt::Count(object, QORVisuUpdateRequest::DeleteNode), 1);

  QORBaseUnknown* father = nullptr;
  ASSERT_EQ(adapter->GetGraphFather(&father), S_OK);
  EXPECT_EQ(father, first);
  father->Release();
  EXPECT_EQ(adapter->GetGraphFather(nullptr), E_POINTER);

  QORRawCollPV* paths = nullptr;
  ASSERT_EQ(adapter->GetAllPaths(&paths), S_OK);
  ASSERT_EQ(paths->Size(), 2);
  const QORPathElement& path = *static_cast<QORPathElement*>((*paths)[2]);
  ASSERT_EQ(path.GetSize(), 2);
  EXPECT_EQ(path[0], second);
  EXPECT_EQ(path[1], object);
  QORETPSVisuUpdateAdapt::DeletePaths(paths);

  object->fathers.clear();
  EXPECT_EQ(adapter->GetGraphFather(&father), E_FAIL);
  EXPECT_EQ(father, nullptr);
  EXPECT_EQ(adapter->GetAllPaths(&paths), E_FAIL);
  EXPECT_EQ(paths, nullptr);
  // Without model events the object cannot be connected.
  EXPECT_EQ(adapter->Connect(nullptr), E_FAIL);
  EXPECT_EQ(first->RefCount(), 1);
  adapter->Release();
  object->Release();
  first->Release();
  second->Release();
  special->Release();
}

}  // namespace
