/*
 * Builds the 3D display of a restricted area and changes its graphic attributes. BuildRep takes
 * the first TTRS of the annotation and walks the cells of its components; AddFaceFills turns a
 * planar face into polygons with BuildFacePolygons, fills them in 2D with the area's pattern and
 * places the result in 3D. The TTRS's own display is added last. The generation read once by
 * IsNewerGeneration picks that display's mode and decides whether attribute changes go to the base
 * classes or through ApplyToPrimitives. A face or component that cannot be used is skipped, and
 * the rest is still built.
 */
#include "QORE3DGeoVisuTPSRestrictedArea.h"

#include <cmath>
#include <cstdint>

#include "QOR2DBagRep.h"
#include "QOR2DPerforatedPolygonRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QOR3DCustomRep.h"
#include "QOR3DFaceGP.h"
#include "QOR3DMarkerGPEditHelper.h"
#include "QORAssertion.h"
#include "QORCellTessellator.h"
#include "QORDrwColoringRep.h"
#include "QORDrwDottingRep.h"
#include "QORDrwHatchingRep.h"
#include "QORDrwPatternData.h"
#include "QORDrwShapeRep.h"
#include "QORFace.h"
#include "QORIDrwPattern.h"
#include "QORIRGETopology.h"
#include "QORITPS.h"
#include "QORITTRS3DGeoVisu.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKBrokenEntity.h"
#include "QORIZEKRGETopology.h"
#include "QORIZEKRestrictedArea.h"
#include "QORLoop.h"
#include "QORMonoWireRep.h"
#include "QORPlane.h"
#include "QORSurfacicRep.h"
#include "QORTTRSStructServices.h"
#include "QORTolerance.h"
#include "WQZTkCompatCtx.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTPSRestrictedArea, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSRestrictedArea")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuTPSRestrictedArea, QORTieReuse)

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSRestrictedArea";
constexpr double kPi = 3.14159265358979323846;
// Planes whose normals are this close (or this close to opposite) share
// their in-plane axes.
constexpr double kParallelAngle = 0.0001;
// The second versioning level from which an area is of the newer generation.
constexpr int kNewerGenerationLevel = 19;
// Read with the fields below, the preset has line type 1 and thickness 0. The second word holds
// red, green, blue and opacity from its top byte down, as ChangePair writes them, so this one is
// black at opacity 255.
constexpr std::uint32_t kPresetFirstWord = 0xFD040400u;
constexpr std::uint32_t kPresetSecondWord = 0x000000FFu;

// The first word's fields.
std::uint32_t WithLineType(std::uint32_t iWord, std::uint32_t iLineType) {
  // The field is six bits wide, at bits 18 to 23. A value that does not fit becomes 1 and is not
  // cut to 63, since a larger one would spill into the top byte.
  if (iLineType > 63) iLineType = 1;
  return (iWord & ~(0x3Fu << 18)) | (iLineType << 18);
}
std::uint32_t WithThickness(std::uint32_t iWord, std::uint32_t iThickness) {
  // The limit is 55 although the six bits at 12 to 17 could hold 63, so 55 is kept and 56 becomes
  // 1.
  if (iThickness > 55) iThickness = 1;
  return (iWord & ~(0x3Fu << 12)) | (iThickness << 12);
}
std::uint32_t WithColourIndex(std::uint32_t iWord) { return iWord | 0xFF000000u; }

// The attribute pair of a fill drawn in lines of a type, a thickness and a colour.
QORGraphicAttributeSet LinePair(std::uint32_t iLineType, std::uint32_t iThickness, std::uint32_t iColour) {
  // Type 2 and thickness 3 turn the preset 0xFD040400 into 0xFD080400, then 0xFD083400, and the
  // colour index makes it 0xFF083400.
  return QORGraphicAttributeSet(WithColourIndex(WithThickness(WithLineType(kPresetFirstWord, iLineType), iThickness)),
                                iColour);
}

// The rep handed to the 2D bag with the face's bounds as its box.
void AddFill(QOR2DRep* iRep, const QOR2DBoundingBox& iBounds, QORRep* i2DBag) {
  // A failed creation may be passed straight in; it just adds nothing.
  if (!iRep) return;
  iRep->SetBoundingElement(iBounds);
  i2DBag->AddChild(iRep);
  // The creation reference is dropped once the bag has the rep, so the bag alone decides how long
  // it lives.
  iRep->Release();
}

