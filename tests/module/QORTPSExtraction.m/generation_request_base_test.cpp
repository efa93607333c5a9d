// The generation-request base: the element values collected over two surface
// sets, lists of different lengths from a derived request, and the
// restricted-area condition.
#include "CollectRGECellValues.h"
#include "GenerationFixture.h"
#include "QORDrwPatternStandIn.h"
#include "QOREDftGenRequestRestrictedArea.h"
#include "QORITTRSList.h"
#include "QORIVisProperties.h"
#include "QORTPSDftGenRequestBase.h"
#include "QORVisPropertiesValues.h"

// Runs CollectRGECellValues, the geometry protocol of the request base and
// QORTPSCondRestrictedAreaAnnot on small built models. PlaneElement makes faces whose height alone
// decides whether two elements touch. Collect lists the sets in the order given, which matters
// because the first set supplies the elements and the second may supply their values.
// UnevenRequest replaces the supply of geometry and the filling of results, so a test can see how
// far GetTemporaryGeometry got.
class GenerationRequestBase : public GenerationTest {
 protected:
  // An element on the plane z = iZ (a face of a body of its own) with a value.
  QORRGEObject* PlaneElement(double iZ, int iValue) {
    // The rectangles span 0 to 10 both ways, so equal iZ gives coinciding faces and different iZ
    // gives faces without a common point.
    QORGeomShape face = QORGeomShape::MakeRectangle(QORMathPoint(0, 0, iZ), QORMathVector(1, 0, 0),
                                                    QORMathVector(0, 1, 0), 0, 10, 0, 10);
    QORBody* body = Keep(factory_->CreateBody(face));
    QORRGEObject* element = ElementOn(body, face);
    element->SetSide(iValue);
    return element;
  }
  static std::vector<int> Collect(const std::vector<QORBaseUnknown*>& iSets) {
    QORITTRSList* list = nullptr;
    QORCreateQORITTRSList(&list);
    for (std::size_t i = 0; i < iSets.size(); ++i) list->AddTTRS(static_cast<int>(i), iSets[i]);
    QORRawCollint values;
    // The check has to be non-fatal: GoogleTest's ASSERT macros return without a value and so work
    // only in void functions. The list is thus released after a failed check too.
    EXPECT_EQ(CollectRGECellValues(list, values), S_OK);
    list->Release();
    return std::vector<int>(values.begin(), values.end());
  }
};

