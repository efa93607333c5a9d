// The visus of datums, tables and surface sets: a datum carries the current
// representations of its active related objects and is highlighted by the
// visu of the datum target it was picked under; a table decodes any pick to
// its own visu; a surface set is shown by new representations of its
// elements or of its member sets.
#include <vector>

#include "QOR3DBagRep.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORITPS3DGeoVisu.h"
#include "QORIZEKDatumTarget.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"
#include "QORMmrTTRSObject.h"
#include "QORObject.h"
#include "QOROwnedRep.h"
#include "QORRepPath.h"
#include "QORSurface.h"
#include "QORSurfacicRep.h"
#include "QORTPSDatumObject.h"
#include "QORTPSTTRSElementsService.h"
#include "QORVisManager.h"
#include "QORZEKElementRepPathService.h"
#include "Visu3DFixture.h"

// A datum target of a late type of its own: answers QORIZEKDatumTarget.
class TestDatumTarget : public QORObject {
 public:
  // The late type name is the one QORETestTargetVisu is defined for below, so a query for
  // QORI3DGeoVisu on this object reaches that test visu.
  TestDatumTarget() : QORObject("TestDatumTarget") {}

 protected:
  // Answers the datum target interface by a facet and leaves every other interface to QORObject,
  // so the object still behaves as an ordinary one.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIZEKDatumTarget) return ProvideFacet<TargetFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class TargetFacet : public QORFacet<QORIZEKDatumTarget, TestDatumTarget> {
   public:
    using QORFacet::QORFacet;
    // Answers as a target that has no datum: the out pointer, if one is given, is set to null and
    // the result is S_FALSE rather than an error.
    HRESULT GetDatum(QORBaseUnknown** oDatum) override {
      if (oDatum) *oDatum = nullptr;
      return S_FALSE;
    }
    HRESULT GetForm(int*) override { return E_NOTIMPL; }
    HRESULT GetSize(double*) override { return E_NOTIMPL; }
    HRESULT GetSizes(double*, double*) override { return E_NOTIMPL; }
    HRESULT GetSizePlacement(int*) override { return E_NOTIMPL; }
    HRESULT SetSizeText(const QORUnicodeString&, unsigned char) override { return E_NOTIMPL; }
#define QOR_NOT_USED(Op) \
  HRESULT Op() override { return E_NOTIMPL; }
    QOR_NOT_USED(Operation17)
    QOR_NOT_USED(Operation18)
    QOR_NOT_USED(Operation19)
    QOR_NOT_USED(Operation21)
    QOR_NOT_USED(Operation23)
    QOR_NOT_USED(Operation25)
    QOR_NOT_USED(Operation26)
    QOR_NOT_USED(Operation27)
    QOR_NOT_USED(Operation28)
    QOR_NOT_USED(Operation29)
    QOR_NOT_USED(Operation31)
    QOR_NOT_USED(Operation33)
#undef QOR_NOT_USED
  };
};

// Test-only 3D visu of the target: its highlight answers S_FALSE and
// records the size of the rep path it was given.
class QORETestTargetVisu : public QORETPSExtensionBase, public QORDelegation<QORI3DGeoVisu, QORETestTargetVisu> {
  QOR_DECLARE_CLASS(QORETestTargetVisu)
 public:
  QOR_DELEGATE_TO(static_cast<QORI3DGeoVisu*>(nullptr), E_NOTIMPL)
  HRESULT BuildHighlightLook(const QORPathElement&, QORRepPath& ioRepPath) {
    // The record is replaced, not appended to, so Seen() describes the last highlight alone. The
    // reps are copied out one by one because the caller's path may change or go after the call.
    Seen().assign(ioRepPath.GetSize(), nullptr);
    for (int index = 0; index < ioRepPath.GetSize(); ++index) Seen()[index] = ioRepPath[index];
    // S_FALSE serves as a mark: a caller that gets it back from the datum's visu knows that the
    // answer came through this method.
    return S_FALSE;
  }
  // Static because the extension instance is made by the object modeler, out of the test's reach.
  // The pointers are plain and hold no reference.
  static std::vector<QORRep*>& Seen() {
    static std::vector<QORRep*> seen;
    return seen;
  }
};
QOR_DEFINE_CLASS(QORETestTargetVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "TestDatumTarget")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORETestTargetVisu, QORTieNew)

