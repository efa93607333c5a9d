/*
 * Checks a datum against the rules for its contacting feature, its projected extension and its
 * theoretically exact dimensions. Broken rules are reported through the status and rule id
 * arguments, while the return code is E_INVALIDARG for a null object and S_OK otherwise, even when
 * data cannot be read. The contact check turns the feature and each contacting element into
 * temporary bodies and compares their shapes. The size check counts the associated basic
 * dimensions and hands advanced class 4 to the separate check for two diameters.
 */
#include "QORTPSExpertDatumGeometryRules.h"

#include <algorithm>
#include <new>
#include <vector>

#include "QORCell.h"
#include "QORComponentFactory.h"
#include "QOREdge.h"
#include "QORFace.h"
#include "QORGeomContact.h"
#include "QORGetEnv.h"
#include "QORIDrwDimDimension.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITPS.h"
#include "QORITPSBasicDim.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORIUnknownList.h"
#include "QORIZEKDatumSimple.h"
#include "QORListPtrQORCell.h"
#include "QORPoint.h"
#include "QORTPSExpertRuleCheck.h"

namespace {
// The environment switch that keeps three combinations of class and count of
// basic dimensions from being reported missing; read once per process.
bool CanonicityOfFeaturesOfSize() {
  // Only the presence of the variable counts, not its value; a change after the first call has no
  // effect.
  static const bool set = QORGetEnv("QOR_ZEK_Canonicity_FoZ") != nullptr;
  return set;
}

// The elements of an object at a level of its structure, from a new TTRS
// services component (null when the component or the list cannot be had).
QORIUnknownList_var ElementsAtLevel(QORBaseUnknown* iObject, int iLevel) {
  QORITPSTTRSElementServices_var services;
  if (FAILED(QORTPSInstantiateComponent(1, IID_QORITPSTTRSElementServices, services.OutPointer())) || !services)
    return QORIUnknownList_var();
  QORIUnknownList_var list;
  // A failure gives a null list, which ItemsOf turns into an empty vector, so callers can chain
  // the two without a test.
  if (FAILED(services->GetElementsAtLevel(iObject, iLevel, list.Out(), nullptr))) return QORIUnknownList_var();
  return list;
}

// The items of a host list in order (items that cannot be read left out).
std::vector<QORBaseUnknown_var> ItemsOf(QORIUnknownList* iList) {
  // Each item is held by its own counted pointer, so the vector stays usable after the host list
  // is gone.
  std::vector<QORBaseUnknown_var> items;
  unsigned count = 0;
  if (!iList || FAILED(iList->Count(&count))) return items;
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var item;
    if (SUCCEEDED(iList->Item(index, item.Out())) && item) items.push_back(item);
  }
  return items;
}

// The cells of an element's topology, each holding one reference, released
// with the list.
struct Cells {
  // Owns the list that GetTopologicalObject writes through its address, on every way out of the
  // scope. It must not be copied, as both copies would release the cells and delete the list.
  QORListPtrQORCell* list = nullptr;
  ~Cells() {
    if (!list) return;
    for (QORCell* cell : *list)
      if (cell) cell->Release();
    delete list;
  }
};

// The B-rep of a cell: a face's, an edge on its curve, a vertex at its point.
QORGeomShape ShapeOfCell(QORCell* iCell) {
  // A null cell fails both casts and ends at the test before GetFirstGeometry, giving a null
  // shape.
  if (auto* face = dynamic_cast<QORFace*>(iCell)) return face->GetOrBuildShape();
  if (auto* edge = dynamic_cast<QOREdge*>(iCell)) {
    QORCrvParam first, last;
    edge->GetParams(first, last);
    if (!edge->GetCurve()) return QORGeomShape();
    // The edge's parameters may come in descending order; 2.0 and 0.5 become the interval 0.5 to
    // 2.0.
    return QORGeomContact::MakeEdge(*edge->GetCurve(), std::min(first.GetValue(), last.GetValue()),
                                    std::max(first.GetValue(), last.GetValue()));
  }
  QORBaseUnknown_var geometry;
  if (!iCell || FAILED(iCell->GetFirstGeometry(geometry.Out()))) return QORGeomShape();
  if (auto* point = dynamic_cast<QORPoint*>(geometry.get())) return QORGeomContact::MakeVertex(point->GetPoint());
  return QORGeomShape();
}

// The shapes of the cells (cells without geometry left out).
std::vector<QORGeomShape> ShapesOf(const std::vector<QORCell*>& iCells) {
  std::vector<QORGeomShape> shapes;
  for (QORCell* cell : iCells) {
    QORGeomShape shape = ShapeOfCell(cell);
    if (!shape.IsNull()) shapes.push_back(shape);
  }
  return shapes;
}

