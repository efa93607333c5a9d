// The annotation-plane operator in the exposed annotation model: the view
// context and its current saved views, picks on 2D sheets, the candidates from
// saved views and the redundant ones, the new view and the saved view it is
// tied to, the messages left as the host's last error, and views of holes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AnnotPlaneFixture.h"
#include "QORError.h"
#include "QORGraphicPathElement.h"
#include "QORIUnknownListImpl.h"
#include "QORMsgCatalog.h"
#include "QORTPSDifAnnotationSetObject.h"
#include "QORTPSExposedSetNode.h"
#include "QORTPSSavedViewObject.h"
#include "QORTPSSheetElementObject.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTPSViewModelServices.h"
#include "QORTPSViewObject.h"

namespace {

constexpr HRESULT kMessage = 0x4020A;
const char* const kAnnotationKey = "AnnotationPlaneAndSavedviewManagement.MSG.annotation";
const char* const kDimensionKey = "AnnotationPlaneAndSavedviewManagement.MSG.dimension";

void ExpectVector(const QORMathVector& iActual, const QORMathVector& iExpected, const char* iWhat) {
  EXPECT_NEAR((iActual - iExpected).Norm(), 0.0, 1e-6)
      << iWhat << ": (" << iActual.GetX() << ", " << iActual.GetY() << ", " << iActual.GetZ() << ")";
}

std::vector<std::string> Texts(const std::vector<QORUnicodeString>& iParameters) {
  std::vector<std::string> texts;
  for (const QORUnicodeString& parameter : iParameters) texts.push_back(parameter.ToUTF8());
  return texts;
}

}  // namespace

class AnnotPlaneSavedViews : public AnnotPlaneTest {
 protected:
  void SetUp() override {
    AnnotPlaneTest::SetUp();
    QORMsgCatalog::SetText("QORTPSErrors", kAnnotationKey, "annotation");
    QORMsgCatalog::SetText("QORTPSErrors", kDimensionKey, "dimension");
  }

  // An annotation in the exposed model, its set (reader of saved views and
  // view factory), the MBD view and the annotation set of saved views.
  struct Model {
    QORTPSTreeAnnotation* annotation;
    QORTPSExposedSetNode* set;
    QORTPSModelNode* mbdView;
    QORTPSDifAnnotationSetObject* savedViews;
  };
  Model MakeModel(Kind iKind, QORBaseUnknown* iTTRS) {
    Model model{TreeAnnotation(iKind, iTTRS), Keep(new QORTPSExposedSetNode()),
                Keep(new QORTPSModelNode("QORTPSMBDView")), Keep(new QORTPSDifAnnotationSetObject())};
    model.annotation->SetSet(model.set);
    model.annotation->SetExposedModel(nullptr, model.mbdView);
    model.annotation->SetAnnotationSet(model.savedViews);
    model.set->SetExposedModel(model.mbdView, model.savedViews);
    model.set->SetSavedViewsReader(true);
    model.set->SetViewFactory(true);
    return model;
  }
  // A saved view of the annotation set, of that kind for the reader and the
  // view-model services.
  QORTPSSavedViewObject* SavedView(Model& ioModel, const char* iName, int iKind, bool iCurrent) {
    auto* savedView = Keep(new QORTPSSavedViewObject());
    savedView->SetName(iName);
    savedView->SetCurrentFlag(iCurrent ? 1 : 0);
    ioModel.savedViews->AddSavedView(savedView);
    ioModel.set->AddReaderSavedView(savedView, iKind);
    QORTPSViewModelServices::SetCaptureKind(savedView, iKind);
    return savedView;
  }
  QORITPSOperatorAnnotPlane_var Ready(QORTPSAnnotation* iAnnotation, const double* iPosition, const double* iSight,
                                      const double* iUp) {
    QORITPSOperatorAnnotPlane_var op = NewOperator();
    op->Init(TPS(iAnnotation).get(), 0);
    op->SetPosition(iPosition);
    op->SetViewDirections(iSight, iUp);
    return op;
  }
  // The changes of current flags, as (saved view, flag) in order.
  static std::vector<std::pair<QORBaseUnknown*, int>> Changes() {
    std::vector<std::pair<QORBaseUnknown*, int>> changes;
    for (const auto& change : QORTPSSavedViewObject::CurrentChanges())
      changes.emplace_back(change.savedView, change.current);
    return changes;
  }
  static QORBaseUnknown* Id(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject).get(); }
};

