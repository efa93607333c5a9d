// The surface-set services the tolerancing expert reads: the surface of an
// element by type, the element carrying a set, the element lists of the
// annotation model, the resolution of geometry handles, and the services a
// test configures per set (high level, constant thickness).
#include <gtest/gtest.h>

#include "QORComponentFactory.h"
#include "QORIRGE.h"
#include "QORITPSTTRSElements.h"
#include "QORITTRSGeometry.h"
#include "QORIZEKGeometryResolution.h"
#include "QORRGEGeometryServices.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTTRSBaseServices.h"
#include "QORTTRSPrismComplexShapeConstThickToolBox.h"
#include "QORTTRSUtility.h"
#include "QORZEKGeometryResolver.h"
#include "TTRSBuilders.h"

namespace {
// Components are counted from 1. The pointer carries no reference of its own, so it is good only
// while the set is alive and must not be released by the caller.
QORBaseUnknown* FirstElement(const TestSet& iSet) { return iSet->Components()[1].get(); }

// The services used here keep bindings, per-set answers and call counters in static state. Tests
// compare the counters with exact totals, so whatever one test leaves must be cleared before the
// next.
class ExpertGeometryServices : public ::testing::Test {
 protected:
  void TearDown() override {
    QORComponentFactory::ResetBindings();
    QORTPSTTRSElementsService::Reset();
    QORZEKGeometryResolver::Reset();
    QORTTRSBaseServices::Reset();
    QORTTRSPrismComplexShapeConstThickToolBox::Reset();
  }
};
}  // namespace

TEST_F(ExpertGeometryServices, FindsTheSurfaceOfAnElementByType) {
  TestSet cone(4), torus(4), plane(2);
  cone.With(Cone(0.2));
  torus.With(QORSurface::CreateTorus(QORMathPoint(1, 2, 3), QORMathVector(0, 1, 0), 10.0, 2.5));
  plane.With(Plane(4));

  // One object serves all the searches and remembers the last one. The getters take no element:
  // they answer for what was found last, so a search has to come before them.
  QORRGEGeometryServices services;
  double angle = 0, major = 0, minor = 0;
  QORMathPoint apex;
  QORMathLine axis;
  EXPECT_EQ(services.SearchGeometry(FirstElement(cone), 0), S_OK);
  EXPECT_EQ(services.GetFoundType(), QORRGEGeometryServices::Cone);
  EXPECT_EQ(services.GetConeAngleAndApex(angle, apex, axis), S_OK);
  // The cone is built with 0.2, measured from its axis; the service doubles it.
  EXPECT_DOUBLE_EQ(angle, 0.4) << "the full angle at the apex";
  // A getter for another kind of surface fails instead of returning numbers from the cone.
  EXPECT_EQ(services.GetTorusRadiiAndAxis(major, minor, axis), E_FAIL);

  EXPECT_EQ(services.SearchGeometry(FirstElement(torus), 0), S_OK);
  // The new search replaces the cone, so the torus getter now answers and the cone getter fails
  // further down.
  EXPECT_EQ(services.GetTorusRadiiAndAxis(major, minor, axis), S_OK);
  EXPECT_EQ(major, 10.0);
  EXPECT_EQ(minor, 2.5);
  EXPECT_EQ(axis.GetOrigin(), QORMathPoint(1, 2, 3));
  EXPECT_EQ(axis.GetDirection(), QORMathVector(0, 1, 0));
  EXPECT_EQ(services.GetConeAngleAndApex(angle, apex, axis), E_FAIL);

  // A searched type narrows the search.
  EXPECT_EQ(services.SetSearchedType(QORRGEGeometryServices::Cone), S_OK);
  EXPECT_EQ(services.SearchGeometry(FirstElement(plane), 0), E_FAIL);
  // A failed search also clears the type found, so the torus from before does not linger.
  EXPECT_EQ(services.GetFoundType(), 0);
  // The searched type is still set and fits this element, which shows that the failure above came
  // from the type and not from the state of the service.
  EXPECT_EQ(services.SearchGeometry(FirstElement(cone), 0), S_OK);

  EXPECT_EQ(services.SetSearchedType(6), E_INVALIDARG);
  EXPECT_EQ(services.SearchGeometry(nullptr, 0), E_INVALIDARG);
  EXPECT_EQ(services.SearchGeometry(FirstElement(cone), 2), E_INVALIDARG);
  // The argument is a valid object, so this is E_FAIL and not the E_INVALIDARG given for null.
  EXPECT_EQ(services.SearchGeometry(cone.get(), 0), E_FAIL) << "a set is no element";
}

