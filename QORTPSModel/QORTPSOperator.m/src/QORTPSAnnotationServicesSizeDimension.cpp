// Annotation services: the size dimension of a datum or toleranced feature
// (its creation, its placement at the editor's distance, its text turned to
// the dimension line), and the end codes of the dimension lines an
// annotation's leaders reach, kept in step with the annotation.
#include <cfloat>
#include <cmath>
#include <memory>

#include "QORComponentFactory.h"
#include "QORIDibSupportPlane.h"
#include "QORIDrwAnnotation.h"
#include "QORIDrwAnnotationComponent.h"
#include "QORIDrwMarkupable.h"
#include "QORIDrwTextProperties.h"
#include "QORISketch.h"
#include "QORISpecObject.h"
#include "QORITPSAssociatedDimVisu.h"
#include "QORITPSDimensionCreationServices.h"
#include "QORITPSEditorUIZEKSettingAtt.h"
#include "QORITPSExpertDimVisu.h"
#include "QORITPSView.h"
#include "QORITPSVisuUpdate.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSFeatureType.h"
#include "QORITTRSVersionningServices.h"
#include "QORIView.h"
#include "QORIZEKDatumSimple.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKSameSizeServices.h"
#include "QORIZEKSemanticGDT.h"
#include "QORIZEKSet.h"
#include "QORMathRGE.h"
#include "QORTPSAnnotationServicesInternal.h"
#include "QORWideString.h"
#include "UpdateInCompatibilityContext.h"
#include "QORDrwDimValueInterfaces.h"
#include "QORIDftGDT.h"
#include "QORIDrwDatumFeature.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwEltWithLeader.h"
#include "QORIDrwLeader.h"
#include "QORIDrwProperties.h"
#include "QORITPS.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSDatumSimple.h"
#include "QORITPSLeaderServices.h"
#include "QORITPSSemanticValidity.h"
#include "QORIZEKAssociativeGroup.h"
#include "QORTPSAnnotationServices.h"
#include "QORTPSTypeInterfaces.h"

