/*
 * Cuts a surface set with a plane and gives the section as line representations and as points
 * taken in pairs, one pair per segment. Compute gathers the displayable representation of the
 * surfaces, cuts it with a square face built in the cutting plane, and adds what the
 * curve-on-plane builder finds. Setting an annotation, surface set, plane or sketch clears
 * computed_, and the getters then fail until Compute has run again. A getter hands its result over
 * to the caller and empties the field, so asking again for the same result runs the whole
 * computation once more.
 */
#include "QORTPSOperatorClash.h"

#include <cmath>
#include <new>
#include <vector>

#include "QOR3DCustomRep.h"
#include "QOR3DLineGP.h"
#include "QOR3DPointRep.h"
#include "QORISketch.h"
#include "QORITPSDefaultAnnotation.h"
#include "QORITPSDrawable.h"
#include "QORITPSOperatorClash.h"
#include "QORITTRSList.h"
#include "QORMathConstants.h"
#include "QORPolyVisuSimpleClashOper.h"
#include "QORTPSCurveOnPlaneBuilder.h"
#include "QORTPSCuttingFace.h"
#include "QORTPSModelToolBox.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORTPSOperatorClash, QORComponent, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSOperatorClash")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorClash)
QOR_DEFINE_TIE(QORITPSOperatorClash, QORTPSOperatorClash, QORTieNew)

namespace {

constexpr int kMarkerSymbol = 13;
constexpr int kSectionColorIndex = 244;
constexpr int kSectionInheritance = 4100;
// Two normals within this angle of each other (or of opposite) are parallel.
constexpr double kParallelAngle = 1.0e-6;

// Gives a direction of length 1 for the sketch axes. For (3, 0, 4) the square norm is 25, so the
// vector is scaled by 0.2 to (0.6, 0, 0.8); a null vector has no direction to scale and becomes X.
QORMathVector UnitOrX(const double iCoords[3]) {
  QORMathVector v(iCoords);
  const double square = v.SquareNorm();
  if (square == 1.0) return v;
  if (square == 0.0) return QORMathVector(1.0, 0.0, 0.0);
  return v * (1.0 / std::sqrt(square));
}

}  // namespace

QORTPSOperatorClash::QORTPSOperatorClash() : keptFaces_(QOR3DBagRep::CreateRep()) {}

// Results already handed over are null in their fields, so what is destroyed here is just what no
// caller has taken.
QORTPSOperatorClash::~QORTPSOperatorClash() {
  if (annotation_) annotation_->Release();
  if (ttrs_) ttrs_->Release();
  if (sketch_) sketch_->Release();
  delete plane_;
  if (lineReps_) lineReps_->Destroy();
  if (trace_) trace_->Destroy();
  if (keptFaces_) keptFaces_->Destroy();
  delete points_;
}

HRESULT QORTPSOperatorClash::TakeFirstTTRS() {
  // An unreadable list leaves the surface set; otherwise its first item replaces it.
  QORITTRSList* list = nullptr;
  // Needs annotation_ to be set; both callers see to that before the call.
  if (FAILED(annotation_->GetTTRS(&list)) || !list) return E_FAIL;
  QORITTRS* first = nullptr;
  const HRESULT result = list->Item(0, &first);
  list->Release();
  if (ttrs_) ttrs_->Release();
  // The reference received from Item is kept as it is, without a further AddRef, and is given back
  // when ttrs_ is replaced or the operator is destroyed.
  ttrs_ = first;
  return result;
}

// The annotation stays set even when its surface list cannot be read; the failure returned then
// concerns the surface set alone.
HRESULT QORTPSOperatorClash::SetAnnotation(QORITPS* iAnnotation) {
  if (!iAnnotation) return E_FAIL;
  computed_ = 0;
  // AddRef comes before the Release of the held annotation, so that setting the same object again
  // cannot drop its last reference in between.
  iAnnotation->AddRef();
  if (annotation_) annotation_->Release();
  annotation_ = iAnnotation;
  return TakeFirstTTRS();
}

HRESULT QORTPSOperatorClash::SetTTRS(QORITTRS* iTTRS) {
  if (!iTTRS) return E_FAIL;
  computed_ = 0;
  iTTRS->AddRef();
  if (ttrs_) ttrs_->Release();
  ttrs_ = iTTRS;
  return S_OK;
}