// Returns a copy of the pointer list, empty for a null rep or one without children, so callers can
// loop without a test.
std::vector<QORRep*> Children(const QORRep* iRep) {
  const std::vector<QORRep*>* children = iRep ? iRep->GetChildren() : nullptr;
  return children ? *children : std::vector<QORRep*>();
}

// The attribute changes of one primitive's pair, by property type.
void ChangePair(QORGraphicAttributeSet& ioSet, QORVisPropertyType iType, const QORVisPropertiesValues& iValues,
                bool iColour, bool iOpacity, bool iLines) {
  std::uint32_t first = ioSet.GetFirstWord();
  std::uint32_t second = ioSet.GetSecondWord();
  // This one type stands for colour, opacity, line type and width together; the three flags still
  // limit what is applied.
  const bool all = iType == QORVPColorToWidth;
  if (iColour && (iType == QORVPColor || all)) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    iValues.GetColor(red, green, blue, alpha);
    // A component outside 0 to 255 becomes 0 and is not clamped, so 300 gives 0.
    auto component = [](int iValue) { return iValue >= 256 || iValue < 0 ? 0u : static_cast<std::uint32_t>(iValue); };
    first = WithColourIndex(first);
    // The low byte is kept because it holds the opacity. Red 255, green 128, blue 0 over an
    // opacity of 255 gives 0xFF8000FF.
    second = (component(red) << 24) | (component(green) << 16) | (component(blue) << 8) | (second & 0xFFu);
  }
  if (iOpacity && (iType == QORVPOpacity || all)) {
    const int opacity = iValues.GetOpacity();
    first = WithColourIndex(first) | 0x80u;
    // Out of range opacity becomes 255, unlike a colour component, which becomes 0.
    second = (second & ~0xFFu) | (opacity >= 256 || opacity < 0 ? 0xFFu : static_cast<std::uint32_t>(opacity));
  }
  // A negative line type or width turns into a huge unsigned value in the cast, which WithLineType
  // and WithThickness then replace with 1.
  if (iLines && (iType == QORVPLineType || all))
    first = WithLineType(first, static_cast<std::uint32_t>(iValues.GetLineType()));
  if (iLines && (iType == QORVPWidth || all))
    first = WithThickness(first, static_cast<std::uint32_t>(iValues.GetWidth()));
  ioSet.SetFirstWord(first);
  ioSet.SetSecondWord(second);
}

void ChangePrimitive(QOR3DCustomRep* iRep, int iIndex, QORVisPropertyType iType, const QORVisPropertiesValues& iValues,
                     bool iColour, bool iOpacity, bool iLines) {
  // The pair is read, changed and written back, so fields the change does not concern keep their
  // values. The preset stands if GetAttribut leaves the pair alone.
  QORGraphicAttributeSet set(kPresetFirstWord, kPresetSecondWord);
  iRep->GetAttribut(iIndex, set);
  ChangePair(set, iType, iValues, iColour, iOpacity, iLines);
  iRep->SetAttribut(iIndex, set);
}

}  // namespace

bool QORE3DGeoVisuTPSRestrictedArea::IsNewerGeneration() {
  if (newerGeneration_ < 0) {
    // Set before the service is asked, so a failure settles on the older generation. Only the
    // second level counts: 18 is older, 19 is newer.
    newerGeneration_ = 0;
    QORVar<QORITTRSVersionningServices> versions;
    CreateQORITTRSVersionningServices(versions.Out());
    int first = 0, second = 0;
    if (versions && SUCCEEDED(versions->GetVersion(GetImpl(), &first, &second)))
      newerGeneration_ = second >= kNewerGenerationLevel ? 1 : 0;
  }
  return newerGeneration_ == 1;
}

HRESULT QORE3DGeoVisuTPSRestrictedArea::BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) {
  return QORExtIVisu::BuildHighlightLook(iPathElement, ioRepPath);
}

