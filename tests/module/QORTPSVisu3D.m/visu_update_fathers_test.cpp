// The fathers of annotations: by the switches, the features of their
// geometry (each once), a target's datum, a complemented feature, a
// requirement identifier, the set as special father, the exposed model's
// view instances. Every father handed over carries one reference that the
// consumer gives back.
#include <gtest/gtest.h>

#include "QORIZEKReqIdentifier.h"
#include "QORMmrTTRSObject.h"
#include "VisuUpdateFixture.h"

namespace {

// A requirement identifier: the annotation it identifies, kept by weak
// reference (the annotation lists its identifiers).
class QORTestReqIdentifier : public QORObject {
 public:
  explicit QORTestReqIdentifier(QORBaseUnknown* iIdentified)
      : QORObject("QORTestReqIdentifier"), identified_(iIdentified) {}

 protected:
  // Answers just the identifier interface itself and leaves every other request to the base class.
  // This answer is what sets an identifier apart from an ordinary object pointing at an
  // annotation.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIZEKReqIdentifier) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORIZEKReqIdentifier, QORTestReqIdentifier> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetAnnotation(QORBaseUnknown** oAnnotation) override {
      if (!oAnnotation) return E_POINTER;
      *oAnnotation = owner().identified_.Lock().Detach();
      return S_OK;
    }
  };
  QORWeakRef<QORBaseUnknown> identified_;
};

class VisuUpdateFathers : public VisuUpdateTest {
 protected:
  // A surface set whose elements stand on the given geometries.
  QORMmrTTRSObject* SurfaceSet(std::initializer_list<QORBaseUnknown*> iGeometries) {
    QORMmrTTRSObject* ttrs = Model().Keep(new QORMmrTTRSObject());
    for (QORBaseUnknown* geometry : iGeometries) {
      // Each geometry gets an element of its own, even when two geometries lead to the same
      // feature. Duplicates can therefore be recognised only by the feature, not by the element.
      QORTPSModelNode* element = Model().Node("QORTestRGE");
      element->SetGeometry(geometry);
      ttrs->AddComponent(element);
    }
    return ttrs;
  }
  // A face of the part made by the feature.
  QORTPSModelNode* Face(QORBaseUnknown* iFeature) {
    // Each call makes a new face, so Face(pad) written twice gives two distinct faces that share
    // one feature.
    QORTPSModelNode* face = Model().Node("QORTestFace");
    face->SetFeature(iFeature);
    return face;
  }
  QORTPSModelNode* Feature() { return Model().Node("QORTestFeature", QORTPSNodeRole::SpecObject); }
};

TEST_F(VisuUpdateFathers, FeaturesOfTheGeometryComeOnceAndConstructionGeometryIsLeftOut) {
  // The switches stand for the set, the view and the features, in that order. Here the features
  // alone are on, so no sub-node mixes with the expected list.
  Switches(false, false, true);
  QORTPSTreeAnnotation* dimension = Model().Annotation("QORTPSDimension");
  QORTPSModelNode* pad = Feature();
  QORTPSModelNode* pocket = Feature();
  // It carries SpecObject as well, the role that lets looseSurface below be a father. The
  // ZEKGeometry role is thus what keeps it out of the result.
  QORTPSModelNode* construction =
      Model().Node("QORTestConstruction", QORTPSNodeRole::ZEKGeometry | QORTPSNodeRole::SpecObject);
  // No feature is set on this surface, so it is expected as a father itself instead of leading to
  // another object.
  QORTPSModelNode* looseSurface = Model().Node("QORTestSurface", QORTPSNodeRole::SpecObject);
  // Two surface sets, several faces of the pad among them.
  dimension->AddTTRS(SurfaceSet({Face(pad), construction, Face(pad)}));
  // The first set yields pad once, its second face adding nothing. The second set yields pocket,
  // meets pad again and skips it, then yields looseSurface. The fathers are pad, pocket,
  // looseSurface, in order of first meeting.
  dimension->AddTTRS(SurfaceSet({Face(pocket), Face(pad), looseSurface}));
  // Counted once the faces and surface sets exist, so that references they may hold are in the
  // baseline and a difference can come only from CreateNode.
  const long padRefs = pad->RefCount();
  ASSERT_EQ(VisuUpdateOf(dimension)->CreateNode(), S_OK);
  EXPECT_EQ(FathersOfLast(dimension, QORVisuUpdateRequest::CreateNode), Identities({pad, pocket, looseSurface}));
  // A father not given back would leave the count higher, and one released twice would leave it
  // lower.
  EXPECT_EQ(pad->RefCount(), padRefs);
}

