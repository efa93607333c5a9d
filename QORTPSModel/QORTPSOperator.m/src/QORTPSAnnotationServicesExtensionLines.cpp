// Annotation services: the extension-line length of an annotation applied to
// its leader and rescaled with its view, the value of its associated
// dimension, and the shift of a point by half the gap between a linear
// dimension's extension line and dimension line.
#include <cmath>
#include <memory>

#include "CORBAAny.h"
#include "QORComponentFactory.h"
#include "QORDrwDimValueInterfaces.h"
#include "QORIDftElementWithLeader.h"
#include "QORIDrwAnnotationComponent.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwLeader.h"
#include "QORIDrwTextProperties.h"
#include "QORIProperty.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSAssociatedDimVisu.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSComponent.h"
#include "QORITPSOperatorClash.h"
#include "QORITPSView.h"
#include "QORITPSVisuUpdate.h"
#include "QORIZEKDrawable.h"
#include "QORMathVector2D.h"
#include "QORTPSAnnotationServices.h"
#include "QORTolerance.h"

namespace {

// Key of the one stored value the first two methods share: ScaleExtensionLineLength rewrites it
// and ComputeExtensionLineLength turns it into a vector, both through ReadLength, so the value has
// to stay readable as a double.
constexpr const char* kExtensionLineLength = "TPSExtLineLength";

// The property as a double, when the object has it.
bool ReadLength(QORIProperty* iProperty, double& oLength) {
  // The call succeeding is not enough: the flag must come back as exactly 1. A null property
  // handle is accepted and answers false, so callers pass the result of their query untested.
  unsigned char has = 0;
  if (!iProperty || FAILED(iProperty->HasProperty(kExtensionLineLength, &has)) || has != 1) return false;
  CORBAAny value;
  if (FAILED(iProperty->GetValue(kExtensionLineLength, value))) return false;
  return value >>= oLength;
}

// Gives the drafting annotation twice: as the requested interface, and through oDrafting so the
// caller can query it further. The pointer is adopted before the result is tested, so one handed
// out by a failed call still has an owner; the handle is then cleared.
template <class Itf>
QORVar<Itf> DraftingAnnotationAs(QORIZEKDrawable* iDrawable, QORBaseUnknown_var& oDrafting) {
  QORIDftAnnotation* drafting = nullptr;
  const HRESULT read = iDrawable->GetDraftingAnnotation(&drafting);
  oDrafting = QORBaseUnknown_var::Adopt(drafting);
  if (FAILED(read)) oDrafting = QORBaseUnknown_var();
  return QORQuery<Itf>(oDrafting.get());
}

}  // namespace

// Multiplies the stored length by the scale of the annotation's view and stores it back. The
// effect builds up over calls: 5 in a view of scale 2 becomes 10, and a second call makes it 20.
// Without a view that answers QORITPSView the scale stays 1.
HRESULT QORTPSAnnotationServices::ScaleExtensionLineLength(QORBaseUnknown* iAnnotation) {
  if (!iAnnotation) return E_INVALIDARG;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  if (!drawable) return E_FAIL;
  double scale = 1.0;
  QORBaseUnknown* view = nullptr;
  if (SUCCEEDED(drawable->GetView(&view)) && view) {
    QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(view);
    if (QORITPSView_var tpsView = QORQuery<QORITPSView>(held.get())) tpsView->GetViewScale(&scale);
  }
  QORIProperty_var property = QORQuery<QORIProperty>(iAnnotation);
  double length = 0.0;
  if (!ReadLength(property.get(), length)) return E_FAIL;
  property->SetValue(kExtensionLineLength, CORBAAny::FromReal(length * scale));
  return S_OK;
}