// The result code is dropped: a failed read that leaves the flag alone counts as false. iDatum
// must not be null.
bool ReadFlag(HRESULT (QORIZEKDatumSimple::*iRead)(bool*), QORIZEKDatumSimple* iDatum) {
  bool flag = false;
  (iDatum->*iRead)(&flag);
  return flag;
}
}  // namespace

QORTPSExpertDatumGeometryRules::~QORTPSExpertDatumGeometryRules() = default;

// Gives no verdict when the object is not a simple datum or has no contacting feature.
HRESULT QORTPSExpertDatumGeometryRules::CheckDatumContactingFeature(QORBaseUnknown* iDatum, QORBaseUnknown* iFeature,
                                                                    int* oStatus, QORString& ioRuleId) {
  if (!iDatum || !iFeature) return E_INVALIDARG;
  QORIZEKDatumSimple_var datum = QORQuery<QORIZEKDatumSimple>(iDatum);
  if (!datum) return S_OK;
  QORBaseUnknown_var contacting;
  datum->GetContactingFeature(contacting.Out());
  if (!contacting) return S_OK;
  // First pass: every element touches the feature compatibly (an empty list
  // does not pass).
  bool compatible = false;
  // Stops at the first incompatible element. One that does not answer QORIRGE reaches
  // IsContactCompatible as null and so fails the rule.
  for (const QORBaseUnknown_var& element : ItemsOf(ElementsAtLevel(contacting.get(), 3).get())) {
    compatible = IsContactCompatible(QORBaseUnknown_var(iFeature), QORQuery<QORIRGE>(element));
    if (!compatible) break;
  }
  QORTPSRuleVerdict(compatible, "TPSRuleDatumContactingFeature", oStatus, ioRuleId);
  if (!compatible) return S_OK;
  // Second pass: an element whose cells are not of dimension 1 must lie on faces.
  for (const QORBaseUnknown_var& element : ItemsOf(ElementsAtLevel(contacting.get(), 3).get())) {
    QORIRGETopology_var topology = QORQuery<QORIRGETopology>(element);
    if (!topology) continue;
    // Preset to 1 so that an element whose dimension cannot be read is skipped, not reported.
    int dimension = 1;
    topology->GetCellDimension(&dimension);
    if (dimension == 1) continue;
    Cells cells;
    if (FAILED(topology->GetTopologicalObject(&cells.list)) || !cells.list || cells.list->Size() == 0) continue;
    // The list counts from 1, so this is its first cell, the only one examined; the size test
    // before it keeps the index in range.
    QORCell* first = (*cells.list)[1];
    if (!first || !first->IsAKindOf(QORFace::ClassName())) {
      // The first pass has already given a passing verdict under this rule id; this one follows it
      // with a failing verdict.
      QORTPSRuleVerdict(false, "TPSRuleDatumContactingFeature", oStatus, ioRuleId);
      break;
    }
  }
  return S_OK;
}

// Answers false whenever the comparison cannot be made: a null object, no memory for the
// container, or a side that yields no body.
bool QORTPSExpertDatumGeometryRules::IsContactCompatible(QORBaseUnknown_var iTTRS, QORBaseUnknown_var iRGE) {
  if (!iTTRS || !iRGE) return false;
  // A container of the length resolution 0.001 for the two bodies; its
  // bodies go with it.
  constexpr double kResolution = 0.001;
  QORGeoFactory_var container = QORGeoFactory_var::Adopt(new (std::nothrow) QORGeoFactory());
  if (!container) return false;
  // Declared after the container so that the bodies are let go before it.
  QORBody_var feature, element;
  BuildBodyFromTTRSOrRGE(container, iTTRS.get(), feature);
  BuildBodyFromTTRSOrRGE(container, iRGE.get(), element);
  if (!feature || !element) return false;
  return QORGeomContact::IsContactCompatible(feature->GetShape(), element->GetShape(), kResolution);
}

// Gathers the object's cells, from its level 4 elements if it is a TTRS and from its topology
// otherwise, and makes one body of their compound shape. Failure shows only as a null oBody, which
// the caller has to test.
void QORTPSExpertDatumGeometryRules::BuildBodyFromTTRSOrRGE(QORGeoFactory_var iContainer, QORBaseUnknown* iObject,
                                                            QORBody_var& oBody) {
  oBody = nullptr;
  if (!iContainer || !iObject) return;
  std::vector<QORCell*> cells;
  // This and the vector after it hold the references behind the raw pointers in cells, so both
  // must live until the shapes are built.
  Cells elementCells;
  std::vector<QORBaseUnknown_var> listed;
  if (QORQuery<QORITTRS>(iObject)) {
    listed = ItemsOf(ElementsAtLevel(iObject, 4).get());
    for (const QORBaseUnknown_var& item : listed)
      if (auto* cell = dynamic_cast<QORCell*>(item.get())) cells.push_back(cell);
  } else if (QORIRGETopology_var topology = QORQuery<QORIRGETopology>(iObject)) {
    if (FAILED(topology->GetTopologicalObject(&elementCells.list)) || !elementCells.list) return;
    for (QORCell* cell : *elementCells.list)
      if (cell) cells.push_back(cell);
  } else {
    return;
  }
  std::vector<QORGeomShape> shapes = ShapesOf(cells);
  // Cells without a shape were dropped one by one; only when none is left is there no body.
  if (shapes.empty()) return;
  QORBody* body = iContainer->CreateBody(QORGeomShape::MakeCompound(shapes));
  // Adopt takes over the reference that CreateBody returns.
  if (body) oBody = QORBody_var::Adopt(body);
}