// A new datum plane whose view has no saved view, one that is not current,
// and the current one: the message left, the association, the result.
TEST_F(AnnotPlaneSavedViews, NewViewIsTiedToTheSavedViewOfItsPlane) {
  const double position[3] = {1, 2, 3}, sight[3] = {0, 0, -1}, up[3] = {1, 0, 0};
  // The plane the datum gets: z = 3, directions (0, -1, 0) and (1, 0, 0).
  const QORMathPlane datumPlane(QORMathPoint(4, 4, 3), QORMathVector(0, -1, 0), QORMathVector(1, 0, 0));
  enum class Top { None, NotCurrent, Current };
  const struct {
    Top top;
    HRESULT result;
    const char* key;  // null: no error
    std::vector<std::string> parameters;
    int type;
  } rows[] = {
      {Top::None, kMessage, "AnnotationPlaneAndSavedviewManagement.MSG3", {"annotation"}, 4},
      {Top::NotCurrent, kMessage, "AnnotationPlaneAndSavedviewManagement.MSG2", {"annotation", "AP.7", "Top"}, 3},
      {Top::Current, S_OK, nullptr, {}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.top));
    QORError::QORCleanLastError();
    Model model = MakeModel(Datum, Single(9));
    model.set->SetNextAlias("AP.7");
    QORTPSSavedViewObject* top = nullptr;
    if (row.top != Top::None) {
      top = SavedView(model, "Top", 0, row.top == Top::Current);
      top->SetPosition3D(datumPlane);
    }
    QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
    ASSERT_EQ(Impl(op.get())->CaseCode(), 28);
    EXPECT_EQ(op->Compute(), row.result);

    // One view was made, with the result plane and view code 1 (for 12).
    ASSERT_EQ(model.set->CreatedViews().size(), 1u);
    QORTPSViewObject* made = model.set->CreatedViews()[0];
    EXPECT_EQ(made->MadeWith().viewCode, 1);
    EXPECT_TRUE(made->MadeWith().ttrs.empty());
    // No surface set of a hole, no options.
    EXPECT_EQ(model.set->SetCalls().Last("CreateView")->arguments,
              (std::vector<std::string>{"1", "null", "0", "0", "0", "0"}));
    EXPECT_GE(made->SupportPlane()->GetPlaneCalls(), 1);
    QORMathPlane* plane = nullptr;
    ASSERT_EQ(op->GetPlane(&plane), S_OK);
    EXPECT_NEAR(plane->GetOrigin().DistanceTo(made->MadeWith().plane.GetOrigin()), 0.0, 1e-12);
    ExpectVector(plane->GetFirstDirection(), QORMathVector(0, -1, 0), "first direction");
    ExpectVector(plane->GetSecondDirection(), QORMathVector(1, 0, 0), "second direction");
    delete plane;
    // The saved view of the plane is given to the view's support plane.
    EXPECT_EQ(made->SupportPlane()->Capture(), top ? Id(top) : nullptr);

    const QORError* error = QORError::QORGetLastError();
    if (!row.key) {
      EXPECT_EQ(error, nullptr);
      continue;
    }
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetIdentifier(), row.key);
    EXPECT_EQ(error->GetCatalog(), "QORTPSErrors");
    EXPECT_EQ(Texts(error->GetNLSParameters()), row.parameters);
    EXPECT_EQ(error->GetInformationOnErrorType(), row.type);
    EXPECT_EQ(error->GetReturnCode(), kMessage);
    EXPECT_STREQ(error->IsA(), "QORInternalError");

    // The view made is the chosen one from now on.
    QORITPSView* view = nullptr;
    unsigned char created = 7;
    ASSERT_EQ(op->GetOrCreateView(&view, &created), S_OK);
    EXPECT_TRUE(QORComCmp(view, made));
    EXPECT_EQ(created, 0);
    view->Release();
    EXPECT_EQ(model.set->CreatedViews().size(), 1u);
  }
}