// Returns null just when the bag cannot be created. An area that is broken, or lacks a needed
// interface, gives an empty bag. The caller takes over the returned bag.
QORRep* QORE3DGeoVisuTPSRestrictedArea::BuildRep() {
  QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
  if (!bag) return nullptr;
  // Connected ahead of the checks, so an area that now gives an empty bag is connected too.
  ConnectVisuUpdate();
  QORBaseUnknown* object = GetImpl();

  QORIZEKRestrictedArea_var area = QORQuery<QORIZEKRestrictedArea>(object);
  if (!area) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, 136);
    return bag.Release();
  }
  int broken = 0;
  QORIZEKBrokenEntity_var brokenEntity = QORQuery<QORIZEKBrokenEntity>(object);
  // Only a successful answer of 1 stops the build; an object that cannot be asked is treated as
  // not broken.
  if (brokenEntity && SUCCEEDED(brokenEntity->IsBroken(&broken)) && broken == 1) return bag.Release();
  QORITPS_var annotation = QORQuery<QORITPS>(object);
  if (!annotation) return bag.Release();

  QORITTRS_var ttrs;
  QORITTRSList* list = nullptr;
  if (SUCCEEDED(annotation->GetTTRS(&list)) && list) {
    int count = 0;
    // Items of this list count from 0, while the component and cell lists below count from 1.
    if (SUCCEEDED(list->Count(&count)) && count > 0) list->Item(0, ttrs.Out());
    list->Release();
  }

  if (ttrs) {
    QORBaseUnknown_var patternObject;
    // Kept apart from the pattern itself: the TTRS display further down depends on this call
    // succeeding, even when no pattern data comes out of it and no face is filled.
    const bool patternQueried = SUCCEEDED(area->GetAreaPattern(patternObject));
    QORIDrwPattern_var pattern = QORQuery<QORIDrwPattern>(patternObject.get());
    QORDrwPatternData* description = nullptr;
    if (pattern && SUCCEEDED(pattern->GetPatternData(&description)) && description) {
      QORListValQORBaseUnknown_var components;
      QORTTRSStructServices::GetComponentsList(ttrs.get(), 3, &components);
      // Declared outside the component loop so that parallel faces of different components share
      // their axes too.
      KeptPlanes kept;
      for (int position = 1; position <= components.Size(); ++position) {
        QORIRGETopology_var topology = QORQuery<QORIRGETopology>(components[position].get());
        if (!topology) continue;
        QORMathTransformation placement;
        QORIZEKRGETopology_var zekTopology = QORQuery<QORIZEKRGETopology>(components[position].get());
        if (zekTopology) {
          QORMathTransformation* transformation = nullptr;
          topology->GetTransformation(&transformation);
          zekTopology->GetMatrixFromTransformation(transformation, &placement);
          // The transformation is handed over by GetTransformation and belongs to this loop;
          // deleting null does nothing.
          delete transformation;
        }
        QORListPtrQORCell* cells = nullptr;
        if (FAILED(topology->GetCells(&cells)) || !cells) continue;
        for (int index = 1; index <= cells->Size(); ++index) {
          QORCell* cell = (*cells)[index];
          // The class test is what makes the cast to QORFace valid; other cells are passed over.
          if (cell && cell->IsAKindOf(QORFace::ClassName()))
            AddFaceFills(*description, patternObject.get(), placement, static_cast<QORFace*>(cell), kept, bag.get());
        }
        // The cells are released after the fills are made, because AddFaceFills works on them
        // directly. The list itself is a separate object and is deleted next.
        for (int index = 1; index <= cells->Size(); ++index)
          if ((*cells)[index]) (*cells)[index]->Release();
        delete cells;
      }
      delete description;
    }
    if (patternQueried) {
      QORITTRS3DGeoVisu_var display = QORQuery<QORITTRS3DGeoVisu>(ttrs.get());
      if (display) {
        QOROwnedRep<> rep(display->GetRepForMode(IsNewerGeneration() ? 2 : 4));
        if (rep) rep.GiveTo(bag.get());
      }
    }
  }

  // Activated is the default, so an area without the interface stays shown. A deactivated one
  // keeps its full content and is merely filtered.
  int activated = 1;
  QORIZEKActivateDeactivate_var activation = QORQuery<QORIZEKActivateDeactivate>(object);
  if (activation) activation->IsActivated(&activated);
  if (!activated) bag->SetFiltered(1);
  return bag.Release();
}

