// The generation request of annotation views: its sub-requests by the
// context route, the part route and the favourite context, the merge of the
// favourite objects' sub-requests, the open dependencies and its ties.
#include <string>

#include "GenerationFixture.h"
#include "QORDbiPLMComponentsToolbox.h"
#include "QORDftGenRequestAdpt.h"
#include "QORDftGenRequestStandIn.h"
#include "QORDftGenRequestWithMatrix.h"
#include "QOREDftGenRequestView.h"
#include "QORIDftGenUpdateDetection.h"
#include "QORIDftPublicGenRequest.h"
#include "QORTPSDocumentObject.h"
#include "QORTPSPartObject.h"

// Drives GetGenRequests on a view node and compares the returned sub-requests by object identity.
// SetUp links the view to a set and puts a root object into the context; the helpers then add what
// steers the route: areas on the set, a part behind the view's representation, or a document with
// a favourite context. SubRequests() asks the view for its request anew on each call, so a test
// can change the set or the document between two calls and compare the answers.
class ViewGenerationRequest : public GenerationTest {
 protected:
  void SetUp() override {
    GenerationTest::SetUp();
    view_ = Keep(new QORTPSModelNode("QORTPSView"));
    set_ = Keep(new QORTPSModelNode("QORTPSSet"));
    view_->SetSet(set_);
    set_->Give(QORTPSNodeRole::ZEKSet);
    root_ = Keep(new QORDftGenRequestStandIn("QORTPSProductRoot"));
    root_->SetComponentName(u"root");
    context_.SetRootObject(root_);
  }
  // The set's areas a (active), b (deactivated), c (active, of a late type
  // without generation request) and d (without activation), in that order.
  void AddFourAreas() {
    a_ = Area({});
    a_->SetActivated(1);
    b_ = Area({});
    b_->SetActivated(0);
    c_ = Area({}, 0.2, "QORTPSOtherArea");
    c_->SetActivated(1);
    c_->Give(QORTPSNodeRole::RestrictedArea);
    // No activation value is set on d, and the expected lists still count it as active; only an
    // explicit 0, as on b, takes an area out.
    d_ = Area({});
    d_->Give(QORTPSNodeRole::RestrictedArea);
    // The order of insertion matters to the tests, because the areas come back reversed.
    for (QORTPSModelNode* area : {a_, b_, c_, d_}) set_->AddSetAnnotation(area);
  }
  // The part route: the view's representation, its document, the root
  // container and its part.
  QORDftGenRequestStandIn* AddPartRoute() {
    // The objects are linked from the part outwards to the view. Only the part is returned, since
    // it is the one that appears among the sub-requests.
    auto* representation = Keep(new QORTPSDocumentObject("QORTPSRepReference"));
    auto* document = Keep(new QORTPSDocumentObject());
    auto* container = Keep(new QORTPSPartObject("QORTPSPartContainer"));
    auto* part = Keep(new QORDftGenRequestStandIn("QORTPSPart"));
    container->SetPart(part);
    document->SetRootContainer(container);
    representation->SetRepresentationDocument(document);
    QORDbiPLMComponentsToolbox::SetPLMRepresentation(view_, representation);
    return part;
  }
  // An iTest of 0 puts the favourite context in force and 1 turns it off, as the switch in the
  // open-dependency test shows.
  QORTPSDocumentObject* FavoriteDocument(int iTest, QORBaseUnknown* iComponent) {
    auto* document = Keep(new QORTPSDocumentObject());
    document->SetFavoriteContext(iTest, iComponent);
    view_->SetDocument(document);
    return document;
  }
  // The objects (identities) of the sub-requests, "none" for a record
  // without request; the array is freed.
  static std::vector<const void*> Objects(QORDftGenRequestWithMatrix* iRecords, int iCount) {
    std::vector<const void*> objects;
    for (int i = 0; i < iCount; ++i)
      objects.push_back(iRecords[i].GetGenRequest() ? QORIdentityOf(iRecords[i].GetGenRequest()) : nullptr);
    // The array belongs to the caller of GetGenRequests. Deleting a null pointer does nothing, so
    // a call that returned no records simply gives an empty list.
    delete[] iRecords;
    return objects;
  }
  std::vector<const void*> SubRequests(HRESULT iExpected = S_OK) {
    // Both need a starting value, because a failing GetGenRequests leaves its outputs unwritten
    // and Objects() reads them in either case.
    QORDftGenRequestWithMatrix* records = nullptr;
    int count = 0;
    EXPECT_EQ(RequestOf(view_)->GetGenRequests(&context_, &records, &count), iExpected);
    return Objects(records, count);
  }
  static const void* Id(QORBaseUnknown* iObject) { return QORIdentityOf(iObject); }

  QORTPSModelNode* view_ = nullptr;
  QORTPSModelNode* set_ = nullptr;
  QORDftGenRequestStandIn* root_ = nullptr;
  QORTPSModelNode *a_ = nullptr, *b_ = nullptr, *c_ = nullptr, *d_ = nullptr;
};