// The saved views that take part in a new view's search: kinds, planes that
// match or not, the isometric fallback, knowledge attributes of class 3.
TEST_F(AnnotPlaneSavedViews, NewViewSearchesTheSavedViewsOfItsClass) {
  const double position[3] = {1, 2, 3}, sight[3] = {0, 0, -1}, up[3] = {1, 0, 0};
  const QORMathPlane same(QORMathPoint(0, 0, 0), QORMathVector(0, -1, 0), QORMathVector(1, 0, 0));
  const QORMathPlane reversed(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0), QORMathVector(1, 0, 0));
  const QORMathPlane crossing(QORMathPoint(0, 0, 0), QORMathVector(0, -1, 0), QORMathVector(0, 0, 1));

  // Of kind 1 (another class; the current one), reversed, crossing: none
  // suits; the isometric one (not current) is taken at the end.
  {
    Model model = MakeModel(Datum, Single(9));
    SavedView(model, "Other kind", 1, true)->SetPosition3D(same);
    SavedView(model, "Reversed", 0, false)->SetPosition3D(reversed);
    SavedView(model, "Crossing", 0, false)->SetPosition3D(crossing);
    QORTPSSavedViewObject* iso = SavedView(model, "Iso", 0, false);
    iso->SetPosition3D(crossing);
    iso->SetIsometric(true);
    QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
    EXPECT_EQ(op->Compute(), kMessage);
    EXPECT_EQ(model.set->CreatedViews()[0]->SupportPlane()->Capture(), Id(iso));
    ASSERT_NE(QORError::QORGetLastError(), nullptr);
    EXPECT_EQ(Texts(QORError::QORGetLastError()->GetNLSParameters()),
              (std::vector<std::string>{"annotation", "#AP_name", "Iso"}));
    // The reader was asked for the saved views that may hold a new annotation.
    EXPECT_EQ(model.set->SetCalls().Last("GetSavedViews")->arguments[0], "1");
  }
  // No isometric one either: MSG3.
  {
    QORError::QORCleanLastError();
    Model model = MakeModel(Datum, Single(9));
    SavedView(model, "Crossing", 0, false)->SetPosition3D(crossing);
    QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
    EXPECT_EQ(op->Compute(), kMessage);
    EXPECT_EQ(model.set->CreatedViews()[0]->SupportPlane()->Capture(), nullptr);
    ASSERT_NE(QORError::QORGetLastError(), nullptr);
    EXPECT_EQ(QORError::QORGetLastError()->GetIdentifier(), "AnnotationPlaneAndSavedviewManagement.MSG3");
  }
  // A saved view with several planes: its plane for the position matches, and
  // the saved view of the view it gives is the one the new view is shown in.
  {
    QORError::QORCleanLastError();
    Model model = MakeModel(Datum, Single(9));
    auto* shownIn = Keep(new QORTPSSavedViewObject());
    shownIn->SetName("Shown in");
    shownIn->SetCurrentFlag(1);
    auto* byPosition = Keep(new QORTPSViewObject(same, 1));
    byPosition->SupportPlane()->GiveCapture(shownIn);
    QORTPSSavedViewObject* several = SavedView(model, "Several", 0, false);
    several->SetPlaneForPosition(model.mbdView, same, byPosition);
    QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
    // As candidate, the view's plane does not hold a datum without direction.
    EXPECT_EQ(op->Compute(), S_OK);
    ASSERT_EQ(model.set->CreatedViews().size(), 1u);
    EXPECT_EQ(model.set->CreatedViews()[0]->SupportPlane()->Capture(), Id(shownIn));
    EXPECT_EQ(QORError::QORGetLastError(), nullptr);
    const QORStandInCall* asked = several->Calls().Last("GetPlaneForPosition");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->arguments[4], "0");
  }
  // A view code of class 3 (a candidate of kind 3 that does not fit): the
  // saved views need knowledge attributes; a layoutable one gives its plane
  // in the MBD view.
  const struct {
    bool knowledge;
    const char* layoutable;
    HRESULT result;
    bool found;
  } rows[] = {{false, nullptr, E_FAIL, false},
              {true, "Yes3D", kMessage, true},
              {true, "No", kMessage, false}};
  for (const auto& row : rows) {
    QORError::QORCleanLastError();
    Model model = MakeModel(Datum, Single(9));
    // The candidate: the saved view's plane in the MBD view, of kind 3 (view
    // code 16); a datum without direction does not fit it.
    QORTPSSavedViewObject* section = SavedView(model, "Section", 3, false);
    section->SetPlaneAndSupport(model.mbdView, same, nullptr);
    section->SetPosition3D(crossing);
    if (row.knowledge) section->SetAttribute("V_Layoutable", row.layoutable);
    QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
    EXPECT_EQ(op->Compute(), row.result) << row.knowledge;
    ASSERT_EQ(model.set->CreatedViews().size(), 1u);
    EXPECT_EQ(model.set->CreatedViews()[0]->MadeWith().viewCode, 16);
    EXPECT_EQ(model.set->CreatedViews()[0]->SupportPlane()->Capture(), row.found ? Id(section) : nullptr);
  }
}

