/*
 * Gathers one integer for each usable reference element of the first surface set in a list,
 * letting a touching element of a second set override it. The walk asks the element service for
 * the elements, reads each one's value, and looks for a partner by comparing first-face surfaces.
 * Those surfaces are replaced by their reference surfaces before the modeler measures the distance
 * between them. Modeler calls that may throw run inside a compatibility context, with errors
 * flushed while that context still exists.
 */
#include "CollectRGECellValues.h"

#include <memory>

#include "QORBody.h"
#include "QORComponentFactory.h"
#include "QORError.h"
#include "QORFace.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITTRS.h"
#include "QORIUnknownList.h"
#include "QORPGMDistance.h"
#include "RGEList.h"
#include "WQZTkCompatCtx.h"

namespace {

// The value of an element: its GetCellDimension, or iPreset when it gives none.
int CellValue(QORIRGETopology* iTopology, int iPreset) {
  // The result of the call is not tested: the preset simply survives when nothing is written.
  int value = iPreset;
  iTopology->GetCellDimension(&value);
  return value;
}

QORIRGETopology_var TopologyAt(QORIUnknownList* iList, unsigned iIndex) {
  QORBaseUnknown* item = nullptr;
  if (FAILED(iList->Item(iIndex, &item)) || !item) return {};
  QORBaseUnknown_var element = QORBaseUnknown_var::Adopt(item);
  return QORQuery<QORIRGETopology>(element);
}

unsigned CountOf(QORIUnknownList* iList) {
  unsigned count = 0;
  if (iList) iList->Count(&count);
  return count;
}

// The element of the second list that an element whose first surface is
// iSurface takes its value from; null when none.
QORIRGETopology_var MatchIn(QORIUnknownList* iSecond, QORSurface* iSurface) {
  // A sole element is returned before its surface is looked at, so it matches without contact, and
  // a null one just means no match. Otherwise the first element in list order that is in contact
  // wins, not the nearest one; elements without a surface are passed over.
  const unsigned count = CountOf(iSecond);
  for (unsigned index = 0; index < count; ++index) {
    QORIRGETopology_var candidate = TopologyAt(iSecond, index);
    if (count == 1) return candidate;
    if (!candidate) continue;
    QORVar<QORSurface> surface;
    if (FAILED(GetFirstFaceSurface(candidate.get(), surface)) || !surface) continue;
    double distance = 0.0;
    if (SUCCEEDED(AreSurfacesInContact(iSurface, surface.get(), &distance))) return candidate;
  }
  return {};
}

}  // namespace

HRESULT CollectRGECellValues(QORITTRSList* iList, QORRawCollint& oValues) {
  if (!iList) return E_INVALIDARG;
  QORVar<QORITPSTTRSElementServices> service = CreateElementService();
  if (!service) return E_FAIL;
  int count = 0;
  iList->Count(&count);
  QORITTRS* first = nullptr;
  iList->Item(0, &first);
  // A list without a first set counts as success, with nothing appended.
  if (!first) return S_OK;
  QORVar<QORITTRS> firstSet = QORVar<QORITTRS>::Adopt(first);
  QORVar<QORIUnknownList> firstRGEs = ListRGEs(service.get(), firstSet.get());
  if (!firstRGEs) return S_OK;
  QORVar<QORIUnknownList> secondRGEs;
  // The second set takes part only when the list holds exactly two; with three sets, the values
  // come from the first set alone.
  if (count == 2) {
    QORITTRS* second = nullptr;
    iList->Item(1, &second);
    QORVar<QORITTRS> secondSet = QORVar<QORITTRS>::Adopt(second);
    if (secondSet) secondRGEs = ListRGEs(service.get(), secondSet.get());
  }
  const unsigned rgeCount = CountOf(firstRGEs.get());
  for (unsigned index = 0; index < rgeCount; ++index) {
    QORIRGETopology_var topology = TopologyAt(firstRGEs.get(), index);
    // A skipped element appends nothing, so positions in oValues can run behind the element
    // indexes.
    if (!topology) continue;
    int value = CellValue(topology.get(), 1);
    // The element's own value serves as the preset for its match. If it reads 2 and the match
    // reads 1, 1 is appended; if the match gives none, 2 stays. Even a sole element of the second
    // set is consulted only when this element has a surface.
    if (secondRGEs) {
      QORVar<QORSurface> surface;
      if (SUCCEEDED(GetFirstFaceSurface(topology.get(), surface)) && surface)
        if (QORIRGETopology_var match = MatchIn(secondRGEs.get(), surface.get())) value = CellValue(match.get(), value);
    }
    oValues.Append(value);
  }
  return S_OK;
}

QORVar<QORSurface> ReferenceSurfaceOf(QORSurface* iSurface) {
  QORVar<QORSurface> surface(iSurface);
  if (!iSurface) return surface;
  // The inner handler flushes while the context is alive and leaves the original surface in place.
  // The outer one takes errors raised outside the inner block, such as while the context is being
  // built.
  try {
    WQZTkCompatCtx context;
    try {
      if (QORSurface* reference = iSurface->GetReferenceSurface()) surface = reference;
    } catch (QORError& error) {
      error.Flush();
    }
  } catch (QORError&) {
    WQZTkCompatCtx::Rethrow();
  }
  return surface;
}

HRESULT GetFirstFaceSurface(QORIRGETopology* iTopology, QORVar<QORSurface>& oSurface) {
  if (!iTopology) return E_INVALIDARG;
  oSurface = nullptr;
  QORListValQORBaseUnknown_var* cells = nullptr;
  QORListValQORBaseUnknown_var* bodies = nullptr;
  iTopology->GetCellsAndDomains(&cells, &bodies);
  // Both lists belong to this function, so they are owned at once and freed on every return,
  // although only the cells are read.
  std::unique_ptr<QORListValQORBaseUnknown_var> ownedCells(cells), ownedBodies(bodies);
  if (!cells || cells->Size() == 0) return E_FAIL;
  QORFace* face = QORFaceOf((*cells)[1].get());
  QORSurface* surface = face ? face->GetSurface(0) : nullptr;
  if (!surface) return E_FAIL;
  oSurface = ReferenceSurfaceOf(surface);
  return oSurface ? S_OK : E_FAIL;
}

HRESULT AreSurfacesInContact(QORSurface* iFirst, QORSurface* iSecond, double* oDistance) {
  if (!iFirst || !iSecond) return E_INVALIDARG;
  HRESULT result = E_FAIL;
  try {
    WQZTkCompatCtx context;
    try {
      QORGeoFactory* factory = iFirst->GetContainer(1, 8);
      QORPGMDistance* distance = QORPGMCreateDistance(factory, iFirst, iSecond, 0, 1);
      if (distance) {
        distance->Run();
        if (oDistance) *oDistance = distance->GetDistance();
        // The distance is handed out before this test, so the caller can get one along with
        // E_FAIL. With a resolution of 0.001, status 2 and a distance of 0.0005 give S_OK, while
        // 0.002 gives E_FAIL; equality counts as contact.
        if (distance->GetStatus() == 2 && factory->GetResolution() >= distance->GetDistance()) result = S_OK;
        distance->Release();
      }
    } catch (QORError& error) {
      error.Flush();
      result = E_FAIL;
    }
  } catch (QORError&) {
    WQZTkCompatCtx::Rethrow();
  }
  return result;
}