TEST_F(ViewGenerationRequest, ContextRouteGivesTheRootThenTheActiveAreasInReverse) {
  AddFourAreas();
  set_->SetContextFlags(1, 0);
  // b leaves no trace, whereas c, active but without a generation request, keeps its place as a
  // record with a null request.
  EXPECT_EQ(SubRequests(), (std::vector<const void*>{Id(root_), Id(d_), nullptr, Id(a_)}));
}

TEST_F(ViewGenerationRequest, TheSetVersionChoosesTheContextFlag) {
  a_ = Area({});
  set_->AddSetAnnotation(a_);
  QORDftGenRequestStandIn* part = AddPartRoute();
  // The pairs lie on both sides of a bound that depends on the major level: 5.22 and 6.213 read
  // the legacy flag, 5.23 and 6.214 do not. The minor level alone decides nothing, as 213 passes
  // under 6 while 23 does not under 5. In the last case the flag is read but is 0, so the part
  // route is taken.
  struct Case {
    int major, minor;
    unsigned char legacy;
    bool rootRoute;
    bool legacyRead;
  } cases[] = {
      {5, 23, 1, false, false},  {5, 22, 1, true, true},  {6, 213, 1, true, true},
      {6, 214, 1, false, false}, {5, 22, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor));
    set_->SetVersioningLevels(c.major, c.minor);
    // The first flag stays 0, since 1 there leads to the root by itself and would hide the effect
    // of the legacy flag.
    set_->SetContextFlags(0, c.legacy);
    set_->ClearCalls();
    // The context's calls are not cleared between cases as the set's are, so the count is taken as
    // a difference.
    const long rootCalls = context_.Calls().Count("GetRootObject");
    const std::vector<const void*> expected =
        c.rootRoute ? std::vector<const void*>{Id(root_), Id(a_)} : std::vector<const void*>{Id(part), Id(a_)};
    EXPECT_EQ(SubRequests(), expected);
    EXPECT_EQ(set_->Calls().Count("GetLegacyContextFlag"), c.legacyRead ? 1 : 0);
    EXPECT_EQ(context_.Calls().Count("GetRootObject") - rootCalls, c.rootRoute ? 1 : 0);
  }
}

TEST_F(ViewGenerationRequest, FavouriteContextGivesTheRootOrTheMergedFavouriteRequests) {
  AddFourAreas();
  // The favourite component is not the root: the root alone, no area.
  auto* other = Keep(new QORDftGenRequestStandIn("QORTPSProductOther"));
  other->SetComponentName(u"other");
  QORTPSDocumentObject* document = FavoriteDocument(0, other);
  EXPECT_EQ(SubRequests(), std::vector<const void*>{Id(root_)});

  // The root is the favourite component: X gives two distinct sub-requests,
  // twice the same one and one with another path; Y gives none.
  auto* x = Keep(new QORDftGenRequestStandIn("QORTPSFavoriteX"));
  auto* y = Keep(new QORTPSModelNode("QORTPSFavoriteY"));
  auto* first = Keep(new QORDftGenRequestStandIn("QORTPSSubRequest"));
  auto* instance = Keep(new QORTPSModelNode("QORTPSInstance"));
  x->AddSubRequest(first);
  x->AddSubRequest(first);
  x->AddSubRequest(first, {QORBaseUnknown_var(instance)});
  document->SetFavoriteContext(0, root_);
  document->AddFavoriteObject(x);
  document->AddFavoriteObject(y);
  // Two of X's three records remain: the two without a path are merged, and the third differs by
  // its path over instance. Neither the root nor an area of the set is added.
  EXPECT_EQ(SubRequests(), (std::vector<const void*>{Id(first), Id(first)}));

  // The open dependencies go to X alone.
  QORListPtrQORIPLMComponent firstList, secondList;
  EXPECT_EQ(RequestOf(view_)->GetOpenDependencies(&context_, firstList, secondList), S_OK);
  EXPECT_EQ(x->Calls().Count("GetOpenDependencies"), 1);
  EXPECT_EQ(QORDftGenRequestAdpt::OwnOpenDependencyCalls().Count("GetOpenDependencies"), 0);

  // Without the favourite context the adapter's own answer.
  document->SetFavoriteContext(1, root_);
  // S_FALSE differs from the S_OK of the favourite route, so the result itself shows that the
  // adapter answered.
  QORDftGenRequestAdpt::SetOwnOpenDependenciesResult(S_FALSE);
  EXPECT_EQ(RequestOf(view_)->GetOpenDependencies(&context_, firstList, secondList), S_FALSE);
  EXPECT_EQ(QORDftGenRequestAdpt::OwnOpenDependencyCalls().Count("GetOpenDependencies"), 1);
  EXPECT_EQ(x->Calls().Count("GetOpenDependencies"), 1);
  EXPECT_EQ(RequestOf(view_)->GetOpenDependencies(nullptr, firstList, secondList), E_INVALIDARG);
}