// The composite holds two sets and no faces of its own: two planes under the first and a cylinder
// under the second, three elements in all. Both services have to go down through the component
// sets to reach them.
TEST_F(ExpertGeometryServices, TheElementsUnderASet) {
  TestSet first(2), second(1), composite(5, true);
  first.With(Plane(0)).With(Plane(5));
  second.With(Cylinder(3));
  composite->AddComponent(first.get());
  composite->AddComponent(second.get());

  QORBaseUnknown* rge = nullptr;
  EXPECT_EQ(QORTTRSUtility::GetRGEOfTTRSSupport(composite.get(), &rge), S_OK);
  // The descent takes the first component and then its first element. The pointer comes with a
  // reference, released next.
  EXPECT_EQ(rge, FirstElement(first));
  rge->Release();
  TestSet empty(2);
  EXPECT_EQ(QORTTRSUtility::GetRGEOfTTRSSupport(empty.get(), &rge), E_FAIL);
  // The variable still held the element of the composite, so null means that the failure cleared
  // it.
  EXPECT_EQ(rge, nullptr);
  EXPECT_EQ(QORTTRSUtility::GetRGEOfTTRSSupport(nullptr, &rge), E_INVALIDARG);
  EXPECT_EQ(QORTTRSUtility::GetRGEOfTTRSSupport(composite.get(), nullptr), E_POINTER);

  // Two component numbers lead to the same interface and must behave alike, so the whole sequence
  // runs for each.
  for (int number : {1, 17}) {
    QORITPSTTRSElements_var lists;
    ASSERT_EQ(QORTPSInstantiateComponent(number, IID_QORITPSTTRSElements, lists.OutPointer()), S_OK) << number;
    QORListValQORBaseUnknown_var elements;
    // Puts a foreign entry in the list first. If the call appended to it, the size would be 4 and
    // not 3.
    elements.Append(QORBaseUnknown_var(empty.get()));
    EXPECT_EQ(lists->GetElements(composite.get(), 3, &elements, 0), S_OK);
    EXPECT_EQ(elements.Size(), 3) << "the list is replaced";
    EXPECT_EQ(lists->GetElements(composite.get(), 2, &elements, 0), S_OK);
    EXPECT_EQ(elements.Size(), 2);
    EXPECT_EQ(lists->GetElements(composite.get(), 3, &elements, 1), E_INVALIDARG);
    EXPECT_EQ(lists->GetElements(nullptr, 3, &elements, 0), E_INVALIDARG);
    EXPECT_EQ(lists->GetElements(composite.get(), 3, nullptr, 0), E_POINTER);
  }
  // Five calls in each of two rounds make 10, so the refused calls are counted as well.
  EXPECT_EQ(QORTPSTTRSElementsService::Questions(), 10);
}