// Judges only datums with a projected extension. Beside the compatibility rule at most one more is
// reported: an invalid cylinder hides an invalid offset length.
HRESULT QORTPSExpertDatumGeometryRules::CheckDatumProjectedExtension(QORBaseUnknown* iDatum, int* oStatus,
                                                                     QORListValQORString& ioRuleIds) {
  if (!iDatum) return E_INVALIDARG;
  QORIZEKDatumSimple_var datum = QORQuery<QORIZEKDatumSimple>(iDatum);
  if (!QORQuery<QORITPS>(iDatum) || !datum) return S_OK;
  if (!ReadFlag(&QORIZEKDatumSimple::HasProjectedExtension, datum.get())) return S_OK;
  if (ReadFlag(&QORIZEKDatumSimple::IsContactingFeatureNonCompatible, datum.get()))
    QORTPSRuleViolation("TPSRuleDatumProjExtnCFNonCompatible", oStatus, ioRuleIds);
  const bool hasOffset = ReadFlag(&QORIZEKDatumSimple::HasProjectedExtensionOffset, datum.get());
  // The presets mean no violation, so a value the state call leaves unset reports nothing.
  bool cylinderInvalid = false, offsetLengthValid = true;
  double length = 0.0, offset = 0.0;
  // A violation already reported for the contacting feature stands even when the state cannot be
  // read.
  if (FAILED(datum->GetProjectedExtensionState(&cylinderInvalid, &offsetLengthValid, &length, &offset))) return S_OK;
  if (cylinderInvalid)
    QORTPSRuleViolation("TPSRuleDatumProjExtnExtCylinderInvalid", oStatus, ioRuleIds);
  else if (!offsetLengthValid && hasOffset)
    QORTPSRuleViolation("TPSRuleDatumProjExtnOffsetLengthInvalid", oStatus, ioRuleIds);
  return S_OK;
}

// Compares the number of associated basic dimensions with what the feature's advanced class
// demands if the datum asks for a theoretically exact size, and with zero if it does not.
HRESULT QORTPSExpertDatumGeometryRules::CheckDatumTheoreticalExactSize(QORBaseUnknown* iDatum, QORBaseUnknown* iFeature,
                                                                       int* oStatus, QORListValQORString& ioRuleIds) {
  if (!iDatum || !iFeature) return E_INVALIDARG;
  QORIZEKDatumSimple_var datum = QORQuery<QORIZEKDatumSimple>(iDatum);
  QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(iFeature);
  if (!QORQuery<QORITPS>(iDatum) || !datum || !advanced) return S_OK;
  int advancedClass = 0;
  advanced->GetAdvancedClass(&advancedClass);
  // Branches off before the dimensions are counted, because class 4 tells two diameters apart and
  // a bare count would not do.
  if (advancedClass == 4)
    return CheckDatumTheoreticalDiameters(QORBaseUnknown_var(iDatum), QORBaseUnknown_var(iFeature), oStatus, ioRuleIds);
  QORITPSAssociatedBasicDim_var associated = QORQuery<QORITPSAssociatedBasicDim>(iDatum);
  QORIUnknownList_var dimensions;
  if (!associated || FAILED(associated->GetAssociatedBasicDims(dimensions.Out())) || !dimensions) return S_OK;
  unsigned count = 0;
  dimensions->Count(&count);
  const int n = static_cast<int>(count);
  if (ReadFlag(&QORIZEKDatumSimple::GetTheoreticalExactSize, datum.get())) {
    if (ReadFlag(&QORIZEKDatumSimple::IsContactingFeatureNonCompatible, datum.get()))
      QORTPSRuleViolation("TPSRuleDatumTheroExactSizeCFNonCompatible", oStatus, ioRuleIds);
    int bits = 0;
    advanced->GetFlags(&bits);
    bool missing = false;
    // Missing means not exactly the demanded number, so too many dimensions count as well: class
    // 16 needs two, and class 8 with two is reported.
    if (advancedClass == 16) {
      missing = n != 2;
    } else {
      const bool sizeClass =
          advancedClass == 2 || advancedClass == 5 || advancedClass == 8 || advancedClass == 10 || advancedClass == 11;
      // Classes outside the size group need their one dimension only if the flags share a bit with
      // the mask; with flags 0 any count passes.
      missing = n != 1 && (sizeClass || (bits & 0x8C8) != 0);
    }
    // Only lifts a report, never makes one. Class 14 with flags 0x40 and two dimensions is missing
    // by the count rule, but passes when the switch is set.
    if (missing && CanonicityOfFeaturesOfSize() &&
        ((advancedClass == 14 && n == 2) || ((advancedClass == 15 || advancedClass == 17) && n == 3)))
      missing = false;
    if (missing) QORTPSRuleViolation("TPSRuleDatumTheroExactSizeMissing", oStatus, ioRuleIds);
  } else if (n != 0) {
    QORTPSRuleViolation("TPSRuleDatumTheroExactSizeInvalid", oStatus, ioRuleIds);
  }
  return S_OK;
}