// The view context: the picked, current or isometric saved view gives the
// directions and is current for the time of Compute; the end puts back the
// user's one, also when the saved-view step stops early.
TEST_F(AnnotPlaneSavedViews, ViewContextPutsTheCurrentSavedViewBack) {
  const double sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  // A pick on a 2D sheet: the sheet (scale 10) holds the saved view P placed
  // at scale 2, on a capture plane of directions (2, 0, 0) and (0, 2, 0): the
  // sheet's (10, 20) is (1, 2, 0) in space. The new view's plane lies in C's.
  const struct {
    bool reader;
    bool scaled;
    HRESULT result;
  } rows[] = {{true, true, S_OK}, {false, true, S_FALSE}, {true, false, S_OK}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.reader) + " " + std::to_string(row.scaled));
    QORTPSSavedViewObject::ResetCurrentChanges();
    Model model = MakeModel(Datum, Single(9));
    QORTPSSavedViewObject* current = SavedView(model, "C", 0, true);
    current->SetPosition3D(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
    QORTPSSavedViewObject* picked = SavedView(model, "P", 0, false);
    // P's support in the MBD view: a plane seen from (0, -1, 0), up along z.
    auto* support = Keep(
        new QORTPSSupportPlaneObject(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1))));
    picked->SetSupport(model.mbdView, support);
    if (!row.reader) model.set->SetSavedViewsReader(false);

    auto* sheet = Keep(new QORTPSSheetElementObject());
    sheet->SetSheet(true);
    sheet->SetPosition2D(QORMathPoint2D(0, 0), 10.0);
    auto* capture = Keep(new QORTPSSheetElementObject());
    capture->SetCaptureInstance(picked);
    capture->SetPosition2D(QORMathPoint2D(0, 0), 2.0);
    if (!row.scaled) capture->SetScaleResult(E_FAIL);
    capture->SetPosition3D(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(2, 0, 0), QORMathVector(0, 2, 0)));
    QORPathElement sheetPath(sheet);
    sheetPath.AddChild(capture);
    auto* pickedElement = Keep(new QORGraphicPathElement(sheetPath));
    QORPathElement pick(pickedElement);

    QORITPSOperatorAnnotPlane_var op = NewOperator();
    ASSERT_EQ(op->Init(TPS(model.annotation).get(), 0), S_OK);
    ASSERT_EQ(op->SetPickPath(&pick), S_OK);
    const double position[3] = {10, 20, 4};
    ASSERT_EQ(op->SetPosition(position), S_OK);
    ASSERT_EQ(op->SetViewDirections(sight, up), S_OK);
    EXPECT_EQ(op->Compute(), row.result);
    QORTPSOperatorAnnotPlane* impl = Impl(op.get());
    if (row.scaled) {
      // The position brought from the sheet into space: (1, 2, 0) + (0, 0, 1) * 4 / 2.
      EXPECT_NEAR(QORMathPoint(impl->Position()).DistanceTo(QORMathPoint(1, 2, 2)), 0.0, 1e-12);
      ExpectVector(QORMathVector(impl->SightDirection()), QORMathVector(0, 1, 0), "sight");
      ExpectVector(QORMathVector(impl->UpDirection()), QORMathVector(0, 0, 1), "up");
      const std::vector<std::pair<QORBaseUnknown*, int>> expected = {
          {Id(picked), 1}, {Id(current), 0}, {Id(current), 1}, {Id(picked), 0}};
      EXPECT_EQ(Changes(), expected);
    } else {
      // The pick fails: the current saved view is the reference, nothing changes.
      EXPECT_NEAR(QORMathPoint(impl->Position()).DistanceTo(QORMathPoint(10, 20, 4)), 0.0, 1e-12);
      ExpectVector(QORMathVector(impl->SightDirection()), QORMathVector(0, 0, -1), "sight");
      EXPECT_TRUE(Changes().empty());
    }
    EXPECT_EQ(current->IsCurrentFlag(), 1);
    EXPECT_EQ(picked->IsCurrentFlag(), 0);
  }

  // None current: the isometric one is made current and stays so.
  QORTPSSavedViewObject::ResetCurrentChanges();
  Model model = MakeModel(Datum, Single(9));
  SavedView(model, "Front", 0, false);
  QORTPSSavedViewObject* iso = SavedView(model, "Iso", 0, false);
  iso->SetIsometric(true);
  iso->SetPosition3D(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1)));
  const double position[3] = {1, 2, 3};
  QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
  op->Compute();
  EXPECT_EQ(Changes(), (std::vector<std::pair<QORBaseUnknown*, int>>{{Id(iso), 1}}));
  EXPECT_EQ(iso->IsCurrentFlag(), 1);
  ExpectVector(QORMathVector(Impl(op.get())->SightDirection()), QORMathVector(0, 1, 0), "sight");
}

