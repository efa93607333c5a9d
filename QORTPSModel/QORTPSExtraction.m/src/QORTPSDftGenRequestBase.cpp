/*
 * Turns the faces of an annotation's first surface set into an array of temporary-geometry results
 * for the drawing generator. GetTemporaryGeometry drives the work: CheckGenerationContext supplies
 * the view normal, GetGeometryToGenerate fills six parallel lists, and FillGenResult is called
 * once per face with entry i of each list. Each step is virtual, so a derived request can replace
 * one and keep the others. The lists count from 1, the result array from 0. The transformations
 * and normals are heap objects that live only until GetTemporaryGeometry returns.
 */
#include "QORTPSDftGenRequestBase.h"

#include <memory>
#include <new>

#include "CollectRGECellValues.h"
#include "QORBody.h"
#include "QORDfsLinksToolbox.h"
#include "QORIDftGenView.h"
#include "QORILinkableObject.h"
#include "QORIPLMNavRepOccurrence.h"
#include "QORIPrdObject.h"
#include "QORIRGETopology.h"
#include "QORITPS.h"
#include "QORITTRSList.h"
#include "QORTPSReturnBodies.h"
#include "RGEList.h"

namespace {

// One element's faces, appended to the lists of GetGeometryToGenerate.
struct GeometryLists {
  // Entry i of all six lists describes the same face, so an append to one must be matched in the
  // other five.
  QORListValQORBaseUnknown_var* faces;
  QORListValQORBaseUnknown_var* bodies;
  // Holds raw pointers that the list does not free; GetTemporaryGeometry deletes them, and the
  // normals too.
  QORListPtrQORMathTransformation* transformations;
  QORListPtrQORMathVector* normals;
  QORRawCollint* cellModes;
  // The value of the element the face came from, repeated for each of its faces.
  QORRawCollint* values;
};

// Walks the element's cells and appends one entry per usable face. A cell that is no face, has no
// surface or has no matching body is skipped without an error, so the lists may grow by fewer
// entries than there are cells.
void AppendFacesOf(QORIRGETopology* iTopology, const QORMathTransformation& iTransformation, int iValue,
                   GeometryLists& ioLists) {
  QORListValQORBaseUnknown_var* cells = nullptr;
  QORListValQORBaseUnknown_var* bodies = nullptr;
  const HRESULT result = iTopology->GetCellsAndDomains(&cells, &bodies);
  // Ownership is taken before the result is tested, so lists handed out by a failing call are
  // freed as well.
  std::unique_ptr<QORListValQORBaseUnknown_var> ownedCells(cells), ownedBodies(bodies);
  if (FAILED(result) || !cells || !bodies) return;
  for (int i = 1; i <= cells->Size(); ++i) {
    QORBaseUnknown_var cell = (*cells)[i];
    QORFace* face = QORFaceOf(cell.get());
    if (!face || !face->GetSurface(0)) continue;
    // The normal is evaluated at a parameter point inside the face, then carried by the element's
    // placement so that it matches the transformation stored beside it.
    QORMathPoint2D inside;
    face->GetParamInside(inside);
    QORMathVector normal(1, 0, 0);
    face->EvalNormal(inside, normal, true);
    normal = iTransformation * normal;
    QORBody_var body = QORBody_var(dynamic_cast<QORBody*>((*bodies)[i].get()));
    if (!body) continue;
    // Both copies are allocated before the first append. If either fails, nothing of this face has
    // been added and the lists still have equal lengths; faces appended earlier stay.
    auto* transformation = new (std::nothrow) QORMathTransformation(iTransformation);
    auto* carried = new (std::nothrow) QORMathVector(normal);
    if (!transformation || !carried) {
      delete transformation;
      delete carried;
      return;
    }
    ioLists.faces->Append(cell);
    ioLists.bodies->Append(QORBaseUnknown_var(body.get()));
    ioLists.transformations->Append(transformation);
    ioLists.normals->Append(carried);
    ioLists.cellModes->Append(face->GetMode());
    ioLists.values->Append(iValue);
  }
}

}  // namespace