// Answers S_OK once the length is applied (the extension vector written),
// E_FAIL when a piece is missing: nothing is changed then. Box corners that
// give no direction are such a missing piece.
HRESULT QORTPSAnnotationServices::ComputeExtensionLineLength(QORBaseUnknown* iAnnotation) {
  if (!iAnnotation) return E_FAIL;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  if (!drawable) return E_FAIL;
  QORBaseUnknown_var drafting;
  // This call also fills drafting, so it has to come before the query for the element with leaders
  // and the later one for the text properties.
  QORIDrwAnnotationComponent_var component = DraftingAnnotationAs<QORIDrwAnnotationComponent>(drawable.get(), drafting);
  QORIProperty_var property = QORQuery<QORIProperty>(iAnnotation);
  QORIDftElementWithLeader_var element = QORQuery<QORIDftElementWithLeader>(drafting.get());
  QORITPSAssociativeVisu_var associative = QORQuery<QORITPSAssociativeVisu>(iAnnotation);
  double length = 0.0;
  // The pieces are tested together before the first write, which is what keeps a failed call from
  // leaving the annotation half changed.
  if (!component || !ReadLength(property.get(), length) || !element || !associative) return E_FAIL;

  QORMathPoint2D corners[4];
  component->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]);
  QORMathVector2D w(corners[1].GetX() - corners[0].GetX(), corners[1].GetY() - corners[0].GetY());
  const double norm = w.Norm();
  // Written as a negated "greater than" so that a norm that is not a number is refused too, before
  // the divisions below.
  if (!(norm > QORGetDefaultTolerance().EpsgForLengthTest())) return E_FAIL;
  // A vector of the stored length along the edge from the first corner to the second: length 10
  // with w = (3, 4) has norm 5 and gives (6, 8). A negative length turns the vector round.
  double vx = length * w.GetX() / norm;
  double vy = length * w.GetY() / norm;

  double a = 0.0, b = 0.0;
  element->GetLeaderValue(5, &a);
  element->GetLeaderValue(15, &b);
  int count = 0;
  element->GetLeaderCount(&count);
  QORBaseUnknown* last = nullptr;
  element->GetLeader(count, &last);
  QORBaseUnknown_var leader = QORBaseUnknown_var::Adopt(last);
  // Last exit with E_FAIL; from here on the leader, the text and the visu are written.
  if (!leader) return E_FAIL;
  // Set from the sign of the length when the last leader answers QORIDrwLeader; for another leader
  // it stays false and the text below takes the non-negative branch.
  bool negative = false;
  if (QORIDrwLeader_var drafted = QORQuery<QORIDrwLeader>(leader.get())) {
    negative = length < 0.0;
    int code = negative ? 15 : 5;
    if (drafted->GetSymbolCode() != code) drafted->SetSymbolCode(&code);
  }
  // The same shift goes onto both components. With (6, 8) and a = 2 the vector becomes (4, 6) with
  // placement 2; for length -10 and b = 2, (-6, -8) becomes (-4, -6) with placement 8.
  if (QORIDrwTextProperties_var text = QORQuery<QORIDrwTextProperties>(drafting.get())) {
    int placement = negative ? 8 : 2;
    const double shift = negative ? b : -a;
    vx += shift;
    vy += shift;
    text->SetPlacementCode(&placement);
  }

  // Opens the modification that EndModification closes below. There is no return in between, and
  // one added there would leave it open.
  associative->BeginModification(0);
  // The clash computation is optional: when the component or its result is missing, the extension
  // vector is still written.
  QORITPSOperatorClash_var clash;
  if (SUCCEEDED(QORTPSInstantiateComponent(5, IID_QORITPSOperatorClash, clash.OutPointer())) && clash) {
    QORITPS_var annotation = QORQuery<QORITPS>(iAnnotation);
    clash->SetAnnotation(annotation.get());
    if (SUCCEEDED(clash->Compute())) {
      // The set is this method's to delete, once SetClashPoints has been given it.
      QORMathSetOfPoints* points = nullptr;
      if (SUCCEEDED(clash->GetPoints(&points)) && points) associative->SetClashPoints(points);
      delete points;
    }
  }
  element->SetExtensionVector(vx, vy);
  associative->EndModification();
  if (QORITPSVisuUpdate_var visuUpdate = QORQuery<QORITPSVisuUpdate>(iAnnotation)) visuUpdate->ModifyVisu();
  return S_OK;
}

