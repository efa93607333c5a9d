/*
 * Finds where a drafting annotation touches a surface set cut by a support plane, and in which
 * direction it leaves it. The context comes first: a sketch element or a plane handle gives the
 * support plane, and SetSegmentPoints turns section points into the stored segments. ComputeAnchor
 * then brings a 2D pick into the axis system of the surface set, and AnchorToSupportPoint brings
 * it back onto the support plane. The 2D orientations work on the stored segments, while the 3D
 * one cuts the surface set anew with its own plane. Both keep the segment they chose for
 * GetSupportSegment2D and GetSupportSegment3D.
 */
#include "QOREDrwMarkupableTTRS.h"

#include "QOREDrwMarkupableTTRSGeometry.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORGeomVisuTessParamAccess.h"
#include "QORIDftElementInView.h"
#include "QORIDrwElementKind.h"
#include "QORIDrwExtensionLineSupport.h"
#include "QORIDrwOrientable.h"
#include "QORISketch.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSMarkupableContext.h"
#include "QORITPSOperatorClash.h"
#include "QORITPSTTRSProperties.h"
#include "QORITTRS.h"
#include "QORMath3x3Matrix.h"
#include "QORMathConstants.h"
#include "QORMathLine2D.h"
#include "QORMathTransformation2D.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QOREDrwMarkupableTTRS, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORMfTTRS",
                 "QORMmrTTRS")
QOR_DEFINE_TIE(QORIDftElementInView, QOREDrwMarkupableTTRS, QORTieReuse)
QOR_DEFINE_TIE(QORIDrwMarkupable, QOREDrwMarkupableTTRS, QORTieReuse)
QOR_DEFINE_TIE(QORIAnnMarkupable3D, QOREDrwMarkupableTTRS, QORTieReuse)
QOR_DEFINE_TIE(QORIDrwOrientable, QOREDrwMarkupableTTRS, QORTieReuse)
QOR_DEFINE_TIE(QORIAnnOrientable3D, QOREDrwMarkupableTTRS, QORTieNew)
QOR_DEFINE_TIE(QORITPSMarkupableContext, QOREDrwMarkupableTTRS, QORTieReuse)
QOR_DEFINE_TIE(QORIDrwExtensionLineSupport, QOREDrwMarkupableTTRS, QORTieReuse)

using namespace QORMarkupGeometry;