namespace {

// A set that does not answer QORITTRSAdvanced gives 0, so the tests for class 14 below fail for
// it.
int AdvancedClass(QORBaseUnknown* iTTRS) {
  int advanced = 0;
  if (QORITTRSAdvanced_var set = QORQuery<QORITTRSAdvanced>(iTTRS)) set->GetAdvancedClass(&advanced);
  return advanced;
}

// Gives item 0 of the annotation's surface sets, or a null handle when a step fails. The returned
// handle owns the set, so it outlives the list released here.
QORBaseUnknown_var FirstTTRS(QORBaseUnknown* iAnnotation) {
  QORITPS_var tps = QORQuery<QORITPS>(iAnnotation);
  QORITTRSList* list = nullptr;
  if (!tps || FAILED(tps->GetTTRS(&list)) || !list) return QORBaseUnknown_var();
  QORITTRSList_var held = QORITTRSList_var::Adopt(list);
  QORITTRS* first = nullptr;
  if (FAILED(held->Item(0, &first)) || !first) return QORBaseUnknown_var();
  return QORBaseUnknown_var::Adopt(first);
}

// The surface set a size dimension of the annotation is made on: its first
// one, when it is a feature of size the annotation asks the dimension of.
QORBaseUnknown_var TargetTTRS(QORBaseUnknown* iAnnotation) {
  QORBaseUnknown_var none;
  if (!iAnnotation) return none;
  QORBaseUnknown_var first = FirstTTRS(iAnnotation);
  QORITTRS_var set = QORQuery<QORITTRS>(first.get());
  if (!set) return none;
  QORListValQORBaseUnknown_var components;
  set->GetComponents(&components);
  // More than two components are refused. With exactly two, both must be surface sets that are not
  // composite; with none or one there is no further test. The flag starts at 1, so a component
  // that leaves it unwritten counts as composite.
  if (components.Size() > 2) return none;
  if (components.Size() == 2) {
    for (const QORBaseUnknown_var& component : components) {
      QORITTRS_var member = QORQuery<QORITTRS>(component.get());
      int composite = 1;
      if (!member || FAILED(member->IsComposite(&composite)) || composite != 0) return none;
    }
  }
  // For a datum the mode alone decides, and the tolerance types below are not looked at.
  if (QORIZEKDatumSimple_var datum = QORQuery<QORIZEKDatumSimple>(iAnnotation)) {
    int mode = 0;
    datum->GetSizeDimensionMode(&mode);
    return mode == 1 ? first : none;
  }
  QORIZEKSemanticGDT_var gdt = QORQuery<QORIZEKSemanticGDT>(iAnnotation);
  if (!gdt) return none;
  // The start value -1 is in none of the lists, so a type that could not be read gives no target.
  int type = -1;
  gdt->GetToleranceType(&type);
  auto in = [type](std::initializer_list<int> iTypes) {
    for (int value : iTypes)
      if (value == type) return true;
    return false;
  };
  // The accepted types depend on IsWithDRF: type 5 is taken with it and refused without, type 24
  // the other way round, and type 2 is taken in both cases. Types 27, 29 and 31 also need a set of
  // advanced class 14.
  if (gdt->IsWithDRF()) {
    if (in({2, 5, 8, 11, 18, 37})) return first;
    if (in({27, 29, 31}) && AdvancedClass(first.get()) == 14) return first;
    return none;
  }
  return in({2, 8, 24, 25}) ? first : none;
}

void UpdateNow(QORBaseUnknown* iObject) {
  QORISpecObject_var spec = QORQuery<QORISpecObject>(iObject);
  UpdateInCompatibilityContext(spec.get(), true);
}

// Follows the annotation to its set and compares the standard's name exactly with the two accepted
// ones. A missing set or name answers false, so the annotation is handled as not ASME.
bool IsASMEStandard(QORBaseUnknown* iAnnotation) {
  QORITPS_var tps = QORQuery<QORITPS>(iAnnotation);
  QORBaseUnknown* set = nullptr;
  if (!tps || FAILED(tps->GetSet(&set)) || !set) return false;
  QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(set);
  QORIZEKSet_var zekSet = QORQuery<QORIZEKSet>(held.get());
  char16_t* name = nullptr;
  if (!zekSet || FAILED(zekSet->GetStandardName(&name)) || !name) return false;
  const QORUnicodeString standard(name);
  // The name is this function's to free; from here on the comparison uses the string made from it.
  QORFreeWideString(name);
  return standard == QORUnicodeString("ASME") || standard == QORUnicodeString("ANSI");
}

// The placement of the new dimension D of annotation A: the dimension line
// at the editor's distance, the annotation at the line's end with its text
// turned to it, the leader from A to D, and D's text mode.
void PlaceSizeDimension(QORBaseUnknown* iAnnotation, QORBaseUnknown* iDimension, QORBaseUnknown* iLeader) {
  QORIDrwDimDimension_var dimension = QORQuery<QORIDrwDimDimension>(iDimension);
  if (!dimension) return;
  QORIDrwDimValue_var value = dimension->GetValue();
  // Without a value nothing is placed, and the text mode at the end is not set either.
  if (!value) return;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  // Only the placement depends on the dimension line; the text mode, the ASME step and the last
  // operations run without one too.
  if (QORIDrwDimLine_var line = dimension->Operation19()) {
    double scale = 1.0;
    QORBaseUnknown* view = nullptr;
    if (drawable && SUCCEEDED(drawable->GetView(&view)) && view) {
      QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(view);
      if (QORITPSView_var tpsView = QORQuery<QORITPSView>(held.get())) tpsView->GetViewScale(&scale);
    }
    // Used when the settings component cannot be had. The distance is multiplied by the view's
    // scale: 5 in a view of scale 2 is written as 10.
    double position = 5.0;
    QORITPSEditorUIZEKSettingAtt_var settings;
    if (SUCCEEDED(QORInstantiateComponent("QORTPSEditorUIZEKSettingCtrl", IID_QORITPSEditorUIZEKSettingAtt,
                                          settings.OutPointer())) &&
        settings)
      settings->GetAttributeValue("DimLinePosValue", &position);
    line->SetPositionValue(position * scale);
    line->SetLineOption(0);
    const bool gdt = static_cast<bool>(QORQuery<QORIDftGDT>(iAnnotation));
    // UpdateDimensionLine reads this mode back later to decide whether one end of the line or both
    // get a code.
    line->SetEndMode(gdt ? 2 : 1);
    if (QORIDrwAnnotationComponent_var component = QORQuery<QORIDrwAnnotationComponent>(iAnnotation)) {
      QORMathPoint2D p, r, third;
      // Read after the position, option and end mode are written, so that the points are asked of
      // the line in its new state.
      line->GetEndPoints(&p, &r, &third);
      QORMathVector2D w(r.GetX() - p.GetX(), r.GetY() - p.GetY());
      // A line of no length keeps the zero vector instead of dividing by zero.
      if (w.Norm() > 0.0) w = QORMathVector2D(w.GetX() / w.Norm(), w.GetY() / w.Norm());
      component->SetPosition(r.GetX(), r.GetY());
      QORMathPoint2D q1, q2, q3, q4;
      component->GetBoxCorners(q1, q2, q3, q4);
      const double d = std::hypot(q1.GetX() - q3.GetX(), q1.GetY() - q3.GetY());
      double o1 = 0.0, o2 = 0.0;
      value->GetPlacementValues(&o1, &o2);
      // Only the second value is new: 0.75 of the distance between the first and third corners, so
      // 8 gives 6. The first is written back as read.
      value->SetPlacementValues(o1, 0.75 * d);
      QORMathVector2D t((q1.GetX() - q2.GetX()) * 0.5, (q1.GetY() - q2.GetY()) * 0.5);
      if (t.Norm() > 0.0) t = QORMathVector2D(t.GetX() / t.Norm(), t.GetY() / t.Norm());
      double theta = w.GetAngleTo(t);
      // A direction and its opposite count as the same, so the angle is folded into the range
      // above -pi/2 up to and including pi/2: 3pi/4 becomes -pi/4, and -pi/2 becomes pi/2.
      if (theta <= -M_PI / 2) theta += M_PI;
      if (theta > M_PI / 2) theta -= M_PI;
      component->SetAngle(0);
      const bool parallel = std::fabs(theta) <= 0.001;
      // The leader distance is 25 for text parallel to the line and 10 otherwise, times the view's
      // scale: 50 or 20 at scale 2. The same test picks the placement code further down.
      double distance = (parallel ? 25.0 : 10.0) * scale;
      if (QORIDrwTextProperties_var text = QORQuery<QORIDrwTextProperties>(iAnnotation)) {
        QORITPSLeaderServices_var service;
        QORTPSInstantiateComponent(28, IID_QORITPSLeaderServices, service.OutPointer());
        QORIDrwMarkupable_var markupable = QORQuery<QORIDrwMarkupable>(iDimension);
        // The start point p is taken only when both components are negative: w = (-0.6, -0.8)
        // gives p, while (-1, 0) still gives r because y is not negative.
        const QORMathPoint2D anchor = w.GetX() >= 0 || w.GetY() >= 0 ? r : p;
        QORBaseUnknown_var drafting;
        if (drawable) {
          QORIDftAnnotation* annotation = nullptr;
          if (SUCCEEDED(drawable->GetDraftingAnnotation(&annotation))) drafting = QORBaseUnknown_var::Adopt(annotation);
        }
        QORIDrwEltWithLeader_var withLeaders = QORQuery<QORIDrwEltWithLeader>(iAnnotation);
        QORIDrwLeader_var last;
        if (drafting && withLeaders) last = withLeaders->GetLeader(withLeaders->GetLeaderCount());
        // The first link is refreshed before a leader is attached below. A null last, which
        // includes having no drafting annotation, skips both the refresh and the attachment.
        if (last) {
          if (QORIDrwAnnotation_var draftingLinks = QORQuery<QORIDrwAnnotation>(drafting.get())) {
            DrwLinkA* first = nullptr;
            if (SUCCEEDED(draftingLinks->GetFirstLink(&first)) && first) {
              QORVar<DrwLinkA> link = QORVar<DrwLinkA>::Adopt(first);
              QORTPSAnnotationServicesRefreshLink(drafting.get(), link.get());
            }
          }
        }
        // The leader from A to D needs the leader service.
        if (service && last) {
          // Becomes true only for a GDT whose version level is at least 63400 and whose
          // AttachLeaderToElement call succeeds. It then decides whether the first link gets the
          // distance as well.
          bool recent = false;
          if (gdt) {
            QORITTRSVersionningServices* versions = nullptr;
            if (SUCCEEDED(CreateQORITTRSVersionningServices(&versions)) && versions) {
              QORITTRSVersionningServices_var held = QORITTRSVersionningServices_var::Adopt(versions);
              int level = 0, second = 0;
              if (SUCCEEDED(held->GetVersion(iAnnotation, &level, &second)) && level >= 63400) {
                int ioFirst = 2, ioSecond = 0;
                recent = SUCCEEDED(
                    service->AttachLeaderToElement(iAnnotation, 4, 1, 0, markupable.get(), nullptr, &ioFirst, &ioSecond, 1));
              }
            }
          }
          const double anchorPoint[2] = {anchor.GetX(), anchor.GetY()};
          // Runs whether or not the attachment above took place. The second link is read after it,
          // so the distance is set on the link the leader has by then.
          service->AttachLeader(iAnnotation, anchorPoint, 8, markupable.get(), nullptr, iLeader, 1, 1);
          DrwLinkB* second = nullptr;
          if (SUCCEEDED(last->GetSecondLink(&second)) && second) {
            QORVar<DrwLinkB> link = QORVar<DrwLinkB>::Adopt(second);
            link->SetLeaderDistance(&distance);
          }
          if (recent) {
            if (QORIDrwAnnotation_var draftingLinks = QORQuery<QORIDrwAnnotation>(drafting.get())) {
              DrwLinkA* first = nullptr;
              if (SUCCEEDED(draftingLinks->GetFirstLink(&first)) && first) {
                QORVar<DrwLinkA> link = QORVar<DrwLinkA>::Adopt(first);
                link->SetLeaderDistance(distance);
              }
            }
          }
        }
        if (drawable) {
          double z = 0.0;
          // Gives the annotation the z of the dimension; when that cannot be read, the annotation
          // keeps its own.
          if (QORIZEKDrawable_var dimensionDrawable = QORQuery<QORIZEKDrawable>(iDimension))
            if (SUCCEEDED(dimensionDrawable->GetZ(&z))) drawable->SetZ(z);
        }
        int placement = parallel ? 5 : 13;
        text->SetPlacementCode(&placement);
        // The text's refresh (RefreshText) is the properties' refresh.
        int zero = 0;
        text->Operation110(&zero);
      }
    }
  }
  if (QORIDrwTextProperties_var dimensionText = QORQuery<QORIDrwTextProperties>(iDimension)) {
    int mode = 4;
    dimensionText->SetDimensionTextMode(&mode);
  }
  // Has to follow the placement above: it overwrites both values, including the 0.75 share of the
  // box just written.
  if (IsASMEStandard(iAnnotation)) value->SetPlacementValues(DBL_MAX, DBL_MAX);
  if (dimension->Operation53()) {
    dimension->Operation42(1);
    dimension->Operation45(1);
  }
}

}  // namespace