TEST_F(VisuUpdateFathers, TheSwitchesCollectInTheirOrderIntoOneList) {
  Switches(true, true, true);
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  Model().Place(text);
  QORTPSModelNode* pad = Feature();
  // A single feature keeps the order readable: the set's sub-node, the view's sub-node, then the
  // feature, matching the order of the switches.
  text->AddTTRS(SurfaceSet({Face(pad)}));
  ASSERT_EQ(VisuUpdateOf(text)->CreateNode(), S_OK);
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::CreateNode),
            Identities({Model().setSubNode, Model().viewSubNode, pad}));
  // A redraw also refreshes the set.
  ASSERT_EQ(VisuUpdateOf(text)->RedrawNode(0), S_OK);
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::RedrawNode),
            Identities({Model().setSubNode, Model().viewSubNode, pad, Model().set}));
}

TEST_F(VisuUpdateFathers, ATargetsOnlyDefaultFatherIsItsDatum) {
  // All switches are on and the target is placed, so the set and view would show up in the list if
  // targets followed the switches.
  Switches(true, true, true);
  QORTPSTreeAnnotation* datum = Model().Annotation("QORTPSDatum");
  QORTPSTreeAnnotation* target = Model().Annotation("QORTPSTarget");
  Model().Place(target);
  target->SetDatum(datum);
  const long datumRefs = datum->RefCount();
  QORBaseUnknown_var father;
  ASSERT_EQ(VisuUpdateOf(target)->GetGraphFather(father.Out()), S_OK);
  EXPECT_TRUE(QORComCmp(father.get(), datum));
  // Gives back the reference received from GetGraphFather. Without this the count compared below
  // would still include it and differ from datumRefs.
  father = nullptr;
  ASSERT_EQ(VisuUpdateOf(target)->CreateNode(), S_OK);
  EXPECT_EQ(FathersOfLast(target, QORVisuUpdateRequest::CreateNode), Identities({datum}));
  EXPECT_EQ(datum->RefCount(), datumRefs);
  // A target that is not a datum target has no default father.
  target->WithdrawTree(QORTPSTreeRole::DatumTarget);
  EXPECT_EQ(VisuUpdateOf(target)->GetGraphFather(father.Out()), E_FAIL);
  EXPECT_EQ(father.get(), nullptr);
}

TEST_F(VisuUpdateFathers, AComplementedFeatureIsTheFatherWhateverTheSwitches) {
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSToleranceWithDRF");
  Model().Place(text);
  QORTPSModelNode* feature = Feature();
  text->SetComplementaryFeature(true, feature);
  // Runs through all eight combinations: bit 0 is the set, bit 1 the view and bit 2 the features.
  // For example, 5 turns on the set and the features but not the view.
  for (int bits = 0; bits < 8; ++bits) {
    Switches(bits & 1, bits & 2, bits & 4);
    ASSERT_EQ(VisuUpdateOf(text)->CreateNode(), S_OK);
    EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::CreateNode), Identities({feature})) << "switches " << bits;
  }
  // Not complementary (or no feature): the switches decide again.
  Switches(true, false, false);
  // The flag and the feature are both needed. Each is taken away in turn while the other stays,
  // and each time the set's sub-node, the only switch left on, becomes the father.
  text->SetComplementaryFeature(false, feature);
  ASSERT_EQ(VisuUpdateOf(text)->CreateNode(), S_OK);
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::CreateNode), Identities({Model().setSubNode}));
  text->SetComplementaryFeature(true, nullptr);
  ASSERT_EQ(VisuUpdateOf(text)->CreateNode(), S_OK);
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::CreateNode), Identities({Model().setSubNode}));
}