TEST_F(ExpertGeometryServices, GeometryHandlesResolveWhenTheyLeadToASurface) {
  TestSet plane(2);
  plane.With(Plane(0));
  QORIZEKGeometryResolution_var resolution;
  ASSERT_EQ(QORZEKInstantiateComponentBase(0, IID_QORIZEKGeometryResolution, resolution.OutPointer()), S_OK);
  QORIRGE_var rge = QORQuery<QORIRGE>(FirstElement(plane));
  QORBaseUnknown_var face, resolved;
  // The element's own geometry is the handle to resolve; the element is needed only to get it.
  ASSERT_EQ(rge->GetGeometry(face.Out()), S_OK);
  EXPECT_EQ(resolution->ResolveGeometry(face.get(), resolved.Out()), S_OK);
  EXPECT_TRUE(QORQuery<QORITTRSGeometry>(resolved.get()));
  // A set is a valid object but leads to no surface, which is a failure and not a bad argument.
  // The handle filled by the call before must be empty afterwards.
  EXPECT_EQ(resolution->ResolveGeometry(plane.get(), resolved.Out()), E_FAIL);
  EXPECT_FALSE(resolved);
  // A face built without a surface has the right type but nothing behind it, so the type alone
  // does not make it resolve.
  QORFace bare(nullptr);
  EXPECT_EQ(resolution->ResolveGeometry(&bare, resolved.Out()), E_FAIL);
  EXPECT_EQ(resolution->ResolveGeometry(nullptr, resolved.Out()), E_INVALIDARG);
  // All four calls count, including the three that failed.
  EXPECT_EQ(QORZEKGeometryResolver::Resolutions(), 4);
}

TEST_F(ExpertGeometryServices, AnswersGivenPerSetFollowItsIdentity) {
  TestSet set(3), other(3);
  QORITTRS_var ttrs = QORQuery<QORITTRS>(set.get());
  EXPECT_FALSE(QORTTRSBaseServices::IsHighLevelTTRS(ttrs));
  // The answer is stored through the object's pointer and read through its QORITTRS interface.
  // These pointers may differ, so the lookup has to go by the identity of the object.
  QORTTRSBaseServices::SetHighLevel(set.get(), true);
  EXPECT_TRUE(QORTTRSBaseServices::IsHighLevelTTRS(ttrs)) << "asked through another interface";
  EXPECT_FALSE(QORTTRSBaseServices::IsHighLevelTTRS(QORQuery<QORITTRS>(other.get())));
  EXPECT_FALSE(QORTTRSBaseServices::IsHighLevelTTRS(QORITTRS_var()));
  // The question asked with an empty handle is counted too: it answers false and is no error.
  EXPECT_EQ(QORTTRSBaseServices::Questions(), 4);

  unsigned char result = 7;
  QORMathPoint point(9, 9, 9);
  EXPECT_EQ(
      QORTTRSPrismComplexShapeConstThickToolBox::CheckPrismaticComplexShapeGeomWithConstThickness(ttrs, result, point),
      S_OK);
  // A set nobody configured gives S_OK with result 0, overwriting the 7, while the point keeps its
  // (9, 9, 9). The point therefore means something only when an answer was given.
  EXPECT_EQ(result, 0);
  EXPECT_EQ(point, QORMathPoint(9, 9, 9));
  QORTTRSPrismComplexShapeConstThickToolBox::SetAnswer(set.get(), 1, QORMathPoint(1, 2, 3));
  EXPECT_EQ(
      QORTTRSPrismComplexShapeConstThickToolBox::CheckPrismaticComplexShapeGeomWithConstThickness(ttrs, result, point),
      S_OK);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(point, QORMathPoint(1, 2, 3));
  EXPECT_EQ(QORTTRSPrismComplexShapeConstThickToolBox::CheckPrismaticComplexShapeGeomWithConstThickness(QORITTRS_var(),
                                                                                                        result, point),
            E_INVALIDARG);

  // A set that dies is forgotten: a new one at the same place is not high level.
  {
    // The single Release destroys the set, and its memory may go to the next one created. An entry
    // that outlived the set would then answer for a stranger.
    auto* shortLived = new QORMmrTTRSObject(3);
    QORTTRSBaseServices::SetHighLevel(shortLived, true);
    shortLived->Release();
  }
  TestSet later(3);
  EXPECT_FALSE(QORTTRSBaseServices::IsHighLevelTTRS(QORQuery<QORITTRS>(later.get())));
}