// Takes the last associated dimension, or failing that the first dimension pointing at the
// annotation's first surface set. oValue is written on success alone.
HRESULT QORTPSAnnotationServices::GetAssociatedDimensionValue(QORBaseUnknown* iAnnotation, double* oValue) {
  if (!iAnnotation || !oValue) return E_FAIL;
  QORITPSAssociatedDimVisu_var associated = QORQuery<QORITPSAssociatedDimVisu>(iAnnotation);
  if (!associated) return E_FAIL;
  QORITPSList* list = nullptr;
  // Failing to get the list ends the call; the search through the surface set is for a list that
  // is empty or whose last item is null.
  if (FAILED(associated->GetAssociatedDimensions(&list)) || !list) return E_FAIL;
  QORITPSList_var dimensions = QORITPSList_var::Adopt(list);
  QORBaseUnknown_var dimension;
  int count = 0;
  dimensions->Count(&count);
  if (count > 0) {
    QORBaseUnknown* item = nullptr;
    // Items count from 0 here, so the last of 3 is item 2; the pointing list further down is read
    // from 1.
    dimensions->Item(count - 1, &item);
    dimension = QORBaseUnknown_var::Adopt(item);
  }
  if (!dimension) {
    // The dimensions that point at the annotation's first surface set.
    QORITPS_var tps = QORQuery<QORITPS>(iAnnotation);
    QORITTRSList* sets = nullptr;
    if (tps && SUCCEEDED(tps->GetTTRS(&sets)) && sets) {
      QORITTRSList_var held = QORITTRSList_var::Adopt(sets);
      QORITTRS* first = nullptr;
      if (SUCCEEDED(held->Item(0, &first)) && first) {
        QORITTRS_var set = QORITTRS_var::Adopt(first);
        if (QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(set.get())) {
          std::unique_ptr<QORListValQORBaseUnknown_var> pointing(
              access->ListPointingObjects(IID_QORIDrwDimDimension, 0, 0));
          if (pointing && pointing->Size() > 0 && (*pointing)[1])
            dimension = QORQuery<QORITPSComponent>((*pointing)[1].get());
        }
      }
    }
  }
  QORIDrwDimDimension_var drafting = QORQuery<QORIDrwDimDimension>(dimension.get());
  if (!drafting) return E_FAIL;
  QORIDrwDimValue_var value = drafting->GetValue();
  if (!value) return E_FAIL;
  *oValue = value->GetNumericValue();
  return S_OK;
}

// The extension-line object is slot 18 of the drafting dimension, its
// dimension line slot 19. A line within the default angle test of the
// vertical is taken as vertical (only y moves).
HRESULT QORTPSAnnotationServices::ComputeLinearDimensionLine(QORBaseUnknown* iDimension, const double* iPoint,
                                                             double* oX, double* oY) {
  if (!iDimension || !iPoint || !oX || !oY) return E_FAIL;
  QORIDrwDimDimension_var dimension = QORQuery<QORIDrwDimDimension>(iDimension);
  if (!dimension) return E_FAIL;
  QORMathPoint2D a, b, m, n;
  if (QORIDrwDimExtensionLine_var extension = QORQuery<QORIDrwDimExtensionLine>(dimension->Operation18().get()))
    extension->GetEndPoints(&a, &b, 0);
  QORIDrwDimDimensionLineLinear_var line = QORQuery<QORIDrwDimDimensionLineLinear>(dimension->Operation19().get());
  if (!line) return E_FAIL;
  line->GetEndPoints(&m, &n, 0);
  const QORTolerance& tolerance = QORGetDefaultTolerance();
  const QORMathVector2D am(m.GetX() - a.GetX(), m.GetY() - a.GetY());
  const double squared = am.SquareNorm();
  // Tested on the square, before the root and the divisions. When the two first end points
  // coincide, oX and oY are left unwritten.
  if (!(squared > tolerance.EpsgForSquareLengthTest())) return E_FAIL;
  const double l = std::sqrt(squared);
  const double ux = am.GetX() / l, uy = am.GetY() / l;
  *oX = iPoint[0];
  *oY = iPoint[1];
  // From a = (0, 0) to m = (0, 10), ux is 0 and the point (3, 7) moves to (3, 2). With m = (6, 8),
  // ux is 0.6 and l is 10, so x alone moves, by -3: half the gap in x.
  if (std::fabs(ux) <= tolerance.EpsForAngleTest())
    *oY = iPoint[1] - uy * l * 0.5;
  else
    *oX = iPoint[0] - ux * l * 0.5;
  return S_OK;
}