namespace {

// Reported together with the fixed numbers below, so moving code in this source does not change
// what an assertion report shows.
const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREDrwMarkupableTTRS";
// The assertion lines of the segment building.
constexpr int kNoTessellationLine = 2747;
constexpr int kNoSegmentLine = 2817;
constexpr int kNoArrayLine = 2819;

// Segments not longer than this have no direction of their own; a supporting
// segment not longer than kShortSupport is lengthened to it (model units).
constexpr double kNear = 0.001;
constexpr double kShortSupport = 0.1;

// A direction of a sketch, made unit: a squared length of exactly 1 stays, a
// null one becomes (1, 0, 0).
QORMathVector SketchDirection(const double iCoords[3]) {
  QORMathVector direction(iCoords[0], iCoords[1], iCoords[2]);
  const double square = direction.SquareNorm();
  if (square == 1.0) return direction;
  if (square == 0.0) return QORMathVector(1.0, 0.0, 0.0);
  // The vector (3, 4, 0) has the squared length 25 and is multiplied by 0.2, which gives (0.6,
  // 0.8, 0). The null vector has left before this division.
  return direction * (1.0 / std::sqrt(square));
}

// The plane of a sketch element (null when the element is no sketch).
QORMathPlane* SketchPlane(QORBaseUnknown* iElement) {
  QORISketch_var sketch = QORQuery<QORISketch>(iElement);
  if (!sketch) return nullptr;
  // These start values describe the plane of the first two world axes, which stands if GetAxis
  // writes nothing.
  double origin[3] = {0.0, 0.0, 0.0}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
  sketch->GetAxis(origin, first, second);
  // The caller owns the new plane. A failed allocation gives null too, so null does not prove that
  // the element is no sketch.
  return new (std::nothrow)
      QORMathPlane(QORMathPoint(origin[0], origin[1], origin[2]), SketchDirection(first), SketchDirection(second));
}

// The sag the section was made with: 1.5 times the display's accuracy, or the
// length resolution when the accuracy cannot be read. False when there are no
// tessellation parameters at all.
bool ReadSag(double iLength, double& oSag) {
  // Set before anything can fail, so the output holds the length resolution on each early way out.
  oSag = iLength;
  std::unique_ptr<QORGeomVisuTessParamAccess> access(QORGeomVisuTessParamAccess::CreateParamAccess());
  if (!access) return false;
  const QORGeomVisuTessParams* params = access->GetParam(1, 2);
  int mode = 0;
  double accuracy = 0.0;
  // The accuracy mode has to be read first because it selects which accuracy is asked for. An
  // accuracy of 0.02 gives a sag of 0.03.
  if (params && SUCCEEDED(params->GetAccuracyMode(1, &mode)) && SUCCEEDED(params->GetAccuracy(mode, &accuracy)))
    oSag = accuracy * 1.5;
  return true;
}

// A new block of doubles appended to a list (the list's user frees it).
void AppendBlock(QORRawCollPV* ioList, const double* iValues, int iCount) {
  if (!ioList) return;
  auto* block = new (std::nothrow) double[static_cast<std::size_t>(iCount)];
  if (!block) return;
  for (int i = 0; i < iCount; ++i) block[i] = iValues[i];
  ioList->Append(block);
}

// The list holds untyped pointers counted from 1. They must be deleted as arrays of double, the
// type AppendBlock allocates, before the list is emptied, or their addresses are lost.
void FreeBlocks(QORRawCollPV& ioList) {
  for (int position = 1; position <= ioList.Size(); ++position) delete[] static_cast<double*>(ioList[position]);
  ioList = QORRawCollPV();
}

// An empty handle means that the operator could not be created, and callers test for it. Otherwise
// the handle takes over the pointer received from the factory.
QORITPSOperatorClash_var NewClash() {
  QORITPSOperatorClash* clash = nullptr;
  if (FAILED(QORTPSInstantiateComponent(5, IID_QORITPSOperatorClash, reinterpret_cast<void**>(&clash)))) return {};
  return QORITPSOperatorClash_var::Adopt(clash);
}

}  // namespace

// The object holds one counted reference on the element and owns both planes and the segment
// array. The support plane is a copy of its own, so it is deleted separately from the handle it
// may have come from.
QOREDrwMarkupableTTRS::~QOREDrwMarkupableTTRS() {
  if (element_) element_->Release();
  element_ = nullptr;
  supportPlaneHandle_ = nullptr;
  delete supportPlane_;
  delete axisPlane_;
  FreeSegments();
  segmentCount_ = -1;
  option_ = 0;
}

void QOREDrwMarkupableTTRS::FreeSegments() {
  delete[] segments_;
  segments_ = nullptr;
}

// ---- context ------------------------------------------------------------------

