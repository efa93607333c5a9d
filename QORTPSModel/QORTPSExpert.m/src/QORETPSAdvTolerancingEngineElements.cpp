// The reference-frame element lists of the advisor engine: the distinct
// points, lines and planes that a list of datum surface sets stands for
// (duplicates merged within the model precision), the median plane of a
// surface set of feature type 37, and the line-parallel-to-plane test.
#include <cmath>
#include <memory>

#include "DRFElementLists.h"
#include "QORETPSAdvTolerancingEngine.h"
#include "QORITTRS.h"
#include "QORITTRSFeatureType.h"
#include "QORMathConstants.h"
#include "QORMathLine.h"
#include "QORMathPoint.h"
#include "QORTTRSGeometryServices.h"

namespace {
bool ParallelDirections(const QORMathVector& iFirst, const QORMathVector& iSecond, double iAngular) {
  const double angle = iFirst.Normalized().GetAngleTo(iSecond.Normalized());
  return std::fabs(angle) <= iAngular || std::fabs(QORPI - angle) <= iAngular;
}

bool InRange(int iValue, int iLow, int iHigh) { return iValue >= iLow && iValue <= iHigh; }

// Removes the null entries of a list.
void DropNullEntries(QORRawCollPV& ioList) {
  for (int position = ioList.Size(); position >= 1; --position)
    if (!ioList[position]) ioList.RemovePosition(position);
}

// Adds a copy of the element unless an element of the list already stands
// for it; the list is scanned from the last element to the first.
template <class Element, class Same>
void AddDistinct(QORRawCollPV& ioList, const Element& iElement, Same iSame) {
  DropNullEntries(ioList);
  for (int position = ioList.Size(); position >= 1; --position)
    if (iSame(*static_cast<const Element*>(ioList[position]))) return;
  if (auto* copy = new (std::nothrow) Element(iElement)) ioList.Append(copy);
}

struct Precisions {
  double linear;
  double angular;
};

void AddPoint(QORRawCollPV& ioPoints, const QORMathPoint& iPoint, const Precisions& iPrecisions) {
  AddDistinct(ioPoints, iPoint,
              [&](const QORMathPoint& iListed) { return iListed.DistanceTo(iPoint) <= iPrecisions.linear; });
}

void AddLine(QORRawCollPV& ioLines, const QORMathLine& iLine, const Precisions& iPrecisions) {
  AddDistinct(ioLines, iLine, [&](const QORMathLine& iListed) {
    return ParallelDirections(iListed.GetDirection(), iLine.GetDirection(), iPrecisions.angular) &&
           iLine.DistanceTo(iListed.GetOrigin()) <= iPrecisions.linear;
  });
}

void AddPlane(QORRawCollPV& ioPlanes, const QORMathPlane& iPlane, const Precisions& iPrecisions) {
  AddDistinct(ioPlanes, iPlane, [&](const QORMathPlane& iListed) {
    return ParallelDirections(iListed.GetNormal(), iPlane.GetNormal(), iPrecisions.angular) &&
           std::fabs(iPlane.DistanceTo(iListed.GetOrigin())) <= iPrecisions.linear;
  });
}

// The element of a surface set (QORITTRS::GetGeometry), owned by the caller.
std::unique_ptr<QORMathRGE> GeometryOf(QORBaseUnknown* iTTRS) {
  QORITTRS_var ttrs = QORITTRS_var::FromQuery(iTTRS);
  if (!ttrs) return nullptr;
  QORMathRGE* element = nullptr;
  if (FAILED(ttrs->GetGeometry(&element))) {
    delete element;
    return nullptr;
  }
  return std::unique_ptr<QORMathRGE>(element);
}

// The plane of a feature of type 36: its own plane, turned to the mean
// normal of its two component planes when both can be read. Opposite
// component normals have no mean: the own plane stays.
QORMathPlane MeanPlaneOfComponents(QORITTRS* iTTRS, const QORMathPlane& iPlane) {
  QORListValQORBaseUnknown_var components;
  if (FAILED(iTTRS->GetComponents(&components)) || components.Size() != 2) return iPlane;
  QORMathVector normals[2];
  for (int index = 0; index < 2; ++index) {
    std::unique_ptr<QORMathRGE> element = GeometryOf(components[index + 1].get());
    QORMathPlane plane;
    if (!element || FAILED(element->GetMathPlane(plane))) return iPlane;
    normals[index] = plane.GetNormal().Normalized();
  }
  QORMathVector mean = 0.5 * (normals[0] + normals[1]);
  if (FAILED(mean.Normalize())) return iPlane;
  return QORMathPlane(iPlane.GetOrigin(), mean);
}

bool HasFeatureType(QORBaseUnknown* iTTRS, int iMode, int iFeatureType, bool* oRead = nullptr) {
  if (oRead) *oRead = false;
  QORITTRSFeatureType_var types = QORITTRSFeatureType_var::FromQuery(iTTRS);
  if (!types) return false;
  QORRawCollint list;
  if (FAILED(types->GetFeatureTypes(&list, iMode))) return false;
  if (oRead) *oRead = true;
  return list.Locate(iFeatureType) != 0;
}
}  // namespace

