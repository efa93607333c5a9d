// The drawing generator's stand-ins: modes of a context, links compared by
// what they designate, patterns made by kind, the set's annotations by
// interface, and the driver over a view's sub-requests.
#include <gtest/gtest.h>

#include "QORDfsLinksToolbox.h"
#include "QORDftGenContext.h"
#include "QORDftGenDriver.h"
#include "QORDftGenRequestStandIn.h"
#include "QORDrwFactoryStandIn.h"
#include "QORIDrwFactory.h"
#include "QORIDrwPattern.h"
#include "QORISpecObject.h"
#include "QORIZEKRestrictedArea.h"
#include "QORIZEKSet.h"
#include "QORSimpleHashIt.h"
#include "QORTPSDocumentObject.h"
#include "QORTPSModelNode.h"

TEST(DrawingGeneratorStandIns, ContextModesAndRecord) {
  QORDftGenContext context;
  EXPECT_EQ(context.CheckMode("DrwViewUpdate"), E_FAIL);
  context.AcceptMode("DrwViewUpdate");
  EXPECT_EQ(context.CheckMode("DrwViewUpdate"), S_OK);
  EXPECT_EQ(context.CheckMode(nullptr), E_FAIL);
  QORBaseUnknown* view = nullptr;
  EXPECT_EQ(context.GetView(&view), E_FAIL);
  QORListValQORBaseUnknown_var path;
  EXPECT_EQ(context.GetProductPath(path), E_FAIL);
  EXPECT_EQ(context.Calls().Count("CheckMode"), 3);
}

TEST(DrawingGeneratorStandIns, LinksCompareWhatTheyDesignate) {
  auto* source = new QORTPSModelNode("QORTPSRestrictedArea");
  source->SetDocument(nullptr);
  auto* other = new QORTPSModelNode("QORTPSRestrictedArea");
  other->SetDocument(nullptr);
  auto* root = new QORTPSDocumentObject("QORTPSProduct");
  auto* occurrence = new QORTPSDocumentObject("QORTPSRepOccurrence");
  occurrence->SetOccurrenceOf(root);
  auto link = [&](QORBaseUnknown* iSource, QORListValQORBaseUnknown_var iPath) {
    QORIDftLinkableObject* made = nullptr;
    EXPECT_EQ(QORDfsLinksToolbox::BuildDftLinkOcc(&made, QORQuery<QORILinkableObject>(iSource).get(), root, iPath,
                                                  QORQuery<QORIPLMNavRepOccurrence>(occurrence).get()),
              S_OK);
    return QORIDftLinkableObject_var::Adopt(made);
  };
  QORIDftLinkableObject_var first = link(source, {});
  EXPECT_EQ(first->CompareWith(link(source, {}).get()), 0);
  EXPECT_EQ(first->CompareWith(link(other, {}).get()), 1);
  EXPECT_EQ(first->CompareWith(link(source, {QORBaseUnknown_var(root)}).get()), 1);
  EXPECT_EQ(first->CompareWith(nullptr), 1);
  QORIDftLinkableObject* none = nullptr;
  EXPECT_EQ(QORDfsLinksToolbox::BuildDftLinkOcc(&none, nullptr, root, {}, nullptr), E_INVALIDARG);
  first = nullptr;
  for (QORBaseUnknown* object : std::initializer_list<QORBaseUnknown*>{source, other, root, occurrence})
    object->Release();
}

TEST(DrawingGeneratorStandIns, TheFactoryMakesPatternsOfTheKindAsked) {
  auto* factory = new QORDrwFactoryStandIn();
  QORIDrwFactory_var drafting = QORQuery<QORIDrwFactory>(factory);
  for (int kind : {1, 2, 3, 4, 6}) {
    SCOPED_TRACE(kind);
    QORBaseUnknown* pattern = nullptr;
    ASSERT_EQ(drafting->CreatePattern(*QORDrwPatternInterfaceOf(kind), &pattern), S_OK);
    QORBaseUnknown* answer = nullptr;
    EXPECT_EQ(pattern->QueryInterface(*QORDrwPatternInterfaceOf(kind), reinterpret_cast<void**>(&answer)), S_OK);
    answer->Release();
    QORBaseUnknown* container = nullptr;
    ASSERT_EQ(QORQuery<QORISpecObject>(pattern)->GetContainer(&container), S_OK);
    EXPECT_EQ(QORIdentityOf(container), QORIdentityOf(factory));
    container->Release();
    pattern->Release();
  }
  QORBaseUnknown* pattern = nullptr;
  EXPECT_EQ(drafting->CreatePattern(IID_QORIDrwPattern, &pattern), E_INVALIDARG);
  factory->SetPlainCreationFails(true);
  EXPECT_EQ(drafting->CreatePlainPattern(&pattern), E_FAIL);
  EXPECT_EQ(factory->CreatedKinds(), (std::vector<int>{1, 2, 3, 4, 6}));
  EXPECT_EQ(factory->Created(0), nullptr);  // gone with its last reference
  drafting = nullptr;
  factory->Release();
}

TEST(DrawingGeneratorStandIns, TheSetListsItsAnnotationsByInterface) {
  auto* set = new QORTPSModelNode("QORTPSSet");
  auto* area = new QORTPSModelNode("QORTPSRestrictedArea", QORTPSNodeRole::RestrictedArea);
  auto* note = new QORTPSModelNode("QORTPSText");
  set->AddSetAnnotation(note);
  set->AddSetAnnotation(area);
  QORIUnknownList* list = nullptr;
  ASSERT_EQ(QORQuery<QORIZEKSet>(set)->GetTPSListOfType(&list, IID_QORIZEKRestrictedArea, 0, 0), S_OK);
  unsigned count = 0;
  list->Count(&count);
  ASSERT_EQ(count, 1u);
  QORBaseUnknown* item = nullptr;
  list->Item(0, &item);
  EXPECT_EQ(QORIdentityOf(item), QORIdentityOf(area));
  item->Release();
  list->Release();
  EXPECT_NE(QORSimpleHashIt(area), QORSimpleHashIt(note));
  EXPECT_EQ(QORSimpleHashIt(nullptr), 0u);
  for (QORBaseUnknown* object : std::initializer_list<QORBaseUnknown*>{set, area, note}) object->Release();
}

TEST(DrawingGeneratorStandIns, TheDriverRunsEachSubRequest) {
  auto* view = new QORDftGenRequestStandIn("QORTPSTestView");
  auto* part = new QORDftGenRequestStandIn("QORTPSTestPart");
  auto* plain = new QORTPSModelNode("QORTPSText");
  view->AddSubRequest(part);
  view->AddSubRequest(plain);
  QORDftGenContext context;
  const QORDftGenRun run = QORDftGenDriver::Run(view, context);
  EXPECT_EQ(run.genRequests, S_OK);
  ASSERT_EQ(run.subRequests.size(), 2u);
  EXPECT_TRUE(run.subRequests[0].hasRequest);
  EXPECT_EQ(run.subRequests[0].temporaryGeometry, E_NOTIMPL);
  EXPECT_FALSE(run.subRequests[1].hasRequest);
  EXPECT_EQ(part->Calls().Count("GetTemporaryGeometry"), 1);
  EXPECT_EQ(QORDftGenDriver::Run(part, context).genRequests, E_FAIL);
  for (QORBaseUnknown* object : std::initializer_list<QORBaseUnknown*>{view, part, plain}) object->Release();
}