// Works in the face's plane: the points become pairs of plane coordinates, the fill is drawn over
// them in 2D, and the whole is set in space by an origin and two axes. A face that does not lie on
// a QORPlane is left without a fill.
void QORE3DGeoVisuTPSRestrictedArea::AddFaceFills(const QORDrwPatternData& iPattern, QORBaseUnknown* iPatternObject,
                                                  const QORMathTransformation& iPlacement, QORFace* iFace,
                                                  KeptPlanes& ioKept, QORRep* iBag) {
  QORSurface* surface = iFace->GetSurface();
  if (!surface || !surface->IsAKindOf(QORPlane::ClassName())) return;
  QORMathPoint origin;
  QORMathVector first, second, normal;
  static_cast<QORPlane*>(surface)->GetAxis(origin, first, second, normal);

  // Parallel planes share the axes of the first of them met.
  bool found = false;
  for (const QORMathPlane& keptPlane : ioKept.planes) {
    // Without shared axes, a pattern could run in different directions on two parallel faces. Just
    // the two directions are taken over; the origin stays the face's own. An angle of 0.00005
    // passes the first test, and 3.14159 passes the second, as for two opposite sides of a plate.
    const double angle = keptPlane.GetNormal().GetAngleTo(normal);
    if (angle <= kParallelAngle || std::fabs(angle - kPi) <= kParallelAngle) {
      first = keptPlane.GetFirstDirection();
      second = keptPlane.GetSecondDirection();
      found = true;
      break;
    }
  }
  // Kept before the polygons are built, so a face that yields none still sets the axes for later
  // parallel faces.
  if (!found) ioKept.planes.emplace_back(origin, first, second);

  QORRawCollint counts;
  std::vector<QORMathPoint> points;
  if (FAILED(BuildFacePolygons(iFace, counts, points))) return;

  // The points in the plane's axes, and their bounds.
  std::vector<double> coordinates;
  std::vector<float> floats;
  QOR2DBoundingBox bounds;
  for (const QORMathPoint& point : points) {
    // The dot products give the position along the two axes. With origin (0, 0, 5) and the X and Y
    // directions, the point (3, 4, 5) becomes (3, 4). The values are stored as x, y, x, y in both
    // arrays; the float array serves the motif fill of kind 4.
    const QORMathVector offset = point - origin;
    const double x = offset.DotProduct(first);
    const double y = offset.DotProduct(second);
    coordinates.push_back(x);
    coordinates.push_back(y);
    floats.push_back(static_cast<float>(x));
    floats.push_back(static_cast<float>(y));
    bounds.AddPoint(static_cast<float>(x), static_cast<float>(y));
  }
  std::vector<int> countArray;
  // The counts move from a list counted from 1 to a plain array, with one entry per polygon. Their
  // sum is the number of points stored above.
  for (int index = 1; index <= counts.Size(); ++index) countArray.push_back(counts[index]);
  const int polygons = static_cast<int>(countArray.size());

  QOROwnedRep<QOR2DBagRep> fills(QOR2DBagRep::CreateRep());
  if (!fills) return;
  const int code = IsNewerGeneration() ? 1 : 0;
  switch (iPattern.kind) {
    case 1: {
      const int familyCount = static_cast<int>(iPattern.families.size());
      int accumulated = 0;
      // Each family becomes a rep of its own over the same polygons, so the families lie over one
      // another.
      for (const QORDrwHatchingFamily& family : iPattern.families) {
        int last = accumulated == familyCount - 1 ? 1 : 0;
        QORDrwHatchingRep* rep = QORDrwHatchingRep::CreateRep(
            polygons, countArray.data(), coordinates.data(), LinePair(family.lineType, family.thickness, family.colour),
            last, family.second, family.third, family.first, code, 5, nullptr, std::u16string(), 1.0);
        accumulated += last;
        AddFill(rep, bounds, fills.get());
      }
      break;
    }
    case 2:
      AddFill(QORDrwDottingRep::CreateRep(polygons, countArray.data(), coordinates.data(),
                                          QORGraphicAttributeSet(WithColourIndex(kPresetFirstWord), iPattern.colour),
                                          -0.0, iPattern.dotValue, iPattern.dotInt, 1, 5, nullptr),
              bounds, fills.get());
      break;
    case 3:
      AddFill(QORDrwColoringRep::CreateRep(polygons, countArray.data(), coordinates.data(),
                                           QORGraphicAttributeSet(WithColourIndex(kPresetFirstWord), iPattern.colour),
                                           1, iPattern.colour, 1, 1),
              bounds, fills.get());
      break;
    case 4: {
      QORIDrwMotifPattern_var motifPattern = QORQuery<QORIDrwMotifPattern>(iPatternObject);
      double scale = 1.0;
      QORBaseUnknown_var motif;
      // Without a motif this kind adds no fill, though the empty bag is still placed below.
      if (motifPattern && SUCCEEDED(motifPattern->GetMotif(&scale, motif.Out())) && motif) {
        QOR2DPerforatedPolygonRep* rep =
            QOR2DPerforatedPolygonRep::CreateRep(polygons, countArray.data(), floats.data(), 2);
        if (rep) {
          rep->SetMotif(motif.get());
          rep->SetGraphicAttributeSet(QORGraphicAttributeSet(0xFD040410u, kPresetSecondWord));
        }
        AddFill(rep, bounds, fills.get());
      }
      break;
    }
    // Unlike kind 1, this hatching is given this object and the pattern's name. The thickness goes
    // in twice: packed in the attribute word, where a value above 55 becomes 1, and as it stands.
    case 6: {
      int families = 0;
      AddFill(
          QORDrwHatchingRep::CreateRep(
              polygons, countArray.data(), coordinates.data(),
              LinePair(iPattern.lineType, static_cast<std::uint32_t>(iPattern.thickness), iPattern.colour), families,
              iPattern.second, 0.0, 10.0, 1, iPattern.thickness, GetImpl(), iPattern.name, iPattern.first),
          bounds, fills.get());
      break;
    }
    // Kinds without a case of their own, 5 for one, get a plain shape in the preset's black.
    default: {
      QORDrwShapeRep* rep = QORDrwShapeRep::CreateRep(polygons, countArray.data(), coordinates.data(), 1);
      if (rep)
        rep->SetGraphicAttributeSet(QORGraphicAttributeSet(WithColourIndex(kPresetFirstWord), kPresetSecondWord));
      AddFill(rep, bounds, fills.get());
      break;
    }
  }

  // The filled face placed in 3D on its plane, moved by the element's placement.
  const QORMathPoint placedOrigin = iPlacement * origin;
  // Only the origin and axes are transformed; the 2D points stay as they are, since they are
  // relative to them.
  const QORMathVector placedFirst = iPlacement * first;
  const QORMathVector placedSecond = iPlacement * second;
  const float origin3[3] = {static_cast<float>(placedOrigin.GetX()), static_cast<float>(placedOrigin.GetY()),
                            static_cast<float>(placedOrigin.GetZ())};
  const float first3[3] = {static_cast<float>(placedFirst.GetX()), static_cast<float>(placedFirst.GetY()),
                           static_cast<float>(placedFirst.GetZ())};
  const float second3[3] = {static_cast<float>(placedSecond.GetX()), static_cast<float>(placedSecond.GetY()),
                            static_cast<float>(placedSecond.GetZ())};
  QORRep* placed = QOR2DTo3DRep::CreateRep(fills.get(), origin3, first3, second3, 0);
  if (!placed) return;
  // The placed rep has taken the fills over, so the local owner must give them up without
  // destroying them. On the failed creation above, the owner still holds them and lets them go.
  fills.Release();
  iBag->AddChild(placed);
  placed->Release();
}