// A current saved view whose kind cannot be read is never its own previous
// one: it ends current, as the user had it.
TEST_F(AnnotPlaneSavedViews, InconsistentCurrentSavedViewStaysCurrent) {
  Model model = MakeModel(Datum, Single(9));
  auto* current = Keep(new QORTPSSavedViewObject());
  current->SetCurrentFlag(1);
  current->SetPosition3D(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  model.savedViews->AddSavedView(current);
  const double position[3] = {1, 2, 3}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
  op->Compute();
  EXPECT_EQ(current->IsCurrentFlag(), 1);
  for (const auto& change : Changes()) EXPECT_EQ(change.second, 1);
}

// Candidates from saved views: one per plane and support plane, the current
// one preferred, the repeats of the preferred one's plane set aside.
TEST_F(AnnotPlaneSavedViews, CandidatesFromSavedViewsAndTheRedundantOnes) {
  Model model = MakeModel(Linear, Single(2, 2, 0, 0, PointElement(QORMathPoint(0, 0, 0))));
  const QORMathPlane ground(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  const QORMathPlane lifted(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  const QORMathPlane wall(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));

  // First: its plane with a support whose view is V1, and support planes: one
  // without a view, one of V1 again (nothing), one of V2.
  auto* v1 = Keep(new QORTPSViewObject(wall, 1));
  auto* v2 = Keep(new QORTPSViewObject(lifted, 1));
  auto* viaV1 = Keep(new QORTPSSupportPlaneObject(wall));
  viaV1->SetView(v1);
  auto* alone = Keep(new QORTPSSupportPlaneObject(lifted));
  auto* againV1 = Keep(new QORTPSSupportPlaneObject(wall));
  againV1->SetView(v1);
  auto* viaV2 = Keep(new QORTPSSupportPlaneObject(lifted));
  viaV2->SetView(v2);
  QORTPSSavedViewObject* first = SavedView(model, "First", 2, false);
  first->SetPlaneAndSupport(model.mbdView, wall, viaV1);
  first->AddSupportPlane(model.mbdView, alone);
  first->AddSupportPlane(model.mbdView, againV1);
  first->AddSupportPlane(model.mbdView, viaV2);
  // Second, current: the ground. Third: the ground lifted, same kind:
  // redundant. Fourth: the ground, another kind: kept. Fifth: several planes.
  QORTPSSavedViewObject* second = SavedView(model, "Second", 0, true);
  second->SetPlaneAndSupport(model.mbdView, ground, nullptr);
  second->SetPosition3D(ground);
  QORTPSSavedViewObject* third = SavedView(model, "Third", 0, false);
  third->SetPlaneAndSupport(model.mbdView, lifted, nullptr);
  third->SetPosition3D(lifted);
  QORTPSSavedViewObject* fourth = SavedView(model, "Fourth", 1, false);
  fourth->SetPlaneAndSupport(model.mbdView, ground, nullptr);
  QORTPSSavedViewObject* fifth = SavedView(model, "Fifth", 3, false);
  fifth->SetPlaneForPosition(model.mbdView, wall, v2);

  const double position[3] = {1, 2, 3}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  std::vector<QORTPSOperatorAnnotPlane::Candidate> candidates;
  int preferred = -7;
  ASSERT_TRUE(impl->CandidatesFromSavedViews(candidates, preferred));
  const struct {
    QORBaseUnknown* savedView;
    QORBaseUnknown* view;
    QORMathPlane plane;
    int viewCode;
  } expected[] = {{first, v1, wall, 10},      {first, nullptr, QORMathPlane(), 10}, {first, v2, lifted, 10},
                  {second, nullptr, ground, 1}, {fourth, nullptr, ground, 9},        {fifth, v2, wall, 16}};
  ASSERT_EQ(candidates.size(), std::size(expected));
  EXPECT_EQ(preferred, 3);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(QORComCmp(candidates[i].savedView.get(), expected[i].savedView));
    EXPECT_EQ(Id(candidates[i].view.get()), Id(expected[i].view));
    EXPECT_NEAR(candidates[i].plane.GetOrigin().DistanceTo(expected[i].plane.GetOrigin()), 0.0, 1e-12);
    ExpectVector(candidates[i].plane.GetNormal(), expected[i].plane.GetNormal(), "normal");
    EXPECT_EQ(candidates[i].viewCode, expected[i].viewCode);
  }
  ASSERT_NE(impl->RedundantSavedViews(), nullptr);
  ASSERT_EQ(impl->RedundantSavedViews()->Size(), 1);
  EXPECT_TRUE(QORComCmp((*impl->RedundantSavedViews())[1].get(), third));
  // The several-plane saved view was asked for the position, with a surface set.
  const QORStandInCall* asked = fifth->Calls().Last("GetPlaneForPosition");
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->arguments[1], "1");
  EXPECT_EQ(asked->arguments[3], "3");
  EXPECT_EQ(asked->arguments[4], "0");

  // Compute takes the current saved view's ground first: it holds the point.
  EXPECT_EQ(op->Compute(), S_OK);
  QORMathPlane* plane = nullptr;
  ASSERT_EQ(op->GetPlane(&plane), S_OK);
  ExpectVector(plane->GetNormal(), QORMathVector(0, 0, 1), "chosen plane");
  delete plane;
  // No view holds that plane yet: one is made, shown in the current saved view.
  ASSERT_EQ(model.set->CreatedViews().size(), 1u);
  EXPECT_EQ(model.set->CreatedViews()[0]->MadeWith().viewCode, 1);
  EXPECT_EQ(model.set->CreatedViews()[0]->SupportPlane()->Capture(), Id(second));

  // The redundant saved view does not show a new view either: with the
  // current one's plane unreadable, no saved view suits the next new view.
  second->SetPosition3D(ground, E_FAIL);
  QORError::QORCleanLastError();
  EXPECT_EQ(op->Compute(), kMessage);
  ASSERT_EQ(model.set->CreatedViews().size(), 2u);
  EXPECT_EQ(model.set->CreatedViews()[1]->SupportPlane()->Capture(), nullptr);
  ASSERT_NE(QORError::QORGetLastError(), nullptr);
  EXPECT_EQ(QORError::QORGetLastError()->GetIdentifier(), "AnnotationPlaneAndSavedviewManagement.MSG3");

  // Init forgets the redundant saved views.
  op->Init(TPS(model.annotation).get(), 0);
  EXPECT_EQ(impl->RedundantSavedViews(), nullptr);
}