TEST_F(GenerationRequestBase, ElementValuesComeFromTheTouchingElementOfTheSecondSet) {
  QORMmrTTRSObject* first = SetOf({PlaneElement(0, 2), PlaneElement(10, 2)});
  QORMmrTTRSObject* second = SetOf({PlaneElement(10, 7), PlaneElement(20, 9)});
  QORMmrTTRSObject* third = SetOf({PlaneElement(30, 4)});
  QORMmrTTRSObject* lone = SetOf({PlaneElement(20, 9)});
  QORRGEObject* faceless = Keep(QORRGEObject::CreateOnGeometry(nullptr, 2));
  faceless->SetSide(5);
  QORMmrTTRSObject* withFaceless = SetOf({faceless, PlaneElement(10, 2)});
  // With two sets, the element at z = 10 takes 7 from its counterpart at z = 10, while the one at
  // z = 0 touches nothing and keeps 2. With one or three sets both keep 2. A second set of one
  // element gives its value without contact: lone lies at z = 20, yet both values become 9.
  struct Case {
    const char* name;
    std::vector<QORBaseUnknown*> sets;
    std::vector<int> values;
  } cases[] = {
      {"two sets", {first, second}, {2, 7}},
      {"three sets", {first, second, third}, {2, 2}},
      {"one set", {first}, {2, 2}},
      {"second set of one element", {first, lone}, {9, 9}},
      {"an element without face keeps its value", {withFaceless, second}, {5, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Collect(c.sets), c.values);
  }
  EXPECT_EQ(CollectRGECellValues(nullptr, *std::make_unique<QORRawCollint>()), E_INVALIDARG);
}

namespace {
// A derived request whose geometry lists differ in length: two faces, one
// normal. It counts the results it is asked to fill.
class UnevenRequest : public QORTPSDftGenRequestBase {
 public:
  // The pointers are stored without taking a reference, so both faces must outlive the request.
  UnevenRequest(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond) : first_(iFirst), second_(iSecond) {}
  HRESULT GetGeometryToGenerate(const QORMathVector&, QORListValQORBaseUnknown_var* oFaces,
                                QORListValQORBaseUnknown_var* oBodies,
                                QORListPtrQORMathTransformation* oTransformations, QORListPtrQORMathVector* oNormals,
                                QORRawCollint* oCellModes, QORRawCollint* oValues) override {
    for (QORBaseUnknown* face : {first_, second_}) {
      oFaces->Append(QORBaseUnknown_var(face));
      oBodies->Append(QORBaseUnknown_var(face));
      oTransformations->Append(new QORMathTransformation());
      oCellModes->Append(0);
      oValues->Append(1);
    }
    // Appended outside the loop, so the normals hold one entry against two in the other lists.
    oNormals->Append(new QORMathVector(0, 0, 1));
    return S_OK;
  }
  HRESULT FillGenResult(QORBaseUnknown_var*, QORBaseUnknown_var*, const QORMathVector&, QORMathTransformation*,
                        QORMathVector*, int*, int*, QORDftGenResult*) override {
    ++fills_;
    return S_OK;
  }
  int fills_ = 0;

 private:
  QORBaseUnknown* first_;
  QORBaseUnknown* second_;
};
}  // namespace

TEST_F(GenerationRequestBase, ListsOfDifferentLengthsGiveNoResult) {
  QORRGEObject* top = BoxElement(QORMathVector(0, 0, 1));
  QORRGEObject* side = BoxElement(QORMathVector(1, 0, 0));
  GenerateAlong(QORMathVector(0, 0, 1));
  auto* request = new UnevenRequest(top->Face(), side->Face());
  // This address is only compared, as is the count 42: finding both unchanged shows that the
  // outputs were not written. S_OK alone does not tell a caller that there are results.
  QORDftGenResult* results = reinterpret_cast<QORDftGenResult*>(&context_);
  int count = 42;
  EXPECT_EQ(request->GetTemporaryGeometry(&context_, &results, &count), S_OK);
  EXPECT_EQ(count, 42);
  EXPECT_EQ(results, reinterpret_cast<QORDftGenResult*>(&context_));
  EXPECT_EQ(request->fills_, 0);
  request->Release();
}

// The exported condition: an area with a pattern, shown and with elements.
TEST_F(GenerationRequestBase, RestrictedAreaCondition) {
  auto* pattern = Keep(new QORDrwPatternStandIn(1));
  QORRGEObject* element = BoxElement(QORMathVector(0, 0, 1));
  struct Case {
    const char* name;
    bool pattern;
    int show;  // -1: visual properties left unwritten
    bool elements;
    int answer;
  } cases[] = {
      {"shown with pattern and elements", true, 0, true, 1},
      {"visual properties never written", true, -1, true, 1},
      {"hidden", true, 1, true, 0},
      {"no pattern", false, 0, true, 0},
      {"no elements", true, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own area, so no pattern or element carries over from the case before.
    QORTPSModelNode* area = Area({});
    if (c.pattern) area->SetAreaPattern(pattern);
    if (c.elements) area->AddAreaElement(element);
    // 0 writes shown and 1 hidden; -1 skips the block and leaves the properties as the area was
    // made with.
    if (c.show >= 0) {
      QORIVisProperties_var properties = QORQuery<QORIVisProperties>(area);
      ASSERT_TRUE(properties);
      QORVisPropertiesValues values;
      values.SetShow(c.show);
      properties->SetPropertiesAtt(values, 7, 0, 0, 0);
    }
    EXPECT_EQ(QORTPSCondRestrictedAreaAnnot(area), c.answer);
  }
  // An area of a late type without visual properties counts as shown.
  QORTPSModelNode* plain = Area({}, 0.2, "QORTPSAreaWithoutVisu");
  plain->SetAreaPattern(pattern);
  plain->AddAreaElement(element);
  // Makes sure that this late type has no visual properties; otherwise the answer 1 below would
  // only repeat the case of unwritten ones.
  EXPECT_FALSE(QORQuery<QORIVisProperties>(plain));
  EXPECT_EQ(QORTPSCondRestrictedAreaAnnot(plain), 1);
  EXPECT_EQ(QORTPSCondRestrictedAreaAnnot(element), 0);
  EXPECT_EQ(QORTPSCondRestrictedAreaAnnot(nullptr), 0);
}