// Test-only surface-set visu of reference geometric elements (in place of the
// module's element visu): each build makes a new bag; an element can be set
// to build nothing.
class QORETestElementVisu : public QORETPSExtensionBase, public QORDelegation<QORITPS3DGeoVisu, QORETestElementVisu> {
  QOR_DECLARE_CLASS(QORETestElementVisu)
 public:
  QOR_DELEGATE_TO(static_cast<QORITPS3DGeoVisu*>(nullptr), E_NOTIMPL)
  QORRep* BuildRep() {
    // Identity is compared with QORComCmp because two interface pointers to one object need not be
    // equal. A silenced element gets null and leaves no entry in Built().
    for (QORBaseUnknown* silent : Silent())
      if (QORComCmp(silent, GetImpl())) return nullptr;
    QORRep* rep = QOR3DBagRep::CreateRep();
    // Entries are added in build order, which lets a test match the children of a set's bag to
    // them by index. The rep is recorded without a reference, so it may be used only while the bag
    // that received it lives.
    Built().push_back({GetImpl(), rep});
    return rep;
  }
  struct Build {
    QORBaseUnknown* element;
    QORRep* rep;
  };
  static std::vector<Build>& Built() {
    static std::vector<Build> built;
    return built;
  }
  static std::vector<QORBaseUnknown*>& Silent() {
    static std::vector<QORBaseUnknown*> silent;
    return silent;
  }
};
QOR_DEFINE_CLASS(QORETestElementVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORRGE")
QOR_DEFINE_TIE(QORITPS3DGeoVisu, QORETestElementVisu, QORTieNew)

namespace {

class DatumTableTTRSVisu : public Visu3DTest {
 protected:
  void SetUp() override {
    Visu3DTest::SetUp();
    // The registrations last for the whole process, so the static initializer runs them for the
    // first test and later tests skip them.
    static const bool registered = [] {
      QORRegister_QORETestTargetVisu_QORI3DGeoVisu();
      QORRegister_QORETestElementVisu_QORITPS3DGeoVisu();
      return true;
    }();
    (void)registered;
    // These lists outlive a test. Without the clearing, a test would count builds of the one
    // before and could silence an element by a stale pointer.
    QORETestTargetVisu::Seen().clear();
    QORETestElementVisu::Built().clear();
    QORETestElementVisu::Silent().clear();
  }

  // An annotation whose visu keeps a new representation (returned, held by the visu).
  QORRep* Shown(QORTPSAnnotation* iAnnotation) {
    QORRep* rep = QOR3DBagRep::CreateRep();
    VisuOf(iAnnotation)->SetVisuRep(rep);
    return rep;
  }
  // Each call makes a surface set of its own, so two datums of one test share no set.
  QORTPSDatumObject* Datum() { return Model().AddDatum(Model().AddSurfaceSet(2)); }
  QORMmrTTRSObject* PlanarSet(int iFaces) {
    QORMmrTTRSObject* set = Model().AddSurfaceSet(2);
    // The planes are parallel and lie at z = 0, 1, 2 and so on, so no two faces of a set coincide.
    for (int face = 0; face < iFaces; ++face)
      QORTPSSampleModel::AddFace(set, QORSurface::CreatePlane(QORMathPoint(0, 0, face), QORMathVector(0, 0, 1)));
    return set;
  }
  static std::vector<QORRep*> ChildrenOf(const QORRep* iRep) { return QORE3DGeoVisuTPSAdapt::ChildrenOf(iRep); }
};

// Four related objects cover the cases: r1 and r4 are shown and active, r2 has no representation,
// and r3 has one but is deactivated. The identified annotation a is shown as well.
TEST_F(DatumTableTTRSVisu, ADatumCarriesTheCurrentRepsOfItsActiveRelatedObjects) {
  QORTPSDatumObject* datum = Datum();
  QORTPSAnnotation* r1 = Model().AddAnnotation("QORTPSText");
  QORTPSAnnotation* r2 = Model().AddAnnotation("QORTPSText");
  QORTPSAnnotation* r3 = Model().AddAnnotation("QORTPSText");
  QORTPSAnnotation* r4 = Model().AddAnnotation("QORTPSText");
  QORTPSAnnotation* a = Model().AddAnnotation("QORTPSText");
  QORRep* rep1 = Shown(r1);
  Shown(r3);
  // r3 was given a representation first, so only its deactivation can keep it out of the bag.
  r3->SetActivated(0);
  QORRep* rep4 = Shown(r4);
  QORRep* repA = Shown(a);
  // Set before the targets are added, yet its representation is expected last: the bag's order is
  // related objects first, identified annotation after them.
  datum->SetIdentifiedAnnotation(a);
  for (QORTPSAnnotation* related : {r1, r2, r3, r4}) datum->AddTarget(related);
  QORE3DGeoVisuTPSAdapt* visu = ImplOf(VisuOf(datum));
  ASSERT_NE(visu, nullptr);

  EXPECT_EQ(visu->AddRelatedElementReps(nullptr), E_FAIL);
  {
    QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
    // E_FAIL here does not mean an empty bag. Objects that gave nothing turn the result into a
    // failure, while the representations that were found are still added, in the order of
    // AddTarget.
    EXPECT_EQ(visu->AddRelatedElementReps(bag.get()), E_FAIL);
    EXPECT_EQ(ChildrenOf(bag.get()), (std::vector<QORRep*>{rep1, rep4, repA}));
  }

  // Every related object shown and active: S_OK.
  QORTPSDatumObject* second = Datum();
  second->AddTarget(r1);
  second->AddTarget(r4);
  {
    QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
    EXPECT_EQ(ImplOf(VisuOf(second))->AddRelatedElementReps(bag.get()), S_OK);
    EXPECT_EQ(ChildrenOf(bag.get()), (std::vector<QORRep*>{rep1, rep4}));
  }

  // Deactivated, principal with a shown feature: only the identified annotation.
  QORTPSAnnotation* feature = Model().AddAnnotation("QORTPSText");
  // The feature has a representation, so its absence from the bag below comes from the datum's
  // state and not from a lack of anything to show.
  Shown(feature);
  QORListValQORBaseUnknown_var features;
  features.Append(QORBaseUnknown_var(feature));
  datum->SetPrincipal(1, features);
  datum->SetActivated(0);
  {
    QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
    EXPECT_EQ(visu->AddRelatedElementReps(bag.get()), E_FAIL);
    EXPECT_EQ(ChildrenOf(bag.get()), (std::vector<QORRep*>{repA}));
  }
}

// The datum's visu adds its own kept representation to the rep path and passes the path on to the
// visu of the target above the datum, whose result it returns.
TEST_F(DatumTableTTRSVisu, ADatumPickedUnderATargetIsHighlightedByTheTarget) {
  QORTPSDatumObject* datum = Datum();
  QORRep* kept = Shown(datum);
  QORObject* set = new QORObject("QORTPSSet");
  TestDatumTarget* target = new TestDatumTarget;
  // The path runs set, target, datum. The datum is the leaf and the target stands directly above
  // it, which is what makes this a pick under a target.
  QORPathElement path(set);
  path.AddChild(target);
  path.AddChild(datum);
  QORRep* other = QOR3DBagRep::CreateRep();
  QORRepPath repPath;
  repPath.AddRep(other);
  EXPECT_EQ(VisuOf(datum)->BuildHighlightLook(path, repPath), S_FALSE);
  // The path came in with one rep, other, and reached the target's visu with two, so the datum's
  // kept rep was appended before the call and not after it.
  EXPECT_EQ(QORETestTargetVisu::Seen(), (std::vector<QORRep*>{other, kept}));

  // Picked directly: the target's visu is not asked.
  QORETestTargetVisu::Seen().clear();
  QORPathElement direct(set);
  direct.AddChild(datum);
  QORRepPath directPath;
  VisuOf(datum)->BuildHighlightLook(direct, directPath);
  EXPECT_TRUE(QORETestTargetVisu::Seen().empty());
  // Both paths live to the end of the scope, past the releases below, so they are emptied first
  // and do not refer to released objects.
  path.Empty();
  direct.Empty();
  // This rep was made here and given to no visu, so the test destroys it; kept is left alone
  // because the datum's visu holds it.
  other->Destroy();
  target->Release();
  set->Release();
}

TEST_F(DatumTableTTRSVisu, ATablePickedAnywhereDecodesToItsVisu) {
  QORTPSAnnotation* table = Model().AddAnnotation("QORTPSTable");
  QORI3DGeoVisu_var visu = VisuOf(table);
  QORPickPath pick;
  QORPathElement decoded;
  // The pick is empty, so the decoding cannot depend on what was hit within the table.
  EXPECT_EQ(visu->DecodeGraphic(pick, decoded), S_OK);
  ASSERT_EQ(decoded.GetSize(), 1);
  // The leaf is the extension object behind the tie, so it is compared with TieExtension and not
  // with the interface pointer itself.
  EXPECT_EQ(decoded.GetLeaf(), QORObjectModeler::TieExtension(visu.get()));
  decoded.Empty();
}

TEST_F(DatumTableTTRSVisu, ASimpleSetIsShownByNewRepsOfItsElements) {
  QORMmrTTRSObject* set = PlanarSet(2);
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(set);
  ASSERT_TRUE(visu);
  // Built() keeps growing over the two passes: pass 0 expects 2 entries and children 0 and 1, pass
  // 1 expects 4 entries and children 2 and 3. A set that reused its first representations would
  // fail the second pass.
  for (int build = 0; build < 2; ++build) {
    QOROwnedRep<> rep(visu->BuildRep());
    ASSERT_TRUE(rep);
    const auto& built = QORETestElementVisu::Built();
    ASSERT_EQ(built.size(), 2u * (build + 1));
    EXPECT_EQ(ChildrenOf(rep.get()), (std::vector<QORRep*>{built[2 * build].rep, built[2 * build + 1].rep}));
  }
  // A simple set is built from its own components, without the elements service and without either
  // of these factory requests.
  EXPECT_EQ(QORTPSTTRSElementsService::ListElementsCalls(0), 0);
  EXPECT_EQ(QORComponentFactory::Requests(QORFactory::TPS, 17), 0);
  EXPECT_EQ(QORComponentFactory::Requests(QORFactory::ZEK, 12), 0);
}

// An element that builds nothing is shown by copies of the faces that the
// set's annotations show for it, each in the father of its face.
TEST_F(DatumTableTTRSVisu, AnElementWithoutRepIsShownByCopiesOfTheFacesUnderTheAnnotations) {
  QORMmrTTRSObject* set = PlanarSet(1);
  QORBaseUnknown* element = set->Components()[1].get();
  // Makes the element visu return null for this element, which is what sends the set's visu to the
  // faces under the annotations.
  QORETestElementVisu::Silent().push_back(element);
  // a1 and a2 have the TPS role and n, placed between them, does not. The visu has to skip n and
  // still go on to a2.
  QORTPSAnnotation* a1 = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS);
  QORTPSAnnotation* n = Model().AddAnnotation("QORTPSText");
  QORTPSAnnotation* a2 = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS);
  QORListValQORBaseUnknown_var annotations;
  for (QORBaseUnknown* annotation :
       {static_cast<QORBaseUnknown*>(a1), static_cast<QORBaseUnknown*>(n), static_cast<QORBaseUnknown*>(a2)})
    annotations.Append(QORBaseUnknown_var(annotation));
  QORTPSTTRSElementsService::SetAnnotationsOf(set, annotations);

  // Each annotation's display: a root holding a father bag that holds a
  // surfacic rep of one planar face.
  const float vertices[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  const float normal[3] = {0, 0, 1};
  // The indices are offsets into the float array, not vertex numbers: 0, 3, 6 are the vertices
  // (0,0,0), (1,0,0), (1,1,0), and 0, 6, 9 are (0,0,0), (1,1,0), (0,1,0). Together the two
  // triangles cover the unit square.
  const int triangles[6] = {0, 3, 6, 0, 6, 9};
  const int strip[3] = {0, 3, 6};
  const int stripCount[1] = {3};
  QORRep* displays[2];
  QORRep* fathers[2];
  QOR3DPlanarFaceGP* sources[2];
  for (int index = 0; index < 2; ++index) {
    displays[index] = QOR3DBagRep::CreateRep();
    fathers[index] = QOR3DBagRep::CreateRep();
    displays[index]->AddChild(fathers[index]);
    QORSurfacicRep* leaf = QORSurfacicRep::CreateRep();
    sources[index] = new QOR3DPlanarFaceGP(vertices, 12, normal, 3, triangles, 2, strip, 1, stripCount, nullptr, 0,
                                           nullptr, nullptr, 1, 4);
    const float precomputed[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The value is 0.5 for the first face and 1.5 for the second, so a copy made from the wrong
    // face would show.
    sources[index]->SetPrecomputed(precomputed, 0.5f + index);
    leaf->AddGP(sources[index]);
    fathers[index]->AddChild(leaf);
  }
  QORZEKElementRepPathService::SetRepPath(element, a1, {displays[0], fathers[0], fathers[0]->GetChild(0)});
  // n is given the same path as a2. If it were used, the second father would receive one copy too
  // many and the child count below would be 3.
  QORZEKElementRepPathService::SetRepPath(element, n, {displays[1], fathers[1], fathers[1]->GetChild(0)});
  QORZEKElementRepPathService::SetRepPath(element, a2, {displays[1], fathers[1], fathers[1]->GetChild(0)});
  // Taken before the first build and compared after each one, so that a rep path left alive by a
  // build is noticed.
  const long paths = QORRepPath::GetLivePathCount();

  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(set);
  for (int build = 0; build < 2; ++build) {
    SCOPED_TRACE(build);
    QOROwnedRep<> rep(visu->BuildRep());
    ASSERT_TRUE(rep);
    // The result holds the fathers themselves, not copies of them. They are also children of the
    // displays, so they must survive the release of this bag at the end of each pass.
    EXPECT_EQ(ChildrenOf(rep.get()), (std::vector<QORRep*>{fathers[0], fathers[1]}));
    for (int index = 0; index < 2; ++index) {
      // The face's own rep, then one copy: the copy of an earlier build is gone.
      ASSERT_EQ(fathers[index]->GetChildCount(), 2);
      // The face's own leaf was added first and is child 0, so the copy is child 1.
      auto* copy = dynamic_cast<QORSurfacicRep*>(fathers[index]->GetChild(1));
      ASSERT_NE(copy, nullptr);
      // This word and the one of the attribute pair read below, 0xFD040400, differ in the single
      // bit 0x20.
      EXPECT_EQ(copy->GetGraphicAttributeSet().GetFirstWord(), 0xFD040420u);
      ASSERT_EQ(copy->GetGPSize(), 1);
      auto* face = dynamic_cast<QOR3DPlanarFaceGP*>(copy->GetGP(0));
      ASSERT_NE(face, nullptr);
      // The copy has to be a separate object with equal geometry; sharing the source would also
      // pass the comparisons that follow.
      EXPECT_NE(face, sources[index]);
      EXPECT_EQ(face->GetVertices(), sources[index]->GetVertices());
      EXPECT_EQ(face->GetNormals(), sources[index]->GetNormals());
      EXPECT_EQ(face->GetTriangles(), sources[index]->GetTriangles());
      EXPECT_EQ(face->GetStrips(), sources[index]->GetStrips());
      EXPECT_EQ(face->GetStripVertexCounts(), sources[index]->GetStripVertexCounts());
      EXPECT_EQ(face->GetFanCount(), 0);
      EXPECT_FALSE(face->HasTexture());
      // The format and the flags are expected as fixed numbers, not compared with the source as
      // the geometry is.
      EXPECT_EQ(face->GetVertexFormat(), 3);
      EXPECT_EQ(face->GetDrawFlags(), 21);
      float precomputed[9];
      float value = 0;
      face->GetPrecomputed(precomputed, value);
      EXPECT_EQ(precomputed[8], 9.0f);
      EXPECT_EQ(value, 0.5f + index);
      QORGraphicAttributeSet pair;
      copy->GetAttribut(0, pair);
      EXPECT_EQ(pair.GetFirstWord(), 0xFD040400u);
      EXPECT_EQ(pair.GetSecondWord(), 0x000000FFu);
    }
    EXPECT_EQ(QORRepPath::GetLivePathCount(), paths);
  }
  // The annotation without QORITPS was not passed to the rep-path service.
  int asked = 0;
  for (const QORStandInCall& call : QORZEKElementRepPathService::Calls().All()) {
    ++asked;
    EXPECT_NE(call.arguments[2], QORStandInDescribe(static_cast<const void*>(QORIdentityOf(n))));
  }
  // Two annotations with the TPS role, asked in each of two builds, make 4 calls; the decode count
  // below comes out the same way.
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(QORVisManager::GetVisManager()->GetDecodeCount(), 4);

  // The visu going takes its copies out.
  visu = QORITPS3DGeoVisu_var();
  // Dropping the interface pointer is not enough, since the set still belongs to the model. The
  // fathers remain readable afterwards because the displays hold them, and the test destroys those
  // last.
  DropModel();
  for (QORRep* father : fathers) EXPECT_EQ(father->GetChildCount(), 1);
  for (QORRep* display : displays) display->Destroy();
}

// The composite takes s1, x and s2 in that order. x is no surface set and is passed over, so two
// member bags are expected, each holding the one element rep of its set.
TEST_F(DatumTableTTRSVisu, ACompositeSetIsShownByNewRepsOfItsMemberSets) {
  QORMmrTTRSObject* s1 = PlanarSet(1);
  QORMmrTTRSObject* s2 = PlanarSet(1);
  QORObject* x = new QORObject("QORTPSText");
  QORMmrTTRSObject* composite = Model().AddSurfaceSet(5, true);
  composite->AddComponent(s1);
  composite->AddComponent(x);
  composite->AddComponent(s2);
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(composite);
  {
    QOROwnedRep<> rep(visu->BuildRep());
    const std::vector<QORRep*> members = ChildrenOf(rep.get());
    ASSERT_EQ(members.size(), 2u);
    const auto& built = QORETestElementVisu::Built();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(ChildrenOf(members[0]), std::vector<QORRep*>{built[0].rep});
    EXPECT_EQ(ChildrenOf(members[1]), std::vector<QORRep*>{built[1].rep});
    // One call to the elements service, where a simple set makes none.
    EXPECT_EQ(QORTPSTTRSElementsService::ListElementsCalls(0), 1);
  }
  // Without QORITTRS: an empty bag.
  composite->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleTTRS);
  QOROwnedRep<> empty(visu->BuildRep());
  EXPECT_TRUE(ChildrenOf(empty.get()).empty());
  x->Release();
}

}  // namespace