// An existing view chosen: no message while the user's saved view shows it;
// MSG1 when the view context had to activate another one.
TEST_F(AnnotPlaneSavedViews, ExistingViewAndTheSavedViewTheUserWorksIn) {
  const QORMathPlane ground(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  const struct {
    bool current;
    bool alias;
    HRESULT result;
    std::vector<std::string> parameters;  // empty: no message
  } rows[] = {{true, true, S_FALSE, {}},
              {false, true, kMessage, {"dimension", "AP.1", "Iso"}},
              {false, false, kMessage, {"dimension", "#AP_name", "Iso"}}};
  for (const auto& row : rows) {
    QORError::QORCleanLastError();
    QORTPSSavedViewObject::ResetCurrentChanges();
    Model model = MakeModel(Linear, Single(2, 2, 0, 0, PointElement(QORMathPoint(0, 0, 0))));
    model.annotation->AddTypeInterface(IID_QORITPSDimension);
    auto* view = Keep(new QORTPSViewObject(ground, 1));
    if (row.alias) view->SupportPlane()->SetAlias("AP.1");
    QORTPSSavedViewObject* iso = SavedView(model, "Iso", 0, row.current);
    iso->SetIsometric(true);
    iso->SetPosition3D(ground);
    iso->SetPlaneAndSupport(model.mbdView, ground, view->SupportPlane());
    const double position[3] = {1, 2, 0}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
    QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
    EXPECT_EQ(op->Compute(), row.result);
    QORITPSView* chosen = nullptr;
    unsigned char created = 7;
    ASSERT_EQ(op->GetOrCreateView(&chosen, &created), S_OK);
    EXPECT_TRUE(QORComCmp(chosen, view));
    EXPECT_EQ(created, 0);
    chosen->Release();
    EXPECT_TRUE(model.set->CreatedViews().empty());
    EXPECT_EQ(iso->IsCurrentFlag(), 1);
    const QORError* error = QORError::QORGetLastError();
    if (row.parameters.empty()) {
      EXPECT_EQ(error, nullptr);
      continue;
    }
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetIdentifier(), "AnnotationPlaneAndSavedviewManagement.MSG1");
    EXPECT_EQ(Texts(error->GetNLSParameters()), row.parameters);
    EXPECT_EQ(error->GetInformationOnErrorType(), 3);
  }
}