// Writes the points of all loops one after another in oPoints and the number for each loop in
// oCounts, so the counts always add up to the points. Shared corners are stored twice: a square of
// four straight edges gives A B B C C D D A, a count of 8, and a circular hole of 24 points after
// it makes the counts 8 and 24 with 32 points.
HRESULT QORE3DGeoVisuTPSRestrictedArea::BuildFacePolygons(const QORFace* iFace, QORRawCollint& oCounts,
                                                          std::vector<QORMathPoint>& oPoints) {
  if (!iFace) return E_FAIL;
  const double sag = QORGet3DFixedAccuracy();
  const double resolution = QORGetDefaultTolerance().EpsgForLengthTest();
  // The comparison is strict: points exactly the resolution apart do not coincide.
  auto coincide = [resolution](const QORMathPoint& iFirst, const QORMathPoint& iSecond) {
    return iFirst.DistanceTo(iSecond) < resolution;
  };
  for (QORLoop* loop : iFace->GetDomains()) {
    if (!loop || loop->GetTypeIdentifier() != QORLoop::LoopType) continue;
    if (loop->GetSide() != 1 && loop->GetSide() != -1) continue;
    const std::vector<QOREdge*>& edges = loop->GetEdges();
    std::vector<std::vector<QORMathPoint>> polylines(edges.size());
    {
      // The context lives through the tessellator's whole life, from creation to release, and ends
      // with this block.
      WQZTkCompatCtx context;
      QORCellTessellator* tessellator = QORWQZCreateCellTessellator(sag, kPi / 4.0);
      // The skipped loop adds neither a count nor points, which keeps the two outputs in step.
      if (!tessellator) continue;
      for (QOREdge* edge : edges) tessellator->AddCell(edge);
      tessellator->Run();
      // The polylines are read after Run and before the release, and keep the order of the edges,
      // which the chaining below relies on.
      for (std::size_t index = 0; index < edges.size(); ++index)
        tessellator->GetEdgePolyline(edges[index], polylines[index]);
      tessellator->Release();
    }
    std::vector<QORMathPoint> loopPoints;
    auto appendForward = [&loopPoints](const std::vector<QORMathPoint>& iLine) {
      loopPoints.insert(loopPoints.end(), iLine.begin(), iLine.end());
    };
    auto appendBackward = [&loopPoints](const std::vector<QORMathPoint>& iLine) {
      loopPoints.insert(loopPoints.end(), iLine.rbegin(), iLine.rend());
    };
    if (polylines.size() == 1) {
      // A loop of one edge (a circle) is closed on itself: its points in order.
      appendForward(polylines[0]);
    } else if (polylines.size() >= 2 && !polylines[0].empty() && !polylines[1].empty()) {
      const std::vector<QORMathPoint>& head = polylines[0];
      const std::vector<QORMathPoint>& next = polylines[1];
      // The second edge decides which way the first one runs. If the first is stored B to A and
      // the second B to C, A meets neither end but B does, so the first is added backwards as A B
      // and the second follows forwards. If no ends meet, the loop stays empty.
      if (coincide(head.back(), next.front()) || coincide(head.back(), next.back()))
        appendForward(head);
      else if (coincide(head.front(), next.front()) || coincide(head.front(), next.back()))
        appendBackward(head);
      for (std::size_t index = 1; index < polylines.size() && !loopPoints.empty(); ++index) {
        const std::vector<QORMathPoint>& line = polylines[index];
        if (line.empty()) continue;
        // The end of the chain so far decides the direction of the next edge. An edge that meets
        // it with neither end adds no points.
        if (coincide(line.front(), loopPoints.back()))
          appendForward(line);
        else if (coincide(line.back(), loopPoints.back()))
          appendBackward(line);
      }
    }
    // A loop that could not be chained still gets its entry, with a count of 0.
    oCounts.Append(static_cast<int>(loopPoints.size()));
    oPoints.insert(oPoints.end(), loopPoints.begin(), loopPoints.end());
  }
  // One loop with points is enough for success.
  return oCounts.Size() > 0 && !oPoints.empty() ? S_OK : E_FAIL;
}