bool QORETPSAdvTolerancingEngine::ReadModelPrecision(int iType, double& oValue) {
  QORTTRSGeometryServices services;
  oValue = QORdoubleMax;
  return SUCCEEDED(services.GetModelPrecision(oValue, iType, this)) && oValue != QORdoubleMax;
}

void QORETPSAdvTolerancingEngine::BuildDRFElementLists(const QORListValQORBaseUnknown_var& iDatums) {
  FreeDRFElementLists();
  if (iDatums.Size() == 0) return;
  drfElements_ = new (std::nothrow) DRFElementLists();
  if (drfElements_) AddDRFElements(iDatums, drfElements_->points, drfElements_->lines, drfElements_->planes);
}

HRESULT QORETPSAdvTolerancingEngine::AddDRFElements(const QORListValQORBaseUnknown_var& iDatums, QORRawCollPV& ioPoints,
                                                    QORRawCollPV& ioLines, QORRawCollPV& ioPlanes) {
  if (!standardMode_) return E_FAIL;

  // The surface sets that stand for points, lines and planes, each once,
  // with the type they are read as.
  QORListValQORBaseUnknown_var collected;
  QORRawCollint types;
  auto collect = [&](QORBaseUnknown* iTTRS, int iType) {
    QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iTTRS);
    for (int position = 1; position <= collected.Size(); ++position)
      if (collected[position].get() == identity.get()) return;
    collected.Append(identity);
    types.Append(iType);
  };
  for (int position = 1; position <= iDatums.Size(); ++position) {
    QORBaseUnknown* datum = iDatums[position].get();
    QORITTRSFeatureType_var featureTypes = QORITTRSFeatureType_var::FromQuery(datum);
    QORRawCollint list;
    if (!featureTypes || FAILED(featureTypes->GetFeatureTypes(&list, *standardMode_)) || list.Size() == 0) break;
    const int type = list[1];
    if (InRange(type, 20, 28) || InRange(type, 35, 37) || type == 85) {
      collect(datum, type);
    } else if (InRange(type, 46, 50) || type == 55 || type == 56 || type == 60) {
      QORITTRS_var ttrs = QORITTRS_var::FromQuery(datum);
      QORListValQORBaseUnknown_var components;
      if (ttrs && SUCCEEDED(ttrs->GetComponents(&components))) AddDRFElements(components, ioPoints, ioLines, ioPlanes);
    } else if (InRange(type, 38, 40)) {
      QORITTRS_var ttrs = QORITTRS_var::FromQuery(datum);
      QORListValQORBaseUnknown_var components;
      if (ttrs && SUCCEEDED(ttrs->GetComponents(&components)) && components.Size() >= 2) {
        for (int index = 1; index <= 2; ++index) {
          if (!components[index]) continue;
          QORITTRS_var component = QORITTRS_var::FromQuery(components[index].get());
          int cls = 6;
          const bool planar = !component || FAILED(component->GetClass(&cls)) || cls == 2;
          collect(components[index].get(), planar ? 35 : 37);
        }
      }
    }
  }
  if (collected.Size() == 0) return S_FALSE;
  if (collected.Size() != types.Size()) return E_FAIL;
  Precisions precisions{};
  if (!ReadModelPrecision(0, precisions.linear) || !ReadModelPrecision(1, precisions.angular)) return E_FAIL;

  HRESULT result = S_OK;
  for (int position = 1; position <= collected.Size(); ++position) {
    QORITTRS_var ttrs = QORITTRS_var::FromQuery(collected[position].get());
    std::unique_ptr<QORMathRGE> element = GeometryOf(collected[position].get());
    if (!ttrs || !element) return E_FAIL;
    const int type = types[position];
    QORMathPoint point;
    QORMathLine line;
    QORMathPlane plane;
    if (type == 20 || type == 21) {
      if (SUCCEEDED(element->GetMathPoint(point))) AddPoint(ioPoints, point, precisions);
    } else if (type == 22 || type == 35) {
      if (SUCCEEDED(element->GetMathPlane(plane))) AddPlane(ioPlanes, plane, precisions);
    } else if (type == 36) {
      if (SUCCEEDED(element->GetMathPlane(plane)))
        AddPlane(ioPlanes, MeanPlaneOfComponents(ttrs.get(), plane), precisions);
    } else if (type == 37) {
      if (SUCCEEDED(element->GetMathPlane(plane))) AddPlane(ioPlanes, plane, precisions);
      QORMathPlane median;
      const HRESULT medianResult = ComputeMedianPlane(collected[position], median);
      if (FAILED(medianResult)) return medianResult;
      if (medianResult == S_OK) AddPlane(ioPlanes, median, precisions);
    } else {
      if (SUCCEEDED(element->GetMathLine(line))) AddLine(ioLines, line, precisions);
    }
  }
  return result;
}