// The kinds of dimension the creation service may make, in this order.
HRESULT QORTPSAnnotationServices::CreateSizeDimension(QORBaseUnknown* iAnnotation, QORBaseUnknown* iTTRS,
                                                      QORBaseUnknown* iObjects, QORITPS** oDimension,
                                                      QORBaseUnknown* iLeader) {
  if (!iAnnotation || !iTTRS || !oDimension) return E_FAIL;
  *oDimension = nullptr;
  // These defaults matter: shown stays 0 for an annotation that does not answer
  // QORITPSExpertDimVisu, and the call then ends with E_FAIL. The values first and second are
  // passed on to the creation service.
  unsigned char shown = 0;
  int first = 1, second = 0;
  QORITPSExpertDimVisu_var advice = QORQuery<QORITPSExpertDimVisu>(iAnnotation);
  if (advice) advice->GetSizeDimensionDisplay(&shown, &first, &second);
  if (shown != 1) return E_FAIL;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  if (!drawable) return E_FAIL;

  // The view object: the sketch's view, else the support plane.
  QORBaseUnknown_var sketch, view;
  QORBaseUnknown* sketchObject = nullptr;
  if (SUCCEEDED(drawable->GetSketch(&sketchObject)) && sketchObject) sketch = QORBaseUnknown_var::Adopt(sketchObject);
  QORIDibSupportPlane_var supportPlane;
  // The support plane is asked for only when there is no sketch. A sketch that does not answer
  // QORIView leaves the view null rather than falling back to the plane.
  if (sketch) {
    view = QORQuery<QORIView>(sketch.get());
  } else {
    QORIDibSupportPlane* plane = nullptr;
    if (SUCCEEDED(drawable->GetSupportPlane(&plane)) && plane) {
      supportPlane = QORIDibSupportPlane_var::Adopt(plane);
      view = supportPlane;
    }
  }

  QORITPSDimensionCreationServices_var creation;
  if (FAILED(QORTPSInstantiateComponent(44, IID_QORITPSDimensionCreationServices, creation.OutPointer())) ||
      !creation)
    return E_FAIL;
  QORDimDefinition definition;
  // Kind 3 is the default. It becomes 1 when the set's geometry gives a line parallel to the
  // normal of the sketch or support plane, a test skipped when first is 2.
  definition.kind = 3;

  if (first != 2) {
    QORITTRS_var set = QORQuery<QORITTRS>(iTTRS);
    QORMathRGE* geometry = nullptr;
    if (set && SUCCEEDED(set->GetGeometry(&geometry)) && geometry) {
      // The geometry is this method's to delete, and the owner does so on leaving the block.
      std::unique_ptr<QORMathRGE> owned(geometry);
      QORMathLine axis;
      if (SUCCEEDED(owned->GetLine(axis))) {
        QORMathVector normal(0, 0, 1);
        // The start value of normal is only a placeholder; without a sketch or a readable support
        // plane this stays false and the parallel test is not made.
        bool hasNormal = false;
        if (QORISketch_var axes = QORQuery<QORISketch>(sketch.get())) {
          double origin[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
          axes->GetAxis(origin, u, v);
          QORMathVector du(u[0], u[1], u[2]), dv(v[0], v[1], v[2]);
          du = du.Norm() > 0 ? du.Normalized() : QORMathVector(1, 0, 0);
          dv = dv.Norm() > 0 ? dv.Normalized() : QORMathVector(1, 0, 0);
          // The normal is the cross product of the two axes: (1, 0, 0) and (0, 1, 0) give (0, 0,
          // 1), so a feature axis along z selects kind 1.
          normal = du ^ dv;
          hasNormal = true;
        } else if (supportPlane) {
          QORMathPlane plane;
          if (SUCCEEDED(supportPlane->GetPlane(plane))) {
            normal = plane.GetNormal();
            hasNormal = true;
          }
        }
        if (hasNormal && axis.GetDirection().IsParallel(normal)) definition.kind = 1;
      }
    }
  }

  QORRawCollint kinds;
  for (int kind : {9, 10, 11, 12, 4, 2, 0}) kinds.Append(kind);
  QORBaseUnknown* made = nullptr;
  HRESULT result = E_FAIL;
  // Chooses the route: the selection is used when the annotation gives no target and objects were
  // passed. Otherwise the dimension is made on the target, or on iTTRS when there is none.
  QORBaseUnknown_var target = TargetTTRS(iAnnotation);
  if (!target && iObjects) {
    int flag = 1;
    if (QORITTRSFeatureType_var types = QORQuery<QORITTRSFeatureType>(iTTRS)) {
      QORRawCollint features;
      types->GetFeatureTypes(&features, 2);
      // Finding feature type 86 on the caller's set is what turns the flag off on this route.
      if (features.Locate(86)) flag = 0;
    }
    result = creation->CreateDimensionFromSelection(iObjects, view.get(), flag, definition, kinds, first, second, &made, 0);
  } else {
    QORBaseUnknown* set = target ? target.get() : iTTRS;
    int flag = 1;
    // Class 14 puts the kind back to 3 even when the parallel test above had set it to 1, so this
    // has to stay after that test.
    if (target && AdvancedClass(target.get()) == 14) {
      flag = 0;
      definition.kind = 3;
    }
    result = creation->CreateDimensionFromTTRS(set, view.get(), flag, definition, kinds, first, second, &made, 0);
    // The same-size adjustment belongs to this route and to first equal to 2. It works on the raw
    // pointer, which gets its owner just below.
    if (SUCCEEDED(result) && made && first == 2) {
      QORIZEKSameSizeServices_var sameSize;
      if (SUCCEEDED(QORZEKInstantiateComponent(82, IID_QORIZEKSameSizeServices, sameSize.OutPointer())) && sameSize)
        sameSize->AdjustNewDimension(made);
    }
  }
  // Adopted before the result is tested, so that a dimension handed out with a failure still has
  // an owner. The service's own error code is then passed on.
  QORBaseUnknown_var dimension = QORBaseUnknown_var::Adopt(made);
  if (FAILED(result)) return result;
  // A creation that answers success without a dimension has made nothing.
  if (!dimension) return E_FAIL;

  PlaceSizeDimension(iAnnotation, dimension.get(), iLeader);
  // This handle's reference goes to the caller at the end through Detach; up to there it is
  // released on leaving like the others.
  QORITPS_var dimensionTPS = QORQuery<QORITPS>(dimension.get());
  if (QORITPSAssociatedDimVisu_var associated = QORQuery<QORITPSAssociatedDimVisu>(iAnnotation))
    associated->SetAssociatedDimension(dimensionTPS.get());
  // The dimension is updated after its placement and association, and the annotation after the
  // dimension, so each update works on what the steps before it wrote.
  UpdateNow(dimension.get());
  if (QORITPSVisuUpdate_var visuUpdate = QORQuery<QORITPSVisuUpdate>(dimension.get())) visuUpdate->DeleteNode();
  UpdateNow(iAnnotation);
  *oDimension = dimensionTPS.Detach();
  return result;
}

namespace {

// An element whose semantic type cannot be read answers false and is treated as an ordinary
// dimension.
bool IsOrientedDimension(QORBaseUnknown* iElement) {
  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(iElement);
  QORIID type{};
  if (!validity || FAILED(validity->GetSemanticType(&type))) return false;
  return type == IID_QORITPSOrientedLinearDimension || type == IID_QORITPSOrientedAngularDimension;
}

// The end codes of the dimension line of E that a leader of X reaches at q.
// An element without a dimension line has nothing to update.
bool UpdateDimensionLine(QORBaseUnknown* iElement, QORBaseUnknown* iAnnotation, const double* iPoint,
                         DrwLinkB* iLink, unsigned char iFlag) {
  QORIDrwDimDimension_var dimension = QORQuery<QORIDrwDimDimension>(iElement);
  if (!dimension) return false;
  QORIDrwDimLine_var line = dimension->Operation19();
  if (!line) return false;
  QORMathPoint2D p0, p1, p2;
  line->GetEndPoints(&p0, &p1, &p2);
  int e1 = 0, e2 = 0;
  line->GetEndCodes(&e1, &e2);
  int mode = line->GetEndMode();
  // A line without an end mode is given mode 1, and that is stored on the line as well as used
  // below.
  if (mode == 0) {
    mode = 1;
    line->SetEndMode(1);
  }
  const bool gdt = static_cast<bool>(QORQuery<QORIDftGDT>(iAnnotation));
  // With the flag off both ends get one code, the second if it is not 0, else the first: (3, 0)
  // gives (3, 3) and (3, 7) gives (7, 7).
  if (!iFlag) {
    const int v = e2 != 0 ? e2 : e1;
    line->SetEndCodes(v, v);
  } else if (p1.GetX() == iPoint[0] && p1.GetY() == iPoint[1]) {
    // The leader reaches the line's second end point, compared exactly with no tolerance, so the
    // code goes to the first end. Codes (4, 0) become (4, 4) in mode 1 and stay (4, 0) in another
    // mode; a second code of 7 gives (7, 7) in mode 1 or for a GDT, else (7, 0).
    if (e2 == 0)
      line->SetEndCodes(e1, mode == 1 ? e1 : 0);
    else
      line->SetEndCodes(e2, mode == 1 || gdt ? e2 : 0);
  } else if (e1 == 0) {
    // The leader is elsewhere and the first end has no code, so the second keeps its own: (0, 7)
    // becomes (7, 7) in mode 1 and stays (0, 7) otherwise.
    line->SetEndCodes(mode == 1 ? e2 : 0, e2);
  } else if (mode == 1 || gdt) {
    line->SetEndCodes(e1, e1);
  } else if (iLink->GetLinkState() == 0) {
    // Moves the first end's code to the second: (4, 0) becomes (0, 4). With a link state other
    // than 0 the codes stay as they are.
    line->SetEndCodes(0, e1);
  }
  // True means that a dimension line was found, not that its codes changed.
  return true;
}

}  // namespace

// A leader reaches the dimension line with its second end (its last point,
// where its second link attaches). A leader that reaches an oriented linear
// or angular dimension is left alone; the leaders after it are still updated.
HRESULT QORTPSAnnotationServices::UpdateDraftingProperties(QORBaseUnknown* iObject, unsigned char iFlag) {
  // Finds the annotation, brings the dimension lines its leaders reach into step, then refreshes
  // the associated dimension of a datum. The result stays E_FAIL until a leader reaches a
  // dimension line or an oriented dimension.
  if (!iObject) return E_FAIL;
  HRESULT result = E_FAIL;
  QORITPS_var annotation;
  if (QORQuery<QORIDrwDimDimension>(iObject)) {
    if (QORIZEKAssociativeGroup_var group = QORQuery<QORIZEKAssociativeGroup>(iObject)) {
      QORListValQORBaseUnknown_var members;
      group->GetMembers(members);
      // When the object is itself a dimension, the annotation is the second member of its group,
      // as the list counts from 1. A smaller group leaves the handle null and ends in E_FAIL.
      if (members.Size() >= 2) annotation = QORQuery<QORITPS>(members[2].get());
    }
  } else {
    annotation = QORQuery<QORITPS>(iObject);
  }
  if (!annotation) return E_FAIL;

  if (QORQuery<QORIDrwEltWithLeader>(annotation.get())) {
    QORITPSLeaderServices_var service;
    QORListValQORBaseUnknown_var leaders;
    // Without the service the list stays empty: the loop does nothing and the datum refresh below
    // still runs.
    if (SUCCEEDED(QORTPSInstantiateComponent(28, IID_QORITPSLeaderServices, service.OutPointer())) && service)
      service->ListLeaders(annotation.get(), leaders);
    const bool datumFeature = static_cast<bool>(QORQuery<QORIDrwDatumFeature>(annotation.get()));
    for (const QORBaseUnknown_var& entry : leaders) {
      QORIDrwLeader_var leader = QORQuery<QORIDrwLeader>(entry.get());
      if (!leader) continue;
      DrwLinkB* second = nullptr;
      if (FAILED(leader->GetSecondLink(&second)) || !second) continue;
      QORVar<DrwLinkB> link = QORVar<DrwLinkB>::Adopt(second);
      QORBaseUnknown_var element;
      if (FAILED(link->GetElement(element)) || !element) continue;
      const bool isDimension = static_cast<bool>(QORQuery<QORIDrwDimDimension>(element.get()));
      if (isDimension && IsOrientedDimension(element.get())) {
        // Leaving an oriented dimension alone counts as success, so a call that meets nothing else
        // still answers S_OK.
        result = S_OK;
        continue;
      }
      if (!isDimension && !datumFeature) continue;
      double end[2] = {0.0, 0.0};
      leader->GetPoint(end, leader->GetPointCount());
      // One updated line is enough for S_OK, and a later leader without one does not take it back.
      if (UpdateDimensionLine(element.get(), annotation.get(), end, link.get(), iFlag)) result = S_OK;
    }
  }

  // This refresh is for datums that answer QORITPSAssociativeVisu, and it has no effect on the
  // returned result.
  if ((QORQuery<QORITPSDatumSimple>(annotation.get()) || QORQuery<QORITPSNonSemanticDatum>(annotation.get())) &&
      QORQuery<QORITPSAssociativeVisu>(annotation.get())) {
    QORITPSAssociativeVisu_var associative = QORQuery<QORITPSAssociativeVisu>(annotation.get());
    QORBaseUnknown* associated = nullptr;
    associative->GetAssociation(&associated);
    QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(associated);
    // Checks that the associated object is one of the two dimension kinds; another kind of object
    // is not refreshed.
    if (held && (QORQuery<QORITPSNonSemanticDimension>(held.get()) || QORQuery<QORITPSDimension>(held.get()))) {
      if (QORIDrwProperties_var properties = QORQuery<QORIDrwProperties>(held.get())) {
        int zero = 0;
        properties->Refresh(zero);
      }
    }
  }
  return result;
}