QORTPSDftGenRequestBase::QORTPSDftGenRequestBase() { temporaryBodies_.RemoveAll(); }

QORTPSDftGenRequestBase::~QORTPSDftGenRequestBase() = default;

// Succeeds without touching the outputs, unlike GetResults and the other operations that answer
// through ReturnNotImplemented.
HRESULT QORTPSDftGenRequestBase::GetGenRequests(const QORDftGenContext*, QORDftGenRequestWithMatrix**, int*) {
  return ReturnOk();
}
HRESULT QORTPSDftGenRequestBase::GetResults(const QORDftGenContext*, QORDftGenResult**, int*) {
  return ReturnNotImplemented();
}
HRESULT QORTPSDftGenRequestBase::GetLightResults(const QORDftGenContext*, QORDftGenLightResult**, int*) {
  return ReturnNotImplemented();
}
HRESULT QORTPSDftGenRequestBase::GetTmpGeometry(const QORDftGenContext*, QORDftGenResult**, int*, DftGenTmpGeomOption*,
                                                QORListPtrQORWQZJournals**) {
  return ReturnNotImplemented();
}
HRESULT QORTPSDftGenRequestBase::UpdateGeneratedView(const QORDftGenContext*, QORBaseUnknown*, QORBaseUnknown*,
                                                     QORIUnknownList**) {
  return ReturnNotImplemented();
}
HRESULT QORTPSDftGenRequestBase::GetOpenDependencies(const QORDftGenContext*, QORListPtrQORIPLMComponent&,
                                                     QORListPtrQORIPLMComponent&) {
  return ReturnNotImplemented();
}

HRESULT QORTPSDftGenRequestBase::GetTemporaryGeometry(const QORDftGenContext* iContext, QORDftGenResult** oResults,
                                                      int* oCount) {
  if (!iContext || !oResults || !oCount) return E_INVALIDARG;
  QORMathVector viewNormal(0, 0, 0);
  // A refused context ends the request here with the check's own code, before any geometry is
  // collected.
  const HRESULT checked = CheckGenerationContext(iContext, viewNormal);
  if (FAILED(checked)) return checked;

  QORListValQORBaseUnknown_var faces, bodies;
  QORListPtrQORMathTransformation transformations;
  QORListPtrQORMathVector normals;
  QORRawCollint cellModes, values;
  const HRESULT found =
      GetGeometryToGenerate(viewNormal, &faces, &bodies, &transformations, &normals, &cellModes, &values);
  const int n = faces.Size();
  // A derived GetGeometryToGenerate may fill the lists differently, so their lengths are compared
  // before a common index is used. With 4 faces and 3 normals, for example, no array is made and
  // the outputs stay as they were.
  if (SUCCEEDED(found) && n != 0 && bodies.Size() == n && transformations.Size() == n && normals.Size() == n &&
      cellModes.Size() == n && values.Size() == n) {
    // The array passes to the caller, who has to free it in the array form.
    auto* results = new (std::nothrow) QORDftGenResult[n];
    if (results) {
      *oCount = n;
      *oResults = results;
      for (int i = 1; i <= n; ++i) {
        QORBaseUnknown_var face = faces[i], body = bodies[i];
        int cellMode = cellModes[i], value = values[i];
        // Face 1 fills results[0] and face n fills results[n - 1]. The answer of a single fill is
        // not looked at, so an entry whose fill failed still counts in the n handed out.
        FillGenResult(&face, &body, viewNormal, transformations[i], normals[i], &cellMode, &value, &results[i - 1]);
      }
    }
  }
  // These objects die here whether or not results were made. An override of FillGenResult must
  // therefore copy what it needs and not keep the pointers.
  for (int i = transformations.Size(); i >= 1; --i) delete transformations[i];
  for (int i = normals.Size(); i >= 1; --i) delete normals[i];
  return S_OK;
}

