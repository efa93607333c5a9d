// The visu update of surface sets: a surface set hangs under the sub-nodes
// that the private sets of its container keep for it. The module also
// declares two interfaces of the technological-result framework under that
// framework's identifiers.
#include <vector>

#include "ModuleFixture.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORITPSVisuUpdate.h"
#include "QORObjectModeler.h"
#include "QORTPSModelNode.h"
#include "QORTPSPartObject.h"
#include "QORTechResultInterfaces.h"

namespace {

// Checks which fathers a surface set gets from its container, and that two framework interfaces
// are registered under fixed identifiers. The first test builds a container with private and
// ordinary sets, reads the fathers from the recorded creation request and the graph father, then
// compares reference counts. The second looks each interface up by identifier and compares it with
// the meta object its accessor returns.
class VisuUpdateTTRS : public ModuleTest {};

TEST_F(VisuUpdateTTRS, ASurfaceSetHangsUnderTheSubNodesOfItsContainersPrivateSets) {
  using namespace QORTPSNodeRole;
  // No model keeps these objects: each starts with the test's own reference, given back in the
  // loop at the end.
  QORTPSModelNode* ttrs = new QORTPSModelNode("QORMmrTTRS", SpecObject);
  QORTPSPartObject* container = new QORTPSPartObject("TestContainer", QORTPSPartRole::PrtContainer);
  QORTPSModelNode* p1 = new QORTPSModelNode("TestPrivateSet", PrivateSet | SubNodeManager);
  // p2 is private but manages no sub-nodes, so it is passed over without ending the search.
  QORTPSModelNode* p2 = new QORTPSModelNode("TestPrivateSet", PrivateSet);
  QORTPSModelNode* p3 = new QORTPSModelNode("TestPrivateSet", PrivateSet | SubNodeManager);
  QORTPSModelNode* plain = new QORTPSModelNode("TestSet", SubNodeManager);
  QORTPSModelNode* n1 = new QORTPSModelNode("TestSubNode");
  QORTPSModelNode* n3 = new QORTPSModelNode("TestSubNode");
  QORTPSModelNode* other = new QORTPSModelNode("TestSubNode");
  p1->SetSubNode(ttrs, n1);
  p3->SetSubNode(ttrs, n3);
  plain->SetSubNode(ttrs, other);  // not a private set: not asked
  // Member order decides father order: p1 comes before p3, hence n1 before n3, with plain and p2
  // between them adding nothing.
  for (QORBaseUnknown* member : std::vector<QORBaseUnknown*>{p1, plain, p2, p3}) container->AddMember(member);
  ttrs->SetContainer(container);
  // AddRef returns the count after its own increment, so one is subtracted; the Release that
  // follows restores the count.
  const ULONG n1Refs = n1->AddRef() - 1;
  n1->Release();
  {
    // The handle lives in this inner block so that it is gone before the count of n1 is read
    // again.
    QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(ttrs);
    ASSERT_TRUE(update);
    // Requests are kept statically, so they are cleared for the size check to see just the one
    // from CreateNode.
    QORETPSVisuUpdateAdapt::ClearRequests();
    EXPECT_EQ(update->CreateNode(), S_OK);
    const std::vector<QORVisuUpdateRequest> requests = QORETPSVisuUpdateAdapt::RequestsFor(ttrs);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fathers, (std::vector<const void*>{n1, n3}));
    QORBaseUnknown* father = nullptr;
    EXPECT_EQ(update->GetGraphFather(&father), S_OK);
    // Of the two fathers, n1 and n3, the graph father is the first.
    EXPECT_TRUE(QORComCmp(father, n1));
    if (father) father->Release();

    // No private set keeps a sub-node: no father.
    ttrs->SetContainer(plain);
    // The pointer was released but still holds the old address, so it is reset before the failing
    // call.
    father = nullptr;
    EXPECT_EQ(update->GetGraphFather(&father), E_FAIL);
    EXPECT_EQ(father, nullptr);
  }
  EXPECT_EQ(n1->AddRef() - 1, n1Refs) << "every father released";
  n1->Release();
  for (QORBaseUnknown* object : std::vector<QORBaseUnknown*>{ttrs, container, p1, p2, p3, plain, n1, n3, other})
    object->Release();
}

TEST_F(VisuUpdateTTRS, TheTechnologicalResultInterfacesAreDeclaredUnderTheirFrameworksIdentifiers) {
  struct Case {
    QORIID iid;
    const char* name;
    QORMetaClass* meta;
  };
  const Case cases[] = {
      {{0x9B43377CCAB9479Eull, 0xA02FA9594C4DE5A2ull}, "QORITerBody", QORITerBodyMetaObject()},
      {{0xBD10A982724645B6ull, 0x9BE88E88B6D40C6Cull}, "QORITerTechResBody", QORITerTechResBodyMetaObject()}};
  for (const Case& declared : cases) {
    ASSERT_NE(declared.meta, nullptr);
    // The lookup must return the very same meta object as the accessor, not an equal copy.
    EXPECT_EQ(QORObjectModeler::FindInterfaceMetaObject(declared.iid), declared.meta) << declared.name;
    EXPECT_STREQ(declared.meta->GetClassName(), declared.name);
    EXPECT_STREQ(declared.meta->GetFrameworkName(), "QORTechResultInterfaces");
    EXPECT_EQ(declared.meta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  }
  EXPECT_EQ(QORITerBodyMetaObject(), cases[0].meta) << "built once";
  QORTPSModelNode* object = new QORTPSModelNode("TestObject");
  // A handle tests false both for an object that does not provide the interface and for a null
  // pointer.
  EXPECT_FALSE(QORITerBodyHandle(object));
  EXPECT_FALSE(QORITerTechResBodyHandle(nullptr));
  object->Release();
}

}  // namespace