// The class of view codes; a code without one fails the saved-view step and
// leaves the geometry readable.
TEST_F(AnnotPlaneSavedViews, ViewCodeClasses) {
  const int classes[] = {-1, 0, 0, 0, 0, 0, 0, 0, 3, 1, 2, 1, 0, -1, -1, -1, 3, -1};
  for (int code = 0; code < static_cast<int>(std::size(classes)); ++code) {
    int viewClass = -1;
    const bool known = QORTPSOperatorAnnotPlane::ViewCodeClass(code, viewClass);
    EXPECT_EQ(known ? viewClass : -1, classes[code]) << code;
  }

  // A view of code 13 given as candidate (the saved views cannot be read).
  Model model = MakeModel(Linear, Single(2, 2, 0, 0, PointElement(QORMathPoint(0, 0, 0))));
  model.set->SetReaderResult(E_FAIL);
  const QORMathPlane ground(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  auto* view = Keep(new QORTPSViewObject(ground, 13));
  QORIUnknownList* list = new QORIUnknownListImpl();
  list->Add(0, view);
  const double position[3] = {1, 2, 0}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
  op->SetCandidateViews(list);
  list->Release();
  EXPECT_EQ(op->Compute(), E_FAIL);
  QORMathPlane* plane = nullptr;
  ASSERT_EQ(op->GetPlane(&plane), S_OK);
  ExpectVector(plane->GetNormal(), QORMathVector(0, 0, 1), "plane");
  delete plane;
  double offset = 1.0;
  EXPECT_EQ(op->GetOffset(&offset), S_OK);
}

// The views the caller reads: made once, then the same; the default saved
// view associated with the chosen view; the message arguments.
TEST_F(AnnotPlaneSavedViews, ViewsAndDefaultSavedViewOfTheCaller) {
  Model model = MakeModel(Datum, Single(9));
  QORTPSSavedViewObject* standard = Keep(new QORTPSSavedViewObject());
  const double position[3] = {1, 2, 3}, sight[3] = {0, 0, -1}, up[3] = {1, 0, 0};
  QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
  QORITPSView* view = nullptr;
  unsigned char created = 7;
  QORBaseUnknown_var savedView;
  // Before Compute.
  EXPECT_EQ(op->GetOrCreateView(&view, &created), E_FAIL);
  EXPECT_EQ(op->AssociateDefaultSavedView(savedView), E_FAIL);
  // Outside the saved views (no reader): the plane is built, no view chosen.
  model.set->SetSavedViewsReader(false);
  EXPECT_EQ(op->Compute(), S_FALSE);
  EXPECT_EQ(op->AssociateDefaultSavedView(savedView), E_FAIL);
  EXPECT_EQ(op->GetOrCreateView(nullptr, &created), E_FAIL);
  EXPECT_EQ(op->GetOrCreateView(&view, nullptr), E_FAIL);
  ASSERT_EQ(op->GetOrCreateView(&view, &created), S_OK);
  EXPECT_EQ(created, 1);
  QORITPSView* again = nullptr;
  ASSERT_EQ(op->GetOrCreateView(&again, &created), S_OK);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(again, view);
  again->Release();
  view->Release();
  ASSERT_EQ(model.set->CreatedViews().size(), 1u);

  // No default saved view, then one.
  EXPECT_EQ(op->AssociateDefaultSavedView(savedView), E_FAIL);
  model.savedViews->SetDefaultSavedView(standard);
  ASSERT_EQ(op->AssociateDefaultSavedView(savedView), S_OK);
  EXPECT_TRUE(QORComCmp(savedView.get(), standard));
  EXPECT_EQ(model.set->CreatedViews()[0]->SupportPlane()->Capture(), Id(standard));
  // A support plane that refuses it: its answer, and no saved view handed out.
  model.set->CreatedViews()[0]->SupportPlane()->SetCaptureResult(E_UNEXPECTED);
  QORBaseUnknown_var refused;
  EXPECT_EQ(op->AssociateDefaultSavedView(refused), E_UNEXPECTED);
  EXPECT_FALSE(refused);

  // The messages need a key, a support plane and a saved view to name, and an annotation.
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  QORTPSSupportPlaneObject* support = model.set->CreatedViews()[0]->SupportPlane();
  const char* key = "AnnotationPlaneAndSavedviewManagement.MSG1";
  EXPECT_EQ(impl->MessageWithNames(key, support, nullptr), E_INVALIDARG);
  EXPECT_EQ(impl->MessageWithNames(nullptr, support, standard), E_INVALIDARG);
  EXPECT_EQ(impl->MessageWithNames(key, nullptr, standard), E_INVALIDARG);
  // A saved view without a name.
  QORError::QORCleanLastError();
  EXPECT_EQ(impl->MessageWithNames(key, support, standard), kMessage);
  ASSERT_NE(QORError::QORGetLastError(), nullptr);
  EXPECT_EQ(Texts(QORError::QORGetLastError()->GetNLSParameters()),
            (std::vector<std::string>{"annotation", "#AP_name", "#SV_name"}));
  // An error object that cannot be made: no message left.
  QORError::QORCleanLastError();
  QORAllocationFailures(1);
  EXPECT_EQ(impl->MessageWithoutSavedView(), E_OUTOFMEMORY);
  QORAllocationFailuresReset();
  EXPECT_EQ(QORError::QORGetLastError(), nullptr);
  QORITPSOperatorAnnotPlane_var fresh = NewOperator();
  EXPECT_EQ(Impl(fresh.get())->MessageWithoutSavedView(), E_FAIL);
  EXPECT_EQ(Impl(fresh.get())->MessageWithNames(key, support, standard), E_FAIL);
}

// A datum on a hole, its views associated with holes: only a view of that
// hole holds it; the new plane is the one the view-model services give for
// the hole, and the new view is associated with it.
TEST_F(AnnotPlaneSavedViews, ViewsOfAHole) {
  Editor()->WriteAttr("ViewsAssocToHoles", 1);
  const double position[3] = {1, 2, 3}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0}, none[3] = {0, 0, 0};
  const QORMathPlane through(QORMathPoint(1, 2, 3), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  struct Setup {
    QORMmrTTRSObject* hole;
    QORTPSExposedSetNode* set;
    QORITPSOperatorAnnotPlane_var op;
  };
  const auto ready = [&]() {
    Setup setup{Single(9), Keep(new QORTPSExposedSetNode()), {}};
    setup.hole->SetAdvancedClass(8);
    QORTPSTTRSElementsService::SetContainingOf(setup.hole, QORListValQORBaseUnknown_var());
    setup.set->SetViewFactory(true);
    QORTPSAnnotation* datum = Annotation(Datum, setup.hole);
    datum->SetSet(setup.set);
    setup.op = Ready(datum, position, sight, up);
    EXPECT_EQ(setup.op->SetDirection(0, none), S_OK);
    EXPECT_TRUE(QORComCmp(Impl(setup.op.get())->HoleTTRS(), setup.hole));
    return setup;
  };

  // Views whose surface sets cannot be read, of another set, of the hole.
  {
    Setup setup = ready();
    auto* other = Single(9);
    QORIUnknownList* list = new QORIUnknownListImpl();
    std::vector<QORTPSModelNode*> views;
    for (int i = 0; i < 3; ++i) {
      auto* view = Keep(new QORTPSModelNode("QORTPSView", QORTPSNodeRole::TPSView));
      view->SetViewPlane(through);
      view->SetStandardElement(1);
      list->Add(static_cast<unsigned>(i), view);
      views.push_back(view);
    }
    views[0]->SetAssociatedTTRSFails(true);
    views[1]->AddAssociatedTTRS(other);
    views[2]->AddAssociatedTTRS(setup.hole);
    setup.op->SetCandidateViews(list);
    list->Release();
    EXPECT_EQ(setup.op->Compute(), S_FALSE);
    QORITPSView* chosen = nullptr;
    unsigned char created = 7;
    ASSERT_EQ(setup.op->GetOrCreateView(&chosen, &created), S_OK);
    EXPECT_TRUE(QORComCmp(chosen, views[2]));
    EXPECT_EQ(created, 0);
    chosen->Release();
    for (QORTPSModelNode* view : views) EXPECT_EQ(view->Calls().Count("GetAssociatedTTRS"), 1);
  }
  // No view: the services' plane for the hole (its origin moved to the
  // projection of the model origin), else the host's default plane.
  for (const bool given : {true, false}) {
    SCOPED_TRACE(given);
    Setup setup = ready();
    if (given)
      QORTPSViewModelServices::SetViewPlane(
          setup.hole, QORMathPlane(QORMathPoint(0, 5, 7), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)));
    EXPECT_EQ(setup.op->Compute(), S_FALSE);
    const QORStandInCall* asked = QORTPSViewModelServices::Calls().Last("ComputeViewPlaneFromTTRS");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->arguments[0], QORStandInDescribe(static_cast<QORITTRS*>(Impl(setup.op.get())->HoleTTRS())));
    QORMathPlane* plane = nullptr;
    ASSERT_EQ(setup.op->GetPlane(&plane), S_OK);
    ExpectVector(plane->GetNormal(), given ? QORMathVector(1, 0, 0) : QORMathVector(0, 0, 1), "normal");
    EXPECT_NEAR(plane->GetOrigin().DistanceTo(QORMathPoint(0, 0, 0)), 0.0, 1e-12);
    delete plane;
    QORITPSView* view = nullptr;
    unsigned char created = 7;
    ASSERT_EQ(setup.op->GetOrCreateView(&view, &created), S_OK);
    EXPECT_EQ(created, 1);
    view->Release();
    ASSERT_EQ(setup.set->CreatedViews().size(), 1u);
    const QORTPSViewObject::Creation& made = setup.set->CreatedViews()[0]->MadeWith();
    ASSERT_EQ(made.ttrs.size(), 1u);
    EXPECT_EQ(made.ttrs[0], Id(setup.hole));
    EXPECT_EQ(made.viewCode, 1);
  }
}