// Goes down through nested bags and changes the primitives that match iKind; iRep itself is just a
// container here. The order of the tests matters: surfacic and wire reps are handled primitive by
// primitive and must not reach the last branch, which looks at the first primitive alone.
void QORE3DGeoVisuTPSRestrictedArea::ApplyToPrimitives(QORRep* iRep, GeometryKind iKind,
                                                       QORVisPropertyType iPropertyType,
                                                       const QORVisPropertiesValues& iValues) {
  for (QORRep* child : Children(iRep)) {
    if (child->IsAKindOf("QOR3DBagRep")) {
      ApplyToPrimitives(child, iKind, iPropertyType, iValues);
      continue;
    }
    if (iKind != PointKind && child->IsAKindOf("QORSurfacicRep")) {
      auto* surfacic = static_cast<QOR3DCustomRep*>(child);
      for (int index = 0; index < surfacic->GetGPSize(); ++index) {
        if (iKind == MeshKind) {
          QORGraphicPrimitive* primitive = surfacic->GetGP(index);
          // Faces are recognised by class and take colour and opacity; line type and width do not
          // concern them.
          if (primitive && primitive->IsAKindOf("QOR3DFaceGP"))
            ChangePrimitive(surfacic, index, iPropertyType, iValues, true, true, false);
        } else if (surfacic->GetGPKind(index) == (iKind == LineKind ? 8 : 0)) {
          // Lines are the primitives of kind 8 and edges those of kind 0. They take colour, line
          // type and width but no opacity.
          ChangePrimitive(surfacic, index, iPropertyType, iValues, true, false, true);
        }
      }
      continue;
    }
    if (iKind == LineKind && child->IsAKindOf("QORMonoWireRep")) {
      // A primitive has one kind, so the four passes change it at most once; other kinds are left
      // as they are.
      auto* wires = static_cast<QOR3DCustomRep*>(child);
      for (int kind : {0, 2, 1, 8})
        for (int index = 0; index < wires->GetGPSize(); ++index)
          if (wires->GetGPKind(index) == kind) ChangePrimitive(wires, index, iPropertyType, iValues, true, false, true);
      continue;
    }
    if (child->IsAKindOf("QOR3DCustomRep")) {
      auto* custom = static_cast<QOR3DCustomRep*>(child);
      // The first primitive stands for the whole rep, and its class must fit the kind asked for.
      QORGraphicPrimitive* primitive = custom->GetGP(0);
      if (!primitive) continue;
      if (primitive->IsAKindOf("QOR3DLineGP") && iKind == LineKind) {
        ChangePrimitive(custom, 0, iPropertyType, iValues, true, false, true);
      } else if (primitive->IsAKindOf("QOR3DMarkerGP") && iKind == PointKind) {
        ChangePrimitive(custom, 0, iPropertyType, iValues, true, false, false);
        // The symbol is not part of the attribute pair, so it is set on the marker through the
        // helper, and only once the helper has accepted the primitive.
        if (iPropertyType == QORVPSymbol || iPropertyType == QORVPColorToWidth) {
          QOR3DMarkerGPEditHelper helper;
          if (SUCCEEDED(helper.Reset(primitive, custom))) helper.SetSymbolType(iValues.GetSymbol());
        }
      }
    }
  }
}