void QORETPSAdvTolerancingEngine::FreeDRFElementLists() {
  if (!drfElements_) return;
  for (int position = 1; position <= drfElements_->points.Size(); ++position)
    delete static_cast<QORMathPoint*>(drfElements_->points[position]);
  for (int position = 1; position <= drfElements_->lines.Size(); ++position)
    delete static_cast<QORMathLine*>(drfElements_->lines[position]);
  for (int position = 1; position <= drfElements_->planes.Size(); ++position)
    delete static_cast<QORMathPlane*>(drfElements_->planes[position]);
  delete drfElements_;
  drfElements_ = nullptr;
}

HRESULT QORETPSAdvTolerancingEngine::ComputeMedianPlane(const QORBaseUnknown_var& iTTRS, QORMathPlane& oPlane) {
  if (!iTTRS || !standardMode_) return E_INVALIDARG;
  bool read = false;
  const bool has37 = HasFeatureType(iTTRS.get(), *standardMode_, 37, &read);
  if (!read) return E_FAIL;
  if (!has37) return S_FALSE;

  std::unique_ptr<QORMathRGE> element = GeometryOf(iTTRS.get());
  QORMathPlane plane;
  QORMathLine line;
  if (!element || FAILED(element->GetMathPlane(plane)) || FAILED(element->GetMathLine(line))) return E_FAIL;
  const QORMathVector normal = line.GetDirection() ^ plane.GetNormal();

  QORITTRS_var ttrs = QORITTRS_var::FromQuery(iTTRS.get());
  QORListValQORBaseUnknown_var components;
  if (!ttrs || ttrs->GetComponents(&components) != S_OK || components.Size() != 2) return E_FAIL;
  QORMathLine lines[2];
  for (int index = 0; index < 2; ++index) {
    if (!QORITTRS_var::FromQuery(components[index + 1].get())) return E_FAIL;
    std::unique_ptr<QORMathRGE> component = GeometryOf(components[index + 1].get());
    if (!component || FAILED(component->GetMathLine(lines[index]))) return E_FAIL;
  }
  const QORMathPoint first = lines[0].GetOrigin();
  const QORMathPoint projected = lines[1].Project(first);
  const QORMathPoint middle = first + 0.5 * (projected - first);
  oPlane = QORMathPlane(middle, normal);
  return S_OK;
}

bool QORETPSAdvTolerancingEngine::IsLineParallelToPlane(const QORIZEKTTRS_var& iPlaneTTRS,
                                                        const QORIZEKTTRS_var& iLineTTRS) {
  if (!iPlaneTTRS || !iLineTTRS) return false;
  QORMathRGE* planeElement = nullptr;
  QORMathRGE* lineElement = nullptr;
  const HRESULT planeResult = iPlaneTTRS->GetRGE(&planeElement);
  std::unique_ptr<QORMathRGE> planeOwner(planeElement);
  const HRESULT lineResult = iLineTTRS->GetRGE(&lineElement);
  std::unique_ptr<QORMathRGE> lineOwner(lineElement);
  if (FAILED(planeResult) || FAILED(lineResult) || !planeElement || !lineElement) return false;
  QORMathPlane plane;
  QORMathLine line;
  if (FAILED(planeElement->GetMathPlane(plane)) || FAILED(lineElement->GetMathLine(line))) return false;
  double angular = 0.0;
  if (!ReadModelPrecision(1, angular)) return false;
  const double angle = plane.GetNormal().Normalized().GetAngleTo(line.GetDirection().Normalized());
  return std::fabs(QORPIBY2 - angle) <= angular;
}