HRESULT QOREDrwMarkupableTTRS::GetElement(QORBaseUnknown** oElement) {
  // The reference added below belongs to the caller, who has to release it. Without an element the
  // output is left untouched.
  if (!oElement || !element_) return E_FAIL;
  element_->AddRef();
  *oElement = element_;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetElement(QORBaseUnknown* iElement) {
  if (element_) element_->Release();
  element_ = nullptr;
  delete supportPlane_;
  supportPlane_ = nullptr;
  // The plane is already gone at this point, even when it came from a plane handle. With no
  // element set, MarkupPoint builds it again from that handle when it is next needed.
  if (!iElement) return S_OK;
  element_ = iElement;
  element_->AddRef();
  supportPlane_ = SketchPlane(element_);
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::GetSupportPlane(QORIDibSupportPlane_var& oPlane) {
  oPlane = supportPlaneHandle_;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetSupportPlane(QORIDibSupportPlane_var iPlane) {
  // SetElement and this method write the same supportPlane_, so the later call decides which plane
  // is used. The copy is taken once: a later change behind the handle is not followed while the
  // copy exists. If GetPlane fails, the plane stays null and the methods that need it refuse.
  delete supportPlane_;
  supportPlane_ = nullptr;
  supportPlaneHandle_ = iPlane;
  if (supportPlaneHandle_) {
    QORMathPlane plane;
    if (SUCCEEDED(supportPlaneHandle_->GetPlane(plane))) supportPlane_ = new (std::nothrow) QORMathPlane(plane);
  }
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetPlaneOffset(double iOffset) {
  planeOffset_ = iOffset;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::GetPlaneOffset(double* oOffset) {
  if (oOffset) *oOffset = planeOffset_;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetSegmentPoints(const QORMathSetOfPoints* iPoints) {
  // The axis plane is cached by ComputeAxisPlane and dropped only here and in the destructor. A
  // changed axis system of the surface set therefore takes effect after the next call of this
  // method.
  delete axisPlane_;
  axisPlane_ = nullptr;
  FreeSegments();
  segmentCount_ = 0;
  if (!iPoints) {
    // A count of -1 means that no section was given, while 0 means that a section was given and
    // holds no segment. ComputeAnchor stops at 0 but not at -1, so the two must not be merged.
    segmentCount_ = -1;
    return S_OK;
  }
  // Points are read two by two as the ends of a segment. Five points give two pairs, and the last
  // point is ignored.
  const int pairs = iPoints->GetNumberOfPoints() / 2;
  segmentCount_ = pairs;
  if (pairs == 0) {
    // No section: the support plane may still hold faces of the surface set.
    QORITTRS_var ttrs = QORQuery<QORITTRS>(GetImpl());
    if (QORITPSOperatorClash_var clash = NewClash()) {
      clash->SetTTRS(ttrs.get());
      clash->SetPlane(supportPlane_);
      int kind = 0;
      clash->ComputePlaneIntersectionKind(&kind);
      // This flag lets ComputeAnchor go on although the segment count is 0.
      if (kind != 0) coplanarFaces_ = true;
    }
    return S_OK;
  }
  const Tolerances tolerances = ReadTolerances();
  double sag = tolerances.length;
  if (!ReadSag(tolerances.length, sag)) {
    // The segments stay unset: the count must not announce any.
    segmentCount_ = 0;
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, kNoTessellationLine);
    return S_OK;
  }
  std::vector<QORMathLine> longLines, shortLines;
  for (int k = 0; k < pairs; ++k) {
    const QORMathPoint a = iPoints->GetPoint(2 * k), b = iPoints->GetPoint(2 * k + 1);
    const QORMathVector d = b - a;
    const double length = d.Norm();
    if (length <= tolerances.length) {
      shortLines.emplace_back(a, QORMathVector(1.0, d.GetY(), d.GetZ()), 2.0 * tolerances.length);
    } else {
      // The length is stored as the scale of the line, so parameter 0 is the start and 1 the end.
      // From (0, 0, 0) to (10, 0, 0) the direction is (1, 0, 0) with scale 10, and EvalPoint(0.5)
      // gives (5, 0, 0). The searches and the support segments rely on this range.
      longLines.emplace_back(a, d * (1.0 / length), length);
    }
  }
  // A short line whose origin lies on a long line within the sag is part of it.
  if (!longLines.empty() && !shortLines.empty()) {
    // Going backwards keeps the remaining indices right, because an erase moves only entries that
    // were already examined.
    for (int s = static_cast<int>(shortLines.size()) - 1; s >= 0; --s) {
      const QORMathPoint origin = shortLines[static_cast<std::size_t>(s)].GetOrigin();
      for (const QORMathLine& line : longLines) {
        double t = 0.0;
        line.Project(origin, t);
        const bool within =
            (t >= 0.0 && t <= 1.0) || std::fabs(t) <= tolerances.length || std::fabs(t - 1.0) <= tolerances.length;
        // With a long line from (0, 0, 0) to (10, 0, 0) and a sag of 0.03, a short line starting
        // at (4, 0.02, 0) projects to t = 0.4 at distance 0.02 and is dropped. The break is needed
        // because entry s is no longer the same line after the erase.
        if (within && origin.DistanceTo(line.EvalPoint(t)) <= sag) {
          shortLines.erase(shortLines.begin() + s);
          break;
        }
      }
    }
  }
  const int count = static_cast<int>(longLines.size() + shortLines.size());
  // The count stays 0 until the array is filled, so a way out in between never announces segments
  // that do not exist.
  segmentCount_ = 0;
  if (count <= 0) {
    QORAssertionReport(QORAssertKindBool, "", kSourceFile, kNoSegmentLine);
    return S_OK;
  }
  segments_ = new (std::nothrow) QORMathLine[static_cast<std::size_t>(count)];
  if (!segments_) {
    QORAssertionReport(QORAssertKindPointer, "", kSourceFile, kNoArrayLine);
    return S_OK;
  }
  int index = 0;
  // Long lines come first, so a segment index does not follow the order of the given points.
  for (const QORMathLine& line : longLines) segments_[index++] = line;
  for (const QORMathLine& line : shortLines) segments_[index++] = line;
  segmentCount_ = count;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetSnapToSegments(unsigned char iSnap) {
  snapToSegments_ = iSnap != 0;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetSnapMode(const int* iMode) {
  if (iMode) snapMode_ = *iMode;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetAlwaysMarkup(unsigned char iAlways) {
  alwaysMarkup_ = iAlways != 0;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetEndMargin(const double* iMargin) {
  // A refused margin leaves the previous one in force. A margin from 0 up to the length resolution
  // is accepted and switches the end margin off.
  if (!iMargin || *iMargin < 0.0) return E_FAIL;
  if (*iMargin <= ReadTolerances().length) {
    endMargin_ = 0.0;
    endMarginSet_ = false;
  } else {
    endMargin_ = *iMargin;
    endMarginSet_ = true;
  }
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::SetOption(const int* iOption) {
  if (iOption) option_ = *iOption;
  return S_OK;
}

// ---- supporting segments ---------------------------------------------------------

HRESULT QOREDrwMarkupableTTRS::GetSupportSegment2D(QORMathPoint2D* oStart, QORMathPoint2D* oEnd) {
  // Orient2D must have succeeded before. A segment whose ends practically coincide is refused as
  // well, since it gives no direction. Either output may be null.
  if (!segment2DValid_ || segment2DStart_.SquareDistanceTo(segment2DEnd_) <= ReadTolerances().square) return E_FAIL;
  if (oStart) *oStart = segment2DStart_;
  if (oEnd) *oEnd = segment2DEnd_;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::GetSupportSegment3D(QORMathPoint* oStart, QORMathPoint* oEnd) {
  if (!segment3DValid_ || (segment3DEnd_ - segment3DStart_).SquareNorm() <= ReadTolerances().square) return E_FAIL;
  if (oStart) *oStart = segment3DStart_;
  if (oEnd) *oEnd = segment3DEnd_;
  return S_OK;
}

// ---- conventions -----------------------------------------------------------------

QORMathPoint QOREDrwMarkupableTTRS::PickPoint(const QORMathPoint2D& iPick) const {
  if (!supportPlane_) return QORMathPoint();
  // The plane offset becomes the third coordinate in the frame of the support plane: the pick (2,
  // 3) with offset 5 is the point with frame coordinates (2, 3, 5).
  return FromFrame(*supportPlane_, iPick.GetX(), iPick.GetY(), planeOffset_);
}

QORMathPoint2D QOREDrwMarkupableTTRS::ToSupport2D(const QORMathPoint& iPoint) const {
  if (!supportPlane_) return QORMathPoint2D();
  const FrameCoordinates frame = ToFrame(*supportPlane_, iPoint);
  // The third frame coordinate is dropped, so a point made by PickPoint comes back to its own pick
  // whatever the offset is.
  return QORMathPoint2D(frame.u, frame.v);
}

HRESULT QOREDrwMarkupableTTRS::ComputeAxisPlane() {
  // The axis system is read once and kept, since anchors are written and read back in it. Both
  // directions of the conversion must see the same plane.
  if (axisPlane_) return S_OK;
  QORITPSTTRSProperties_var properties = QORQuery<QORITPSTTRSProperties>(GetImpl());
  if (!properties) return E_FAIL;
  QORMathPoint origin;
  QORMathVector first, second, third;
  const HRESULT result = properties->GetAxis(0, origin, first, second, third);
  if (FAILED(result)) return result;
  axisPlane_ = new (std::nothrow) QORMathPlane(origin, first, second);
  return axisPlane_ ? S_OK : E_FAIL;
}

// ---- nearest points --------------------------------------------------------------

HRESULT QOREDrwMarkupableTTRS::NearestOnSegments(const QORMathPoint& iPoint, QORMathPoint& oPoint, int& oIndex) {
  oPoint = iPoint;
  double best = QORMathInfinite;
  // The face search runs first, and its best value is passed on to the segment search. With no
  // segment stored, the point found on the faces, or else the input point itself, is the answer.
  NearestOnCoplanarFaces(iPoint, oPoint, best);
  const int count = segments_ ? segmentCount_ : 0;
  const SegmentChoice choice = NearestSegment(segments_, count, iPoint, best);
  if (choice.index >= 0) {
    oPoint = choice.point;
    oIndex = choice.index;
  }
  // The index is changed only when a segment is chosen, so callers start it at -1. A point taken
  // from a coplanar face then has no segment, and no end margin is applied to it.
  if (endMarginSet_ && oIndex >= 0 && oIndex < count) oPoint = KeepEndMargin(segments_[oIndex], oPoint, endMargin_);
  // AnchorToSupportPoint reads this mark and does not snap the same point a second time.
  anchorSnapped_ = true;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::MarkupPoint(const QORMathPoint& iPoint, const QORMathVector* iDirection,
                                           QORMathPoint& oPoint) {
  int kind = 1;
  if (element_) {
    // The plane is built late here when the context setters left none. An element takes precedence
    // over the plane handle, and without an element the kind stays 1.
    if (!supportPlane_) supportPlane_ = SketchPlane(element_);
    if (QORIDrwElementKind_var elementKind = QORQuery<QORIDrwElementKind>(element_)) elementKind->GetKind(&kind);
  } else if (supportPlaneHandle_ && !supportPlane_) {
    QORMathPlane plane;
    if (SUCCEEDED(supportPlaneHandle_->GetPlane(plane))) supportPlane_ = new (std::nothrow) QORMathPlane(plane);
  }
  if (!supportPlane_) return E_FAIL;
  if (kind == 10) {
    // The section road: only a real section of the surface set lets the
    // point snap onto the context's segments.
    QORITPSOperatorClash_var clash = NewClash();
    if (!clash) return E_FAIL;
    QORITTRS_var ttrs = QORQuery<QORITTRS>(GetImpl());
    clash->SetTTRS(ttrs.get());
    clash->SetPlane(supportPlane_);
    if (FAILED(clash->Compute())) return E_FAIL;
    QORMathSetOfPoints* points = nullptr;
    if (FAILED(clash->GetPoints(&points)) || !points) return E_FAIL;
    // The points only prove that the section exists, and they belong to this method once received.
    // The snapping below uses the segments stored by SetSegmentPoints, not these points.
    delete points;
    int index = -1;
    return NearestOnSegments(iPoint, oPoint, index);
  }
  QORITPSAnnotationServices* services = nullptr;
  if (SUCCEEDED(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services))) &&
      services) {
    double point[3], direction[3], result[3];
    iPoint.GetCoord(point);
    // The result starts as the caller's point, so a service that writes nothing leaves that point
    // as the answer.
    oPoint.GetCoord(result);
    if (iDirection) iDirection->GetCoord(direction);
    const QORMathPlane plane(*supportPlane_);
    services->ComputeTTRSBodyOperation(point, &plane, QORBaseUnknown_var(GetImpl()), 1, 0.0, kind,
                                       iDirection ? direction : nullptr, result);
    services->Release();
    oPoint = QORMathPoint(result[0], result[1], result[2]);
  }
  return S_OK;
}

// ---- markup ------------------------------------------------------------------------

HRESULT QOREDrwMarkupableTTRS::ComputeAnchor(QORMathPoint2D* oAnchor, double* oDepth, QORBaseUnknown*,
                                             const QORMathPoint2D* iPick, int, int iUsePick, QORBaseUnknown*, void*) {
  // An empty section ends the markup, unless coplanar faces were found or markup is always wanted.
  // A count of -1 passes, because no section was given to judge by.
  if (segmentCount_ == 0 && !coplanarFaces_ && !alwaysMarkup_) return S_FALSE;
  if (!supportPlane_) return S_FALSE;
  const QORMathPoint2D pick = iPick ? *iPick : QORMathPoint2D();
  const QORMathPoint p = PickPoint(pick);
  QORMathPoint r = p;
  if (!iUsePick) {
    if (snapToSegments_) {
      if (snapMode_ == 1) {
        const int count = segments_ ? segmentCount_ : 0;
        double best = QORMathInfinite;
        for (int i = 0; i < count; ++i) {
          // Middles are compared, not nearest points. For the pick (1, 1, 0), the segment from (0,
          // 0, 0) to (10, 0, 0) has its middle at squared distance 17, and the one from (0, 3, 0)
          // to (2, 3, 0) at 4. The second wins although the first passes closer.
          const QORMathPoint middle = segments_[i].EvalPoint(0.5);
          const double square = (middle - p).SquareNorm();
          if (square < best) best = square, r = middle;
        }
        anchorSnapped_ = true;
      } else {
        int index = -1;
        NearestOnSegments(p, r, index);
      }
    } else {
      QORRawCollPV points, directions;
      // The relative orientation at 90 is used only for its foot point, which PickPoint lifts back
      // into space. The call also replaces the segment that GetSupportSegment2D returns. Without
      // segments the lists stay empty and the pick itself is kept.
      Orient2D(Orientation::Relative, &pick, 90.0, &points, &directions);
      if (points.Size() >= 1) {
        const double* foot = static_cast<const double*>(points[1]);
        r = PickPoint(QORMathPoint2D(foot[0], foot[1]));
      }
      FreeBlocks(points);
      FreeBlocks(directions);
    }
  }
  if (FAILED(ComputeAxisPlane())) return S_FALSE;
  // The anchor is expressed in the axis system of the surface set, not in the support plane. The
  // depth is the third coordinate, and AnchorToSupportPoint needs it to rebuild the same point.
  const FrameCoordinates frame = ToFrame(*axisPlane_, r);
  if (oAnchor) *oAnchor = QORMathPoint2D(frame.u, frame.v);
  if (oDepth) *oDepth = frame.w;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::AnchorToSupportPoint(QORMathPoint2D* oPoint, const QORMathPoint2D iAnchor, double iDepth,
                                                    QORBaseUnknown*, int, int iNoSnap, void*) {
  if (FAILED(ComputeAxisPlane())) return E_FAIL;
  QORMathPoint p = FromFrame(*axisPlane_, iAnchor.GetX(), iAnchor.GetY(), iDepth);
  // Snapping happens only for an anchor that was not snapped since the last call, and the caller
  // can suppress it with a nonzero iNoSnap.
  if (snapToSegments_ && iNoSnap == 0 && !anchorSnapped_) {
    QORMathPoint snapped;
    int index = -1;
    NearestOnSegments(p, snapped, index);
    p = snapped;
  }
  // The mark serves one conversion only; the next anchor has to be snapped or marked again.
  anchorSnapped_ = false;
  if (!supportPlane_) return E_FAIL;
  if (oPoint) *oPoint = ToSupport2D(p);
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::AddDefaultPoint(QORBaseUnknown*, QORListValQORMathPoint2D* ioPoints) {
  if (ioPoints) ioPoints->Append(QORMathPoint2D(0.0, 0.0));
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::ComputeAnchorOnLine(QORMathPoint* oPoint, QORBaseUnknown*, int,
                                                   const QORMathLine* iLine) {
  if (!iLine) return E_FAIL;
  // The origin of the line is the start value, so it is also what the caller receives when
  // MarkupPoint fails before finding a point. The output is written on failure too, and the result
  // code tells the difference.
  QORMathPoint point = iLine->GetOrigin();
  const QORMathVector direction = iLine->GetDirection();
  const HRESULT result = MarkupPoint(iLine->GetOrigin(), &direction, point);
  if (oPoint) *oPoint = point;
  return result;
}

// ---- 2D orientations -----------------------------------------------------------------

int QOREDrwMarkupableTTRS::ComputeOrientation(const QORMathPoint2D* iPick, double iAngle, QORRawCollPV* ioPoints,
                                              QORRawCollPV* ioDirections, int, void*) {
  return Orient2D(Orientation::Absolute, iPick, iAngle, ioPoints, ioDirections);
}

int QOREDrwMarkupableTTRS::ComputeRelativeOrientation(const QORMathPoint2D* iPick, double iAngle,
                                                      QORRawCollPV* ioPoints, QORRawCollPV* ioDirections, int, void*) {
  return Orient2D(Orientation::Relative, iPick, iAngle, ioPoints, ioDirections);
}

int QOREDrwMarkupableTTRS::EndOrientation(double, double, void*, void*, void*) { return 0; }

int QOREDrwMarkupableTTRS::Orient2D(Orientation iOrientation, const QORMathPoint2D* iPick, double iAngle,
                                    QORRawCollPV* ioPoints, QORRawCollPV* ioDirections) {
  // Cleared first, so that a run without result makes GetSupportSegment2D refuse instead of
  // returning the segment of an earlier run.
  segment2DValid_ = false;
  const int count = segments_ ? segmentCount_ : 0;
  if (count < 1) return 0;
  const Tolerances tolerances = ReadTolerances();
  const QORMathPoint2D pick = iPick ? *iPick : QORMathPoint2D();
  std::vector<SupportSegment2D> support(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    support[static_cast<std::size_t>(i)] = {ToSupport2D(segments_[i].EvalPoint(0.0)),
                                            ToSupport2D(segments_[i].EvalPoint(1.0))};
  auto candidate = [&](int i) {
    // Neighbours are taken from the 3D segments, while the candidate itself is computed from their
    // images in the support plane.
    const Neighbours neighbours = NeighboursOf(segments_, count, i);
    if (iOrientation == Orientation::Absolute)
      return AbsoluteCandidate(support[static_cast<std::size_t>(i)], neighbours, pick, iAngle);
    QORMathVector2D direction(1.0, 0.0);
    double scale = 1.0;
    bool failed = false;
    // A segment that stands upright on the support plane shrinks to a point there: (0, 0, 0) to
    // (0, 0, 5) seen in the xy plane has length 0. The relative orientation then has no direction
    // to turn from, so one is asked from the surface set, and the candidate is told when that
    // fails.
    if (support[static_cast<std::size_t>(i)].start.DistanceTo(support[static_cast<std::size_t>(i)].end) <= kNear)
      failed = !DegenerateDirection(GetImpl(), segments_[i], supportPlane_, PickPoint(pick), tolerances.length,
                                    direction, scale);
    return RelativeCandidate(support[static_cast<std::size_t>(i)], neighbours, pick, iAngle, direction, scale, failed);
  };
  int chosen = -1;
  Candidate2D best;
  if (std::fabs(iAngle) > tolerances.angle) {
    const QORMathPoint p = iPick && supportPlane_ ? PickPoint(pick) : QORMathPoint();
    QORMathPoint nearest;
    int index = -1;
    // A given angle is applied to the nearest segment alone. An index still at -1 means that the
    // nearest point lies on no stored segment, which ends the run without result.
    if (FAILED(NearestOnSegments(p, nearest, index)) || index < 0) return 0;
    chosen = index;
    best = candidate(index);
  } else {
    std::vector<Candidate2D> candidates;
    // Without an angle each segment gives a candidate, and ChooseCandidate picks among them. The
    // list keeps the order of the segments, so the chosen position is also the segment index used
    // below.
    for (int i = 0; i < count; ++i) candidates.push_back(candidate(i));
    chosen = ChooseCandidate(candidates);
    if (chosen < 0) return 0;
    best = candidates[static_cast<std::size_t>(chosen)];
  }
  const double foot[2] = {best.foot.GetX(), best.foot.GetY()};
  const double direction[2] = {best.direction.GetX(), best.direction.GetY()};
  AppendBlock(ioPoints, foot, 2);
  AppendBlock(ioDirections, direction, 2);
  if (supportPlane_) {
    segment2DStart_ = support[static_cast<std::size_t>(chosen)].start;
    segment2DEnd_ = support[static_cast<std::size_t>(chosen)].end;
  }
  segment2DValid_ = true;
  // The start stays and the end moves towards the foot point. With start (2, 3) and foot (2, 3.05)
  // the new end is (2, 3.1), so the kept segment has a usable direction.
  if (segment2DStart_.DistanceTo(segment2DEnd_) <= kShortSupport)
    segment2DEnd_ = segment2DStart_ + kShortSupport * (best.foot - segment2DStart_).Normalized();
  return 1;
}

// ---- 3D orientation ------------------------------------------------------------------

HRESULT QOREDrwMarkupableTTRS::ComputeOrientation3D(const QORMathPoint* iPick, double iAngle, QORRawCollPV* ioPoints,
                                                    QORRawCollPV* ioDirections, int, void*) {
  if (!iPick) return E_FAIL;
  const QORMathPoint p = *iPick;
  QORMathPoint m = p;
  // The result code is not needed: on failure m keeps the picked point and the first case below
  // applies. The call must come before the plane test, because it may build the support plane.
  MarkupPoint(p, nullptr, m);
  if (!supportPlane_) return E_FAIL;
  const Tolerances tolerances = ReadTolerances();
  const QORMathVector d1 = supportPlane_->GetFirstDirection(), d2 = supportPlane_->GetSecondDirection();
  QORMathVector normal;
  if ((m - p).Norm() <= tolerances.length) {
    // The pick already lies on the surface set, so the cut runs parallel to the support plane
    // through it.
    normal = d1 ^ d2;
  } else {
    const QORMathVector w = m - p;
    // The cut contains the way from the pick to the surface and one direction of the support
    // plane. With w = (0, 0, -4) and d1 = (1, 0, 0) the normal is (0, -4, 0). If w is parallel to
    // d1 their product vanishes, so d2 takes its place.
    normal = w.IsParallel(d1, tolerances.angle) ? w ^ d2 : w ^ d1;
  }
  const QORMathPlane cut(m, normal);
  std::vector<QORMathLine> lines;
  if (QORITPSOperatorClash_var clash = NewClash()) {
    QORITTRS_var ttrs = QORQuery<QORITTRS>(GetImpl());
    clash->SetTTRS(ttrs.get());
    clash->SetPlane(&cut);
    QORMathSetOfPoints* points = nullptr;
    if (SUCCEEDED(clash->Compute()) && SUCCEEDED(clash->GetPoints(&points)) && points) {
      // SectionLines must read the points before they are deleted. A failed section leaves the
      // lines empty, which ends in E_FAIL below.
      lines = SectionLines(*points, tolerances.segment);
      delete points;
    }
  }
  const int count = static_cast<int>(lines.size());
  const SegmentChoice nearest = NearestSegment(lines.data(), count, p, QORMathInfinite);
  QORMath3x3Matrix rotation;
  rotation.SetRotation(normal, iAngle);
  const QORMathTransformation turn(rotation, normal);
  int chosen = -1;
  Candidate3D best;
  // An angle is compared with the angular resolution, as the 2D orientations do.
  if (std::fabs(iAngle) > tolerances.angle) {
    if (nearest.index >= 0) {
      chosen = nearest.index;
      // With an angle, the candidate is measured from the pick on the nearest line only. Without
      // one, each line is measured from the nearest point found, and ChooseCandidate decides.
      best = Candidate3DOf(lines.data(), count, nearest.index, p, turn);
    }
  } else if (nearest.index >= 0) {
    std::vector<Candidate3D> candidates;
    for (int i = 0; i < count; ++i) candidates.push_back(Candidate3DOf(lines.data(), count, i, nearest.point, turn));
    chosen = ChooseCandidate(candidates);
    if (chosen >= 0) best = candidates[static_cast<std::size_t>(chosen)];
  }
  if (chosen < 0) return E_FAIL;
  double foot[3], direction[3];
  best.foot.GetCoord(foot);
  best.direction.GetCoord(direction);
  // Each block holds three coordinates here, against two in the 2D orientations, so the reader of
  // the lists must know which method filled them.
  AppendBlock(ioPoints, foot, 3);
  AppendBlock(ioDirections, direction, 3);
  segment3DStart_ = lines[static_cast<std::size_t>(chosen)].EvalPoint(0.0);
  segment3DEnd_ = lines[static_cast<std::size_t>(chosen)].EvalPoint(1.0);
  segment3DValid_ = true;
  return S_OK;
}