HRESULT QORE3DGeoVisuTPSRestrictedArea::SetMeshGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                                const QORVisPropertiesValues& iValues) {
  // In the newer generation the result is S_OK even if no primitive matched.
  if (!IsNewerGeneration()) return QORE3DGeoVisuTPSAdapt::SetMeshGraphicAttribute(iRep, iPropertyType, iValues);
  ApplyToPrimitives(iRep, MeshKind, iPropertyType, iValues);
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSRestrictedArea::SetPointGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                                 const QORVisPropertiesValues& iValues) {
  // The older generation of points goes to QORExtIVisu, whereas meshes and lines go to
  // QORE3DGeoVisuTPSAdapt.
  if (!IsNewerGeneration()) return QORExtIVisu::SetPointGraphicAttribute(iRep, iPropertyType, iValues);
  ApplyToPrimitives(iRep, PointKind, iPropertyType, iValues);
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSRestrictedArea::SetLineGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                                const QORVisPropertiesValues& iValues) {
  if (!IsNewerGeneration()) return QORE3DGeoVisuTPSAdapt::SetLineGraphicAttribute(iRep, iPropertyType, iValues);
  // Reaches both the kind 8 primitives of surfacic reps and the wire reps.
  ApplyToPrimitives(iRep, LineKind, iPropertyType, iValues);
  return S_OK;
}

HRESULT QORE3DGeoVisuTPSRestrictedArea::SetEdgeGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                                const QORVisPropertiesValues& iValues) {
  if (!IsNewerGeneration()) return QORExtIVisu::SetEdgeGraphicAttribute(iRep, iPropertyType, iValues);
  // Edges are found in surfacic reps alone; the wire and custom branches have no match for this
  // kind.
  ApplyToPrimitives(iRep, EdgeKind, iPropertyType, iValues);
  return S_OK;
}