// Each body is removed from the factory that holds it before the list is cleared, because the list
// is the only record of which bodies to remove. A second call finds an empty list and does
// nothing.
HRESULT QORTPSDftGenRequestBase::ReleaseTmpGeomety() {
  for (int i = 1; i <= temporaryBodies_.Size(); ++i) {
    auto* body = dynamic_cast<QORBody*>(temporaryBodies_[i].get());
    if (!body) continue;
    if (QORGeoFactory* factory = body->GetFactory()) factory->Remove(body);
  }
  temporaryBodies_.RemoveAll();
  return S_OK;
}

// The normal is that of the projection plane of the view at index 0, reached through the context's
// view. It is written only on success.
HRESULT QORTPSDftGenRequestBase::CheckGenerationContext(const QORDftGenContext* iContext, QORMathVector& oViewNormal) {
  if (!iContext) return E_INVALIDARG;
  QORBaseUnknown* view = nullptr;
  if (FAILED(iContext->GetView(&view)) || !view) return E_FAIL;
  QORIDftGenView_var genView = QORQuery<QORIDftGenView>(QORBaseUnknown_var::Adopt(view));
  if (!genView) return E_FAIL;
  QORBaseUnknown* first = nullptr;
  if (FAILED(genView->GetViewAt(0, &first)) || !first) return E_FAIL;
  QORIDftGenView_var firstView = QORQuery<QORIDftGenView>(QORBaseUnknown_var::Adopt(first));
  if (!firstView) return E_FAIL;
  QORMathPlane* plane = nullptr;
  if (FAILED(firstView->GetProjectionPlane(&plane)) || !plane) {
    // The plane belongs to the caller of GetProjectionPlane, so it is deleted on the failure path
    // as well as after its normal was copied.
    delete plane;
    return E_FAIL;
  }
  oViewNormal = plane->GetNormal();
  delete plane;
  return S_OK;
}

HRESULT QORTPSDftGenRequestBase::GetGeometryToGenerate(const QORMathVector&, QORListValQORBaseUnknown_var* oFaces,
                                                       QORListValQORBaseUnknown_var* oBodies,
                                                       QORListPtrQORMathTransformation* oTransformations,
                                                       QORListPtrQORMathVector* oNormals, QORRawCollint* oCellModes,
                                                       QORRawCollint* oValues) {
  if (!oFaces || !oBodies || !oTransformations || !oNormals || !oCellModes || !oValues) return E_INVALIDARG;
  QORITPS* annotation = nullptr;
  // The annotation is found by asking this very object for QORITPS, so the request must sit on an
  // object that answers that interface.
  HRESULT result = QueryInterface(IID_QORITPS, reinterpret_cast<void**>(&annotation));
  if (FAILED(result) || !annotation) return FAILED(result) ? result : E_FAIL;
  QORVar<QORITPS> tps = QORVar<QORITPS>::Adopt(annotation);
  QORITTRSList* list = nullptr;
  tps->GetTTRS(&list);
  QORVar<QORITTRSList> sets = QORVar<QORITTRSList>::Adopt(list);
  int count = 0;
  // An annotation without surface sets is no error: the lists stay empty and GetTemporaryGeometry
  // then makes no array.
  if (!sets || FAILED(sets->Count(&count)) || count == 0) return S_OK;

  QORRawCollint collected;
  CollectRGECellValues(sets.get(), collected);

  QORITTRS* first = nullptr;
  // Only the first set's elements are generated, though CollectRGECellValues was given the whole
  // list of sets.
  result = sets->Item(0, &first);
  QORVar<QORITTRS> ttrs = QORVar<QORITTRS>::Adopt(first);
  if (!ttrs) return FAILED(result) ? result : E_FAIL;
  QORVar<QORITPSTTRSElementServices> service = CreateElementService();
  if (!service) return FAILED(result) ? result : E_FAIL;
  QORIUnknownList* rges = nullptr;
  result = service->ListElements(ttrs.get(), 3, &rges, 0);
  QORVar<QORIUnknownList> elements = QORVar<QORIUnknownList>::Adopt(rges);
  if (FAILED(result)) return result;
  if (!elements) return E_FAIL;

  // A skipped element or cell leaves the others generated: the walk succeeds
  // once the surface set's elements were listed.
  GeometryLists lists{oFaces, oBodies, oTransformations, oNormals, oCellModes, oValues};
  unsigned rgeCount = 0;
  elements->Count(&rgeCount);
  for (unsigned index = 0; index < rgeCount; ++index) {
    QORBaseUnknown* item = nullptr;
    elements->Item(index, &item);
    QORBaseUnknown_var element = QORBaseUnknown_var::Adopt(item);
    if (!element) continue;
    QORIRGETopology_var topology = QORQuery<QORIRGETopology>(element);
    if (!topology) continue;
    QORMathTransformation* placement = nullptr;
    topology->GetTransformation(&placement);
    std::unique_ptr<QORMathTransformation> owned(placement);
    if (!placement) continue;
    // The value falls back in steps: 1 to begin with, then the cell dimension if the topology
    // writes one, then the collected value.
    int value = 1;
    topology->GetCellDimension(&value);
    // Collected values are matched to elements by position, which only makes sense when there is
    // exactly one for each. With 3 elements and 3 values, index 0 takes collected[1]; with 3
    // elements and 2 values, every element keeps its cell dimension.
    if (collected.Size() == static_cast<int>(rgeCount)) value = collected[static_cast<int>(index) + 1];
    AppendFacesOf(topology.get(), *placement, value, lists);
  }
  return S_OK;
}