// Keeps a copy, so the caller's plane may go away afterwards. Null removes the explicit plane, and
// GetCuttingPlane then turns to the sketch or the annotation.
HRESULT QORTPSOperatorClash::SetPlane(const QORMathPlane* iPlane) {
  delete plane_;
  plane_ = iPlane ? new (std::nothrow) QORMathPlane(*iPlane) : nullptr;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorClash::SetSketch(QORBaseUnknown* iSketch) {
  QORReplaceHeld(sketch_, iSketch);
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorClash::SetSketchOffset(const double* iOffset) {
  // A null pointer leaves the offset as it is (nothing to read).
  if (iOffset) sketchOffset_ = *iOffset;
  return S_OK;
}

// Leaves computed_ alone: if a trace is asked for after a Compute that made none, GetTraceReps
// finds the field empty and computes again.
HRESULT QORTPSOperatorClash::SetTraceWanted(unsigned char iWanted) {
  traceWanted_ = iWanted;
  return S_OK;
}

// The fields are set back to null because the getters take a null field as the sign that a result
// has to be computed again.
void QORTPSOperatorClash::DiscardResults() {
  if (lineReps_) lineReps_->Destroy();
  lineReps_ = nullptr;
  if (trace_) trace_->Destroy();
  trace_ = nullptr;
  delete points_;
  points_ = nullptr;
}

// The explicit plane comes first, then the sketch, then the annotation. A source that is present
// but cannot be read ends in failure; the next one is not tried.
HRESULT QORTPSOperatorClash::GetCuttingPlane(QORMathPlane& oPlane) {
  if (plane_) {
    oPlane = *plane_;
    return S_OK;
  }
  if (sketch_) {
    QORISketch_var sketch = QORQuery<QORISketch>(sketch_);
    if (!sketch) return E_FAIL;
    double origin[3] = {0.0, 0.0, 0.0}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
    if (FAILED(sketch->GetAxis(origin, first, second))) return E_FAIL;
    QORMathPlane plane(QORMathPoint(origin), UnitOrX(first), UnitOrX(second));
    // The offset moves the plane along its own normal: with the origin at (0, 0, 0), normal Z and
    // an offset of 2, the origin becomes (0, 0, 2).
    plane.SetOrigin(plane.GetOrigin() + sketchOffset_ * plane.GetNormal());
    oPlane = plane;
    return S_OK;
  }
  if (annotation_) {
    QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(annotation_);
    QORMathPlane* plane = nullptr;
    if (!drawable || FAILED(drawable->GetPlane(&plane)) || !plane) return E_FAIL;
    oPlane = *plane;
    // GetPlane gives a plane object that the caller owns, hence the copy and then the delete.
    delete plane;
    return S_OK;
  }
  return E_FAIL;
}

// Tells ComputeSection whether the polyhedral clash is worth running: kind 0 runs it, another
// value leaves the section to the curve builder alone.
HRESULT QORTPSOperatorClash::ComputePlaneIntersectionKind(int* oKind) {
  if (!oKind) return E_FAIL;
  *oKind = 0;
  if (annotation_ && !ttrs_) TakeFirstTTRS();
  if (annotation_ && !plane_) {
    if (QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(annotation_)) {
      QORMathPlane* plane = nullptr;
      if (SUCCEEDED(drawable->GetPlane(&plane)) && plane) {
        plane_ = plane;
        double offset = 0.0;
        drawable->GetOffset(&offset);
        if (offset != 0.0) plane_->SetOrigin(plane_->GetOrigin() - offset * plane_->GetNormal());
      }
    }
  }
  if (!ttrs_ || !plane_) return E_FAIL;
  int ttrsClass = 6;
  // Surfaces of another class, or whose plane cannot be read below, are no failure: the kind stays
  // 0 and the polyhedral clash handles them.
  if (FAILED(ttrs_->GetClass(&ttrsClass)) || ttrsClass != 2) return S_OK;
  QORMathRGE* geometry = nullptr;
  if (FAILED(ttrs_->GetGeometry(&geometry)) || !geometry) return S_OK;
  QORMathPlane ttrsPlane;
  const HRESULT planeRead = geometry->GetMathPlane(ttrsPlane);
  delete geometry;
  if (FAILED(planeRead)) return S_OK;
  QORMathLine line;
  const int code = plane_->Intersect(ttrsPlane, line);
  if (code == 0) {
    *oKind = 1;
  } else if (code == 1) {
    // Code 1 is settled by the angle between the normals, which may point the same way or opposite
    // ways: 5.0e-7 or QORPI - 5.0e-7 gives kind 1, while 0.5 gives kind 0.
    const double angle = plane_->GetNormal().GetAngleTo(ttrsPlane.GetNormal());
    *oKind = (angle < kParallelAngle || std::fabs(angle - QORPI) < kParallelAngle) ? 1 : 0;
  } else {
    *oKind = code;
  }
  return S_OK;
}

HRESULT QORTPSOperatorClash::Compute() {
  if (!ttrs_) return E_FAIL;
  // Set before the outcome is known, so after a failed run the getters still pass their test and
  // try the computation again.
  computed_ = 1;
  DiscardResults();
  // Has to follow DiscardResults, which would destroy a trace created earlier. From here on, a
  // non-null trace_ is what tells the later steps to record their intermediate representations.
  if (traceWanted_) trace_ = QOR3DBagRep::CreateRep();
  QOR3DBagRep* reps = QOR3DBagRep::CreateRep();
  if (!reps) return E_FAIL;
  QORTPSModelToolBox::GetTTRSRep(ttrs_, reps);
  if (annotation_ && QORQuery<QORITPSDefaultAnnotation>(annotation_)) {
    // A default annotation stands for all its surface sets: the first is the
    // one kept, the others come from its list.
    QORITTRSList* list = nullptr;
    if (SUCCEEDED(annotation_->GetTTRS(&list)) && list) {
      int count = 0;
      list->Count(&count);
      for (int index = 1; index < count; ++index) {
        QORITTRS* item = nullptr;
        if (SUCCEEDED(list->Item(index, &item)) && item) {
          QORTPSModelToolBox::GetTTRSRep(item, reps);
          item->Release();
        }
      }
      list->Release();
    }
  }
  const HRESULT result = ComputeSection(reps);
  // The trace takes the surface representations over when there is one; otherwise they have served
  // their purpose and are destroyed, whether or not the section succeeded.
  if (trace_)
    trace_->AddChild(reps);
  else
    reps->Destroy();
  return result;
}

// Builds a square face large enough to cut all of the surfaces: it is centred on the projection of
// their bounding sphere's centre and its half side is the radius. A sphere of radius 5 gives a 10
// by 10 square.
HRESULT QORTPSOperatorClash::BuildCuttingFace(QOR3DBagRep* iTTRSReps, QORRep** oFace, QORMathPlane& oPlane) {
  *oFace = nullptr;
  iTTRSReps->ComputeBoundingElement(1);
  const QOR3DBoundingSphere& sphere = iTTRSReps->GetBoundingElement();
  const QORMathPoint centre(sphere.GetCenter()[0], sphere.GetCenter()[1], sphere.GetCenter()[2]);
  const double radius = sphere.GetRadius();
  QORMathPlane& plane = oPlane;
  if (FAILED(GetCuttingPlane(plane))) return E_FAIL;
  const QORMathPoint projected = plane.Project(centre);
  const QORMathVector u = plane.GetFirstDirection();
  const QORMathVector v = plane.GetSecondDirection();
  const QORMathVector normal = u ^ v;
  // The corners go row by row, not around the outline: both low-v corners first, then both high-v
  // ones, each row from low u to high u.
  const QORMathPoint corners[4] = {projected - radius * u - radius * v, projected + radius * u - radius * v,
                                   projected - radius * u + radius * v, projected + radius * u + radius * v};
  QORRep* face = nullptr;
  if (FAILED(QORTPSCuttingFace::Build(corners, normal, &face))) return E_FAIL;
  if (trace_) {
    if (QOR3DPointRep* marker = QOR3DPointRep::CreateRep(centre, kMarkerSymbol)) trace_->AddChild(marker);
    if (QOR3DPointRep* marker = QOR3DPointRep::CreateRep(projected, kMarkerSymbol)) trace_->AddChild(marker);
  }
  *oFace = face;
  return S_OK;
}

HRESULT QORTPSOperatorClash::ComputeSection(QOR3DBagRep* iTTRSReps) {
  delete points_;
  points_ = nullptr;
  if (lineReps_) lineReps_->Destroy();
  lineReps_ = nullptr;
  QORRep* face = nullptr;
  QORMathPlane plane;
  if (FAILED(BuildCuttingFace(iTTRSReps, &face, plane))) return E_FAIL;
  // Only the last cutting face is kept: the faces of earlier sections are of
  // no further use, and keeping them all would grow without bound.
  if (keptFaces_) {
    keptFaces_->Empty();
    keptFaces_->AddChild(face);
  }
  if (trace_) trace_->AddChild(face);
  // Made before the clash because AddInterference appends points only to an existing set. When
  // nothing is cut the set stays empty but not null, so GetPoints still succeeds.
  points_ = new (std::nothrow) QORMathSetOfPoints();

  int kind = 0;
  ComputePlaneIntersectionKind(&kind);
  if (kind == 0) RunPolyhedralClash(face, iTTRSReps);
  // A face held by keptFaces_ or by the trace belongs to that parent. Without a parent it is
  // destroyed here, after the clash that reads it.
  if (face->GetNbParents() == 0) face->Destroy();

  AddBuilderResults(plane);
  // Still null when neither the clash nor the builder gave a curve. The attributes go on the bag
  // as a whole, once both sources have been added.
  if (lineReps_) {
    QORGraphicAttributeSet attributes = lineReps_->GetGraphicAttributeSet();
    attributes.SetColorIndex(kSectionColorIndex);
    lineReps_->SetGraphicAttributeSet(attributes);
    lineReps_->SetInheritanceMode(kSectionInheritance);
  }
  return S_OK;
}

// Intersects the cutting face with the surface representations and passes each intersection curve
// to AddInterference. A run that fails adds nothing and is not reported, which leaves the section
// to the builder's results.
void QORTPSOperatorClash::RunPolyhedralClash(QORRep* iFace, QOR3DBagRep* iTTRSReps) {
  QORPolyVisuBVHTreeSet faceSet, ttrsSet;
  faceSet.AddVisuRep(iFace, 1, nullptr, 0, 1, 0);
  ttrsSet.AddVisuRep(iTTRSReps, 1, nullptr, 0, 1, 0);
  QORPolyInterferenceList* interferences = nullptr;
  {
    QORPolyVisuSimpleClashOper clash(QORGetDefaultTolerance());
    clash.SetFirstOperand(&faceSet);
    clash.SetSecondOperand(&ttrsSet);
    clash.SetGranularityLevel(1);
    clash.DetectInclusion(1);
    // The search must go on past the first interference, since a plane can cut the surfaces along
    // several separate curves.
    clash.StopAtFirstInterference(0);
    clash.CheckWaterTightness(1);
    clash.ComputeIntersectionCurves(1);
    if (FAILED(clash.Run()) || FAILED(clash.GetResult(&interferences)) || !interferences) return;
  }
  // The interference list is numbered from 1, unlike the surface list read in Compute. Entries
  // without a curve are skipped.
  for (int position = 1; position <= interferences->Size(); ++position) {
    const QORPolyClashInterf* interference = interferences->Get(position);
    QORIPolyCurveIterator* curve = nullptr;
    if (!interference || FAILED(interference->GetIntersectionCurve(&curve)) || !curve) continue;
    AddInterference(*curve, interference->GetInterferenceKind());
    delete curve;
  }
  interferences->Release();
}

// Lines and points are filled independently: a curve whose lines cannot be built still has its
// points appended.
void QORTPSOperatorClash::AddInterference(QORIPolyCurveIterator& ioCurve, int iKind) {
  QOR3DBagRep* curveReps = nullptr;
  if (SUCCEEDED(BuildIntersectionLineReps(&ioCurve, iKind, &curveReps)) && curveReps) {
    if (!lineReps_) lineReps_ = QOR3DBagRep::CreateRep();
    if (lineReps_)
      lineReps_->AddChild(curveReps);
    else
      curveReps->Destroy();
  } else if (curveReps) {
    // BuildIntersectionLineReps can fail after it has created the bag, so a partly filled one has
    // to be destroyed here.
    curveReps->Destroy();
  }
  if (points_) AppendSegmentPoints(ioCurve, *points_);
}

// Turns polylines into separate segments, two points each, appended after the points already in
// the set. A polyline A, B, C becomes A, B, B, C.
void QORTPSOperatorClash::AppendSegmentPoints(QORIPolyCurveIterator& ioCurve, QORMathSetOfPoints& ioPoints) {
  // First pass: the polylines of two vertices or more and their vertices.
  std::vector<int> counts;
  int vertexTotal = 0;
  for (ioCurve.Begin(); !ioCurve.IsDone(); ioCurve.Next()) {
    const int count = ioCurve.GetVertexCount();
    if (count < 2) continue;
    counts.push_back(count);
    vertexTotal += count;
  }
  if (counts.empty()) return;
  // Second pass: their coordinates (a vertex that cannot be read stays at the origin).
  std::vector<double> coordinates(3 * static_cast<std::size_t>(vertexTotal), 0.0);
  std::size_t next = 0;
  for (ioCurve.Begin(); !ioCurve.IsDone(); ioCurve.Next()) {
    const int count = ioCurve.GetVertexCount();
    // Must be the same test as in the first pass, or the coordinates would overrun the buffer and
    // no longer match the counts.
    if (count < 2) continue;
    for (int i = 0; i < count; ++i, next += 3) ioCurve.GetVertex(i, &coordinates[next]);
  }
  int added = 0;
  // Each vertex counts twice except the two ends: 4 vertices give 2 * 4 - 2 = 6 points, that is 3
  // segments.
  for (int count : counts) added += 2 * count - 2;
  int index = ioPoints.GetNumberOfPoints();
  ioPoints.SetNumberOfPoints(index + added);
  std::size_t vertex = 0;
  for (int count : counts) {
    for (int i = 0; i < count; ++i, vertex += 3) {
      const QORMathPoint point(&coordinates[vertex]);
      ioPoints.SetPoint(index++, point);
      // An inner vertex ends one segment and starts the next, so it is written a second time.
      if (i > 0 && i < count - 1) ioPoints.SetPoint(index++, point);
    }
  }
}

// Adds the curves and points that the builder finds for the same annotation, surface set and
// plane. Whatever it returns becomes this operator's property: it is adopted, or copied and
// deleted.
void QORTPSOperatorClash::AddBuilderResults(const QORMathPlane& iPlane) {
  QORTPSCurveOnPlaneBuilder builder;
  builder.SetAnnotation(annotation_);
  builder.SetTTRS(ttrs_);
  builder.SetPlane(iPlane);
  builder.Compute();
  QOR3DBagRep* reps = nullptr;
  if (SUCCEEDED(builder.GetReps(&reps)) && reps) {
    if (lineReps_)
      lineReps_->AddChild(reps);
    else
      lineReps_ = reps;
  }
  QORMathSetOfPoints* points = nullptr;
  if (SUCCEEDED(builder.GetPoints(&points)) && points) {
    if (points_ && points->GetNumberOfPoints() > 0) {
      const int start = points_->GetNumberOfPoints();
      // The builder's points go after those of the clash: with 6 present and 4 new, the set grows
      // to 10 and indices 6 to 9 are filled.
      points_->SetNumberOfPoints(start + points->GetNumberOfPoints());
      for (int i = 0; i < points->GetNumberOfPoints(); ++i) points_->SetPoint(start + i, points->GetPoint(i));
      delete points;
    } else if (!points_) {
      // Reached when the set could not be allocated in ComputeSection; the builder's own set then
      // takes its place.
      points_ = points;
    } else {
      delete points;
    }
  }
}

HRESULT QORTPSOperatorClash::GetPoints(QORMathSetOfPoints** oPoints) {
  if (!oPoints || !computed_) return E_FAIL;
  // Compute rebuilds everything, so line and trace representations still held here are replaced as
  // well; those already handed over are not touched.
  if (!points_) Compute();
  if (!points_) return E_FAIL;
  *oPoints = points_;
  points_ = nullptr;
  return S_OK;
}

// The field is passed by reference, so the test after Compute sees the freshly computed value, and
// clearing it moves ownership to the caller.
HRESULT QORTPSOperatorClash::HandOver(QOR3DBagRep*& ioField, QOR3DBagRep** oReps, bool iComputeAgain) {
  if (!oReps || !computed_) return E_FAIL;
  if (!ioField && iComputeAgain) Compute();
  if (!ioField) return E_FAIL;
  *oReps = ioField;
  ioField = nullptr;
  return S_OK;
}

HRESULT QORTPSOperatorClash::GetLineReps(QOR3DBagRep** oReps) { return HandOver(lineReps_, oReps, true); }

// Computing again is of use only if a trace is wanted, since Compute creates none otherwise.
HRESULT QORTPSOperatorClash::GetTraceReps(QOR3DBagRep** oReps) { return HandOver(trace_, oReps, traceWanted_ != 0); }

// Builds one representation with a line for each polyline that can be read. The interference kind
// chooses the colour: 1 gives index 4, 2 gives index 2, anything else 3.
HRESULT QORTPSOperatorClash::BuildIntersectionLineReps(QORIPolyCurveIterator* iCurve, int iInterferenceKind,
                                                       QOR3DBagRep** ioBag) {
  if (!iCurve || !ioBag) return E_FAIL;
  int colorIndex = 3;
  if (iInterferenceKind == 1)
    colorIndex = 4;
  else if (iInterferenceKind == 2)
    colorIndex = 2;
  QORGraphicAttributeSet lineAttributes;
  lineAttributes.SetColorIndex(colorIndex);
  lineAttributes.SetLineWidth(1);

  int vertexTotal = 0;
  for (iCurve->Begin(); !iCurve->IsDone(); iCurve->Next())
    if (iCurve->GetVertexCount() >= 2) vertexTotal += iCurve->GetVertexCount();
  if (vertexTotal == 0) return E_FAIL;

  HRESULT result = S_OK;
  std::vector<float> vertices(3 * static_cast<std::size_t>(vertexTotal), 0.0f);
  double sum[3] = {0.0, 0.0, 0.0};
  QOR3DCustomRep* custom = nullptr;
  std::size_t next = 0;
  for (iCurve->Begin(); !iCurve->IsDone(); iCurve->Next()) {
    const int count = iCurve->GetVertexCount();
    if (count < 2) continue;
    // The line below needs the place of its first vertex in the shared buffer, and next has moved
    // past the polyline by then.
    const std::size_t start = next;
    bool read = true;
    for (int i = 0; i < count; ++i, next += 3) {
      double position[3];
      if (FAILED(iCurve->GetVertex(i, position))) {
        read = false;
        // The loop step still advances next, so an unreadable vertex leaves its slot at zero and
        // the later polylines keep their places.
        continue;
      }
      for (int axis = 0; axis < 3; ++axis) {
        vertices[next + axis] = float(position[axis]);
        sum[axis] += position[axis];
      }
    }
    if (!read) {
      // The remaining polylines are still built, but the failure stands to the end, and
      // AddInterference then discards the whole bag.
      result = E_FAIL;
      continue;
    }
    if (!*ioBag) *ioBag = QOR3DBagRep::CreateRep();
    if (!custom) custom = QOR3DCustomRep::CreateRep();
    if (!*ioBag || !custom) {
      result = E_FAIL;
      break;
    }
    (*ioBag)->AddChild(custom);
    auto* line = new (std::nothrow) QOR3DLineGP(&vertices[start], count, iCurve->IsClosed() ? 2 : 1);
    if (line) custom->AddGP(line, lineAttributes);
  }
  // Without a parent the representation was never put into a bag, so nobody else would destroy it.
  if (custom && !custom->GetNbParents()) {
    custom->Destroy();
    custom = nullptr;
  }
  if (SUCCEEDED(result) && custom) {
    // A success here means that every counted vertex was read, so the sum and vertexTotal agree,
    // and the total was checked to be non-zero. Vertices (0, 0, 0) and (4, 0, 0) give the centre
    // (2, 0, 0) and a radius of 2.
    const double centroid[3] = {sum[0] / vertexTotal, sum[1] / vertexTotal, sum[2] / vertexTotal};
    double radius = 0.0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
      const double dx = vertices[i] - centroid[0], dy = vertices[i + 1] - centroid[1],
                   dz = vertices[i + 2] - centroid[2];
      radius = std::max(radius, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    custom->SetBoundingElement(
        QOR3DBoundingSphere(float(centroid[0]), float(centroid[1]), float(centroid[2]), float(radius)));
    QORGraphicAttributeSet attributes = custom->GetGraphicAttributeSet();
    attributes.SetLineWidth(3);
    custom->SetGraphicAttributeSet(attributes);
  }
  return result;
}