TEST_F(ViewGenerationRequest, BadInputAndNothingFound) {
  QORIDftGenRequest_var request = RequestOf(view_);
  QORDftGenRequestWithMatrix* records = nullptr;
  int count = 42;
  EXPECT_EQ(request->GetGenRequests(nullptr, &records, &count), E_INVALIDARG);
  EXPECT_EQ(request->GetGenRequests(&context_, nullptr, &count), E_INVALIDARG);
  EXPECT_EQ(request->GetGenRequests(&context_, &records, nullptr), E_INVALIDARG);
  // No root object, no part, no area.
  context_.SetRootObject(nullptr);
  // Finding nothing is a failure and not an empty success, and the outputs keep their values as
  // they do for bad arguments.
  EXPECT_EQ(request->GetGenRequests(&context_, &records, &count), E_FAIL);
  EXPECT_EQ(count, 42);
  EXPECT_EQ(records, nullptr);
  EXPECT_EQ(request->UpdateGeneratedView(&context_, view_, nullptr, nullptr), E_NOTIMPL);
}

TEST_F(ViewGenerationRequest, SameSubRequestsAndTheirHash) {
  auto* request = Keep(new QORDftGenRequestStandIn("QORTPSSubRequest"));
  auto* other = Keep(new QORDftGenRequestStandIn("QORTPSSubRequest"));
  auto* i1 = Keep(new QORTPSModelNode("QORTPSInstance"));
  auto* i2 = Keep(new QORTPSModelNode("QORTPSInstance"));
  auto record = [](QORBaseUnknown* iRequest, std::vector<QORBaseUnknown*> iPath) {
    QORDftGenRequestWithMatrix result;
    result.SetGenRequest(QORQuery<QORIDftGenRequest>(iRequest).get());
    QORListValQORBaseUnknown_var path;
    for (QORBaseUnknown* element : iPath) path.Append(QORBaseUnknown_var(element));
    result.SetAbsolutePathOfInstances(path);
    return result;
  };
  // A null element in the first path matches i2 in the second, so equality is looser than a plain
  // comparison of paths. Two records without a request are unequal even though nothing tells them
  // apart.
  struct Case {
    const char* name;
    QORDftGenRequestWithMatrix first, second;
    int equal;
  } cases[] = {
      {"same request, no path", record(request, {}), record(request, {}), 1},
      {"same request and path", record(request, {i1}), record(request, {i1}), 1},
      {"null element of the first path", record(request, {nullptr}), record(request, {i2}), 1},
      {"other path", record(request, {i1}), record(request, {i2}), 0},
      {"other length", record(request, {i1}), record(request, {i1, i2}), 0},
      {"other request", record(request, {}), record(other, {}), 0},
      {"no request", record(nullptr, {}), record(nullptr, {}), 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QOREDftGenRequestView::SubRequestEqual(&c.first, &c.second), c.equal);
    // Path indices start at 1. The pair with the null element is equal but skipped here, because
    // its paths hold different elements and no common hash is asked of them.
    if (c.equal && c.first.GetAbsolutePathOfInstances()[1]) {
      EXPECT_EQ(QOREDftGenRequestView::SubRequestHash(&c.first), QOREDftGenRequestView::SubRequestHash(&c.second));
    }
  }
  QORDftGenRequestWithMatrix none;
  // A record without a request and a null pointer both hash to 0.
  EXPECT_EQ(QOREDftGenRequestView::SubRequestHash(&none), 0u);
  EXPECT_EQ(QOREDftGenRequestView::SubRequestHash(nullptr), 0u);
}

TEST_F(ViewGenerationRequest, NewTiesAndTheUpdateDetectionEntry) {
  // Both requests are held at the same time; if the first were released early, the second could
  // reuse its address and the comparison would prove nothing.
  QORIDftGenRequest_var first = RequestOf(view_);
  QORIDftGenRequest_var second = RequestOf(view_);
  EXPECT_NE(first.get(), second.get());
  EXPECT_NE(QORObjectModeler::TieExtension(first.get()), QORObjectModeler::TieExtension(second.get()));
  EXPECT_TRUE(QORQuery<QORIDftPublicGenRequest>(view_));
  QORIDftGenUpdateDetection_var detection = QORQuery<QORIDftGenUpdateDetection>(view_);
  ASSERT_TRUE(detection);
  // The non-null start value is never dereferenced; it shows that the call clears the output even
  // though it answers E_NOTIMPL.
  char16_t* stamp = reinterpret_cast<char16_t*>(1);
  EXPECT_EQ(detection->GetUpdateStamp(&stamp), E_NOTIMPL);
  EXPECT_EQ(stamp, nullptr);
  // The dictionary names the tie's meta-object, made without an interface meta-object.
  bool found = false;
  for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
    if (entry->interfaceMeta->GetIID() != IID_QORIDftGenUpdateDetection) continue;
    found = true;
    EXPECT_STREQ(entry->interfaceMeta->GetClassName(), "TIEQORIDftGenUpdateDetectionQOREDftGenRequestView");
    EXPECT_EQ(entry->interfaceMeta->GetBaseMetaObject(), nullptr);
  }
  EXPECT_TRUE(found);
  // An extraction view answers as well.
  auto* extraction = Keep(new QORTPSModelNode("QORTPSExtractionView"));
  EXPECT_TRUE(RequestOf(extraction));
}