// The base step only checks its face, body and result, and writes nothing into the result; a
// derived request overrides it to do the filling.
HRESULT QORTPSDftGenRequestBase::FillGenResult(QORBaseUnknown_var* iFace, QORBaseUnknown_var* iBody,
                                               const QORMathVector&, QORMathTransformation*, QORMathVector*, int*, int*,
                                               QORDftGenResult* oResult) {
  if (!iFace || !*iFace || !iBody || !*iBody || !oResult) return E_INVALIDARG;
  return S_OK;
}

// Splits the product path into the parts of a link. For a path of 3 entries, entry 3 gives the
// occurrence, entries 1 and 2 the instances, and entry 1 also the root. A path of one entry gives
// no instances.
HRESULT QORTPSDftGenRequestBase::BuildLinkOccurrence(QORBaseUnknown*, const QORDftGenContext* iContext,
                                                     QORBaseUnknown* iSource, QORIDftLinkableObject** oLink) {
  if (!iContext || !oLink) return E_INVALIDARG;
  QORListValQORBaseUnknown_var path;
  if (FAILED(iContext->GetProductPath(path)) || path.Size() == 0) return E_FAIL;
  QORVar<QORIPLMNavRepOccurrence> occurrence = QORQuery<QORIPLMNavRepOccurrence>(path[path.Size()]);
  QORBaseUnknown_var root = path[1];
  if (QORVar<QORIPrdObject> product = QORQuery<QORIPrdObject>(root)) {
    QORBaseUnknown* reference = nullptr;
    // When the first entry is a product, its reference replaces it as the root; the instances are
    // still read from the path, so they keep the original entry.
    if (SUCCEEDED(product->GetReference(&reference, IID_QORBaseUnknown)) && reference)
      root = QORBaseUnknown_var::Adopt(reference);
  }
  QORListValQORBaseUnknown_var instances;
  for (int position = 1; position < path.Size(); ++position) instances.Append(path[position]);
  QORVar<QORILinkableObject> source = QORQuery<QORILinkableObject>(iSource);
  QORIDftLinkableObject* link = nullptr;
  if (FAILED(QORDfsLinksToolbox::BuildDftLinkOcc(&link, source.get(), root.get(), instances, occurrence.get())) ||
      !link)
    return E_FAIL;
  *oLink = link;
  return S_OK;
}
