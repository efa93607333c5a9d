// Fixture of the annotation-plane operator tests: the operator created by
// name, its class behind the tie (for the state Init and the fit leave), and
// annotations of each kind on surface sets whose elements carry the codes a
// test asks for.
#pragma once

#include <vector>

#include "OperatorFixture.h"
#include "QORITPSBasicDim.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSOperatorAnnotPlane.h"
#include "QORMathRGE.h"
#include "QORObjectModeler.h"
#include "QORSysSettingRepository.h"
#include "QORTPSAnnotation.h"
#include "QORTPSTreeAnnotation.h"
#include "QORTPSOperatorAnnotPlane.h"
#include "QORTPSTypeInterfaces.h"

class AnnotPlaneTest : public OperatorTest {
 protected:
  // Annotation kinds as the operator derives them (1 linear, 2 angular, 3
  // second linear, 4 chamfer, 5 non-semantic, 6 datum, 7 tolerance, 8 basic).
  enum Kind {
    Linear = 1,
    Angular = 2,
    SecondLinear = 3,
    Chamfer = 4,
    NonSemantic = 5,
    Datum = 6,
    Tolerance = 7,
    Basic = 8,
    Text = 0
  };

  QORITPSOperatorAnnotPlane_var NewOperator() {
    QORITPSOperatorAnnotPlane* made = nullptr;
    EXPECT_EQ(QORInstantiateComponent("QORTPSOperatorAnnotPlane", IID_QORITPSOperatorAnnotPlane,
                                      reinterpret_cast<void**>(&made)),
              S_OK);
    return QORITPSOperatorAnnotPlane_var::Adopt(made);
  }
  static QORTPSOperatorAnnotPlane* Impl(QORITPSOperatorAnnotPlane* iOperator) {
    return dynamic_cast<QORTPSOperatorAnnotPlane*>(QORObjectModeler::TieExtension(iOperator));
  }

  // An annotation of the kind (through its semantic validity), with the
  // surface set when one is given.
  QORTPSAnnotation* Annotation(Kind iKind, QORBaseUnknown* iTTRS = nullptr) {
    return Typed(Keep(new QORTPSAnnotation("QORTPSDimension", QORTPSRole::TPS)), iKind, iTTRS);
  }
  // The same on an annotation of the annotation tree (it can be given the
  // roles of the exposed model).
  QORTPSTreeAnnotation* TreeAnnotation(Kind iKind, QORBaseUnknown* iTTRS = nullptr) {
    return Typed(Keep(new QORTPSTreeAnnotation("QORTPSDimension", QORTPSRole::TPS)), iKind, iTTRS);
  }
  template <class A>
  static A* Typed(A* annotation, Kind iKind, QORBaseUnknown* iTTRS) {
    switch (iKind) {
      case Linear:
        Family(annotation, IID_QORITPSDimension, IID_QORITPSLinearDimension);
        break;
      case Angular:
        Family(annotation, IID_QORITPSDimension, IID_QORITPSAngularDimension);
        break;
      case SecondLinear:
        Family(annotation, IID_QORITPSDimension, IID_QORITPSSecondLinearDim);
        break;
      case Chamfer:
        Family(annotation, IID_QORITPSDimension, IID_QORITPSChamferDimension);
        break;
      case NonSemantic:
        Family(annotation, IID_QORITPSNonSemantic, IID_QORITPSNonSemanticDatum);
        break;
      case Datum:
        Family(annotation, IID_QORITPSDatum, IID_QORITPSDatum);
        break;
      case Tolerance:
        Family(annotation, IID_QORITPSForm, IID_QORITPSForm);
        break;
      case Basic:
        Family(annotation, IID_QORITPSDimension, IID_QORITPSBasicDim);
        break;
      case Text:
        Family(annotation, IID_QORITPSText, IID_QORITPSText);
        break;
    }
    if (iTTRS) annotation->AddTTRS(iTTRS);
    return annotation;
  }
  static void Family(QORTPSAnnotation* ioAnnotation, const QORIID& iSuper, const QORIID& iSemantic) {
    ioAnnotation->SetSuperType(iSuper);
    ioAnnotation->SetSemanticType(iSemantic);
  }

  // The advanced class that gives an element code (13: an unrecognised one).
  static int AdvancedClassOf(int iCode) {
    switch (iCode) {
      case 1:
        return 19;
      case 2:
        return 2;
      case 3:
        return 20;
      case 4:
        return 8;
      case 5:
        return 3;
      case 6:
        return 6;
      case 7:
        return 4;
      case 8:
        return 5;
      case 9:
        return 7;
      case 11:
        return 18;
      case 12:
        return 21;
      default:
        return 9;
    }
  }
  // An element of that code with the geometry given.
  QORMmrTTRSObject* Element(int iCode, const QORMathRGE& iGeometry = QORMathRGE()) {
    auto* element = Keep(new QORMmrTTRSObject(2));
    element->SetAdvancedClass(AdvancedClassOf(iCode));
    element->SetGeometry(iGeometry);
    return element;
  }
  // A surface set of one element of that code (the set is the element).
  QORMmrTTRSObject* Single(int iCode, int iClass = 2, int iFlags = 0, int iRepresentation = 0,
                           const QORMathRGE& iGeometry = QORMathRGE()) {
    QORMmrTTRSObject* set = Element(iCode, iGeometry);
    set->SetClassCode(iClass);
    set->SetFeatureBits(iFlags);
    set->SetRepresentationCode(iRepresentation);
    return set;
  }
  // A composite surface set of the elements (a set counts as composite
  // through its canonicity type 0).
  QORMmrTTRSObject* Composite(const std::vector<QORBaseUnknown*>& iElements, int iClass = 3, int iFlags = 0,
                              int iRepresentation = 0, int iAdvancedClass = 0) {
    auto* set = Keep(new QORMmrTTRSObject(iClass));
    set->SetComposite(true);
    set->SetCanonicity(0, 0, nullptr);
    for (QORBaseUnknown* element : iElements) set->AddComponent(element);
    set->SetFeatureBits(iFlags);
    set->SetRepresentationCode(iRepresentation);
    set->SetAdvancedClass(iAdvancedClass);
    return set;
  }
  static QORMathRGE PointElement(const QORMathPoint& iPoint) {
    QORMathRGE geometry;
    geometry.SetPoint(iPoint);
    return geometry;
  }
  static QORMathRGE LineElement(const QORMathPoint& iOrigin, const QORMathVector& iDirection) {
    QORMathRGE geometry;
    geometry.SetLine(QORMathLine(iOrigin, iDirection));
    return geometry;
  }
  static QORSysSettingRepository* Editor() { return QORSysSettingRepository::CreateRepository("QORTPSEditor"); }
  static QORITPS_var TPS(QORBaseUnknown* iAnnotation) { return QORQuery<QORITPS>(iAnnotation); }
};