// An existing view of class 3: the saved view its support plane is shown in
// decides (isometric or current: no message; another: MSG1 naming it; none:
// no saved view to name).
TEST_F(AnnotPlaneSavedViews, ExistingViewOfClass3AndTheSavedViewItIsShownIn) {
  const QORMathPlane ground(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  enum class Shown { Isometric, Current, Other, None };
  const struct {
    Shown shown;
    HRESULT result;
    const char* name;  // null: no message
  } rows[] = {{Shown::Isometric, S_FALSE, nullptr},
              {Shown::Current, S_FALSE, nullptr},
              {Shown::Other, kMessage, "Other"},
              {Shown::None, E_INVALIDARG, nullptr}};
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.shown));
    QORError::QORCleanLastError();
    Model model = MakeModel(Linear, Single(2, 2, 0, 0, PointElement(QORMathPoint(0, 0, 0))));
    auto* view = Keep(new QORTPSViewObject(ground, 16));
    view->SupportPlane()->SetAlias("AP.3");
    // The user's saved view, of kind 3: its plane holds the view.
    QORTPSSavedViewObject* section = SavedView(model, "Section", 3, true);
    section->SetPosition3D(ground);
    section->SetPlaneAndSupport(model.mbdView, ground, view->SupportPlane());
    auto* iso = Keep(new QORTPSSavedViewObject());
    iso->SetIsometric(true);
    auto* other = Keep(new QORTPSSavedViewObject());
    other->SetName("Other");
    if (row.shown == Shown::Isometric) view->SupportPlane()->GiveCapture(iso);
    if (row.shown == Shown::Current) view->SupportPlane()->GiveCapture(section);
    if (row.shown == Shown::Other) view->SupportPlane()->GiveCapture(other);
    const double position[3] = {1, 2, 0}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
    QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
    EXPECT_EQ(op->Compute(), row.result);
    QORITPSView* chosen = nullptr;
    unsigned char created = 7;
    ASSERT_EQ(op->GetOrCreateView(&chosen, &created), S_OK);
    EXPECT_TRUE(QORComCmp(chosen, view));
    chosen->Release();
    const QORError* error = QORError::QORGetLastError();
    if (!row.name) {
      EXPECT_EQ(error, nullptr);
      continue;
    }
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetIdentifier(), "AnnotationPlaneAndSavedviewManagement.MSG1");
    EXPECT_EQ(Texts(error->GetNLSParameters()), (std::vector<std::string>{"annotation", "AP.3", row.name}));
  }
}

// The general case (an annotation without a surface set) with a plain view:
// only the saved views whose kind cannot be read may show the new view.
TEST_F(AnnotPlaneSavedViews, GeneralCaseTakesSavedViewsOfUnknownKind) {
  Model model = MakeModel(Text, nullptr);
  const QORMathPlane ground(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  QORTPSSavedViewObject* known = SavedView(model, "Known", 0, false);
  known->SetPosition3D(ground);
  auto* unknown = Keep(new QORTPSSavedViewObject());
  unknown->SetName("Unknown");
  unknown->SetPosition3D(ground);
  model.savedViews->AddSavedView(unknown);
  model.set->AddReaderSavedView(unknown, 0);
  const double position[3] = {1, 2, 3}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  QORITPSOperatorAnnotPlane_var op = Ready(model.annotation, position, sight, up);
  ASSERT_EQ(Impl(op.get())->CaseCode(), 38);
  EXPECT_EQ(op->Compute(), kMessage);
  ASSERT_EQ(model.set->CreatedViews().size(), 1u);
  EXPECT_EQ(model.set->CreatedViews()[0]->MadeWith().viewCode, 1);
  EXPECT_EQ(model.set->CreatedViews()[0]->SupportPlane()->Capture(), Id(unknown));
  // Every saved view is read in the general case.
  EXPECT_EQ(model.set->SetCalls().Last("GetSavedViews")->arguments[0], "null");
  ASSERT_NE(QORError::QORGetLastError(), nullptr);
  EXPECT_EQ(Texts(QORError::QORGetLastError()->GetNLSParameters()),
            (std::vector<std::string>{"annotation", "#AP_name", "Unknown"}));
}