// Judges the small and the high diameter separately: what the datum asks for is set against what
// its basic dimensions supply.
HRESULT QORTPSExpertDatumGeometryRules::CheckDatumTheoreticalDiameters(QORBaseUnknown_var iDatum,
                                                                       QORBaseUnknown_var iFeature, int* oStatus,
                                                                       QORListValQORString& ioRuleIds) {
  if (!iDatum || !iFeature) return E_INVALIDARG;
  QORIZEKDatumSimple_var datum = QORQuery<QORIZEKDatumSimple>(iDatum);
  if (!datum) return S_OK;
  const bool small = ReadFlag(&QORIZEKDatumSimple::GetTheoreticalExactSize, datum.get());
  bool high = false;
  QORBaseUnknown_var highDimension;
  datum->GetTheoreticalExactHighDiameter(&high, highDimension.Out());
  const bool nonCompatible = ReadFlag(&QORIZEKDatumSimple::IsContactingFeatureNonCompatible, datum.get());
  // Reported before the dimensions are read, so both compatibility rules hold even for a datum
  // without a dimension list.
  if (small && nonCompatible) QORTPSRuleViolation("TPSRuleDatumTheroSmallDiaCFNonCompatible", oStatus, ioRuleIds);
  if (high && nonCompatible) QORTPSRuleViolation("TPSRuleDatumTheroHighDiaCFNonCompatible", oStatus, ioRuleIds);
  QORITPSAssociatedBasicDim_var associated = QORQuery<QORITPSAssociatedBasicDim>(iDatum);
  QORIUnknownList_var dimensions;
  if (!associated || FAILED(associated->GetAssociatedBasicDims(dimensions.Out())) || !dimensions) return S_OK;
  unsigned count = 0;
  dimensions->Count(&count);
  // Counts the whole list, including entries the loop skips as unreadable or of another type.
  const bool single = count == 1;
  bool smallFound = false, highFound = false;
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var dimension;
    if (FAILED(dimensions->Item(index, dimension.Out())) || !dimension) continue;
    QORIDrwDimDimension_var drafting = QORQuery<QORIDrwDimDimension>(dimension);
    if (!QORQuery<QORITPSBasicDim>(dimension) || !drafting) continue;
    const int type = drafting->GetDimensionType();
    if (type < 5 || type > 12) continue;
    // A basic dimension of a diameter type is found once it is there (the
    // designated one for the high diameter, any other for the small one); a
    // single dimension beside a designated high diameter is not the small one.
    if (!highDimension) {
      // With no designated high dimension, a diameter counts as the small one only if it is the
      // list's sole entry.
      if (single) smallFound = true;
    } else if (QORComCmp(dimension.get(), highDimension.get())) {
      highFound = true;
    } else {
      // With two diameters, one designated, the other sets smallFound; alone in the list, a
      // diameter that is not the designated one leaves it false.
      smallFound = !single;
    }
  }
  // Each diameter breaks at most one of these rules: missing if asked for and not found, invalid
  // if found and not asked for. With only the high one asked for and both found, just the small
  // one is reported, as invalid.
  if (high && !highFound) QORTPSRuleViolation("TPSRuleDatumTheroHighDiaMissing", oStatus, ioRuleIds);
  if (small && !smallFound) QORTPSRuleViolation("TPSRuleDatumTheroSmallDiaMissing", oStatus, ioRuleIds);
  if (!high && highFound) QORTPSRuleViolation("TPSRuleDatumTheroHighDiaInvalid", oStatus, ioRuleIds);
  if (!small && smallFound) QORTPSRuleViolation("TPSRuleDatumTheroSmallDiaInvalid", oStatus, ioRuleIds);
  return S_OK;
}