TEST_F(VisuUpdateFathers, TheRequirementIdentifierOfTheAnnotationIsItsFather) {
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  Model().Place(text);
  QORTPSTreeAnnotation* other = Model().Annotation("QORTPSText");
  auto identifier = [&](QORBaseUnknown* iIdentified) { return Model().Keep(new QORTestReqIdentifier(iIdentified)); };
  QORTestReqIdentifier* foreign = identifier(other);
  QORTestReqIdentifier* own = identifier(text);
  text->AddPointingObject(Model().Node("QORTestObject"));  // answers no identifier
  // The foreign identifier is listed before the own one, so a search that stopped at the first
  // identifier found, without comparing its annotation, would give the wrong father.
  text->AddPointingObject(foreign);
  text->AddPointingObject(own);
  ASSERT_EQ(VisuUpdateOf(text)->CreateNode(), S_OK);
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::CreateNode), Identities({own}));
}

TEST_F(VisuUpdateFathers, AnExposedObjectHangsUnderTheInstancesOfItsView) {
  TreeModel& model = Model();
  QORTPSTreeAnnotation* text = model.Annotation("QORTPSText");
  model.Place(text);
  QORTPSModelNode* exposedView = model.Node("QORTestView");
  QORTPSModelNode* first = model.Node("QORTestInstance", QORTPSNodeRole::SubNodeManager);
  QORTPSModelNode* second = model.Node("QORTestInstance");  // keeps no sub-node
  QORTPSModelNode* firstNode = model.Node("QORTestSubNode");
  // The first instance manages sub-nodes and has one for the text, so it contributes two fathers,
  // itself and then firstNode. The second contributes only itself, which makes three in all.
  first->SetSubNode(text, firstNode);
  exposedView->AddInstance(first);
  exposedView->AddInstance(second);
  text->SetExposedModel(nullptr, exposedView);
  ASSERT_EQ(VisuUpdateOf(text)->CreateNode(), S_OK);
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::CreateNode), Identities({first, firstNode, second}));
  // No default fathers and no special father for the set.
  ASSERT_EQ(VisuUpdateOf(text)->RedrawNode(0), S_OK);
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::RedrawNode), Identities({first, firstNode, second}));
  // Creating the representation hands over no father at all, although CreateNode on the same text
  // hands over three. The two requests must not be assumed to share one list.
  ASSERT_EQ(VisuUpdateOf(text)->CreateVisu(0, nullptr), S_OK);
  EXPECT_TRUE(FathersOfLast(text, QORVisuUpdateRequest::Create).empty());
}

TEST_F(VisuUpdateFathers, RestrictedAreasTakeTheBasesFathers) {
  Switches(true, true, false);
  QORTPSTreeAnnotation* area = Model().Annotation("QORTPSRestrictedArea");
  Model().Place(area);
  ASSERT_TRUE(VisuUpdateOf(area));
  // No drafting gate: a restricted area without drafting annotation is created.
  area->SetDraftingAnnotation(nullptr);
  ASSERT_EQ(VisuUpdateOf(area)->CreateVisu(0, nullptr), S_OK);
  EXPECT_EQ(FathersOfLast(area, QORVisuUpdateRequest::Create), Identities({Model().setSubNode, Model().viewSubNode}));
  // One path is expected for each father: the set's sub-node and the view's sub-node make two. The
  // caller owns the collection and disposes of it through DeletePaths.
  QORRawCollPV* paths = nullptr;
  ASSERT_EQ(VisuUpdateOf(area)->GetAllPaths(&paths), S_OK);
  EXPECT_EQ(paths->Size(), 2);
  QORETPSVisuUpdateAdapt::DeletePaths(paths);
}

}  // namespace
