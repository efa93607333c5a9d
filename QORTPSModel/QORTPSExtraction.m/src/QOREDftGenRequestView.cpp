/*
 * Answers the drawing generator's questions about a view by collecting the requests of other
 * objects. GetGenRequests first tests the favourite context: if it applies, the set is not read
 * and the favourite objects or the root object answer; otherwise the set's flag chooses between
 * the root object and the part, and the active areas are added. MergeSubRequests joins the
 * requests of several objects through a hash table that uses SubRequestHash and SubRequestEqual.
 * GetOpenDependencies repeats the favourite test, so dependencies come from the same objects as
 * the requests.
 */
#include "QOREDftGenRequestView.h"

#include <algorithm>
#include <memory>

#include "QORDbiPLMComponentsToolbox.h"
#include "QORDftGenContext.h"
#include "QORIDftFavoriteContextAccess.h"
#include "QORIDftGenRequest.h"
#include "QORIDftGenUpdateDetection.h"
#include "QORIDftPublicGenRequest.h"
#include "QORILinkableObject.h"
#include "QORIPLMComponent.h"
#include "QORIPrtContainer.h"
#include "QORIPsiRepRefDataAccess.h"
#include "QORITPSView.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKRestrictedArea.h"
#include "QORIZEKSet.h"
#include "QORInit.h"
#include "QORSimpleHashIt.h"
#include "QORSysSimpleHashTable.h"

QOR_DEFINE_CLASS(QOREDftGenRequestView, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSView",
                 "QORTPSExtractionView")
QOR_DEFINE_TIE(QORIDftGenRequest, QOREDftGenRequestView, QORTieNew)
QOR_DEFINE_TIE(QORIDftPublicGenRequest, QOREDftGenRequestView, QORTieNew)
QOR_DEFINE_TIE_WITHOUT_INTERFACE_META(QORIDftGenUpdateDetection, QOREDftGenRequestView, QORTieNew)

namespace {

// Takes over the reference in a raw out-parameter. Each pointer may pass through here once, since
// the result releases it.
QORBaseUnknown_var Adopted(QORBaseUnknown* iObject) { return QORBaseUnknown_var::Adopt(iObject); }

// The favourite-context access of the document that holds the view, or null.
QORIDftFavoriteContextAccess_var FavoriteAccessOf(QORBaseUnknown* iView) {
  QORILinkableObject_var linkable = QORQuery<QORILinkableObject>(iView);
  if (!linkable) return {};
  return QORQuery<QORIDftFavoriteContextAccess>(linkable->GetDocument());
}

// The favourite objects when the favourite context applies and its component
// is the root object; empty otherwise.
QORListValQORBaseUnknown_var FavoriteObjectsOfRoot(const QORIDftFavoriteContextAccess_var& iAccess,
                                                   QORBaseUnknown* iRoot) {
  QORListValQORBaseUnknown_var objects;
  // A test result of 0 means that the favourite context applies; here and in the callers any other
  // value is a no.
  if (!iAccess || iAccess->TestFavoriteContext() != 0 || !iRoot) return objects;
  QORBaseUnknown* rawComponent = nullptr;
  iAccess->GetFavoriteComponent(&rawComponent);
  QORBaseUnknown_var component = Adopted(rawComponent);
  QORIPLMComponent_var root = QORQuery<QORIPLMComponent>(iRoot);
  if (!component || !root || !component->IsEqual(root.get())) return objects;
  iAccess->GetFavoriteObjects(objects);
  return objects;
}

// Step of the set: appends the set's active restricted areas to the pending
// list and reads the set's context flag (the legacy flag for older sets).
unsigned char GatherSetAreas(QORBaseUnknown* iView, QORListValQORBaseUnknown_var& ioPending) {
  unsigned char flag = 0;
  QORITPSView_var view = QORQuery<QORITPSView>(iView);
  QORBaseUnknown* rawSet = nullptr;
  if (!view || FAILED(view->GetSet(&rawSet))) {
    // A getter that fails may still have set the pointer, so the reference is dropped here. The
    // other getters with a raw result and a status are handled the same way.
    if (rawSet) rawSet->Release();
    return flag;
  }
  QORBaseUnknown_var setObject = Adopted(rawSet);
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(setObject);
  if (!set) return flag;
  QORIUnknownList* rawAreas = nullptr;
  set->GetTPSListOfType(&rawAreas, IID_QORIZEKRestrictedArea, 0, 0);
  QORVar<QORIUnknownList> areas = QORVar<QORIUnknownList>::Adopt(rawAreas);
  unsigned count = 0;
  if (areas) areas->Count(&count);
  // This list counts from 0, unlike the value lists in this file, which count from 1.
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown* rawItem = nullptr;
    areas->Item(index, &rawItem);
    QORBaseUnknown_var item = Adopted(rawItem);
    if (!item) continue;
    // An area without the activation interface counts as active, because the value starts at 1.
    int active = 1;
    if (QORIZEKActivateDeactivate_var activation = QORQuery<QORIZEKActivateDeactivate>(item))
      activation->IsActivated(&active);
    if (active) ioPending.Append(item);
  }
  set->GetContextFlag(&flag);
  // A flag that is set is final; the version is looked up only to give an unset one a second
  // chance.
  if (flag) return flag;
  QORITTRSVersionningServices* rawServices = nullptr;
  if (FAILED(CreateQORITTRSVersionningServices(&rawServices)) || !rawServices) return flag;
  QORVar<QORITTRSVersionningServices> services = QORVar<QORITTRSVersionningServices>::Adopt(rawServices);
  int major = 0, minor = 0, third = 0;
  services->GetVersion(setObject.get(), &major, &minor, &third, 0);
  // The legacy flag is read below 5.23 and below 6.214: version 5.22 or 6.213 reads it, 5.23 and
  // 6.214 do not. If the services give no version, the zeros match neither test and the flag stays
  // 0.
  if ((major == 5 && minor < 23) || (major == 6 && minor < 214)) set->GetLegacyContextFlag(&flag);
  return flag;
}

// The part route: the part of the root container of the document that holds
// the view's representation, when it takes part in the generation.
void AppendPartOf(QORBaseUnknown* iView, QORListValQORBaseUnknown_var& ioPending) {
  // Goes from the view to its representation, the document, the root container and the part. A
  // missing step ends the route quietly and leaves the list as it was.
  QORVar<QORIPsiRepRefDataAccess> representation =
      QORQuery<QORIPsiRepRefDataAccess>(QORDbiPLMComponentsToolbox::GetPLMRepresentation(iView));
  if (!representation) return;
  QORBaseUnknown* rawDocument = nullptr;
  if (FAILED(representation->GetDocument(&rawDocument))) {
    if (rawDocument) rawDocument->Release();
    return;
  }
  QORVar<QORInit> document = QORQuery<QORInit>(Adopted(rawDocument));
  if (!document) return;
  QORIPrtContainer_var container = QORQuery<QORIPrtContainer>(Adopted(document->GetRootContainer("QORIContainer")));
  if (!container) return;
  QORBaseUnknown* rawPart = nullptr;
  container->GetPart(&rawPart);
  QORBaseUnknown_var part = Adopted(rawPart);
  // The part is added only if it offers the request interface itself.
  if (part && QORQuery<QORIDftGenRequest>(part)) ioPending.Append(part);
}

// A new array of n + k records holding the n records of the old one (freed).
QORDftGenRequestWithMatrix* Grown(QORDftGenRequestWithMatrix* iOld, int iCount, int iMore) {
  // The added records are default-built and must be filled by the caller. iOld is gone after the
  // call, so the caller has to keep the returned pointer in its place.
  auto* grown = new QORDftGenRequestWithMatrix[iCount + iMore];
  std::copy(iOld, iOld + iCount, grown);
  delete[] iOld;
  return grown;
}

// Different interface pointers can lead to one object; hashing its implementation gives them the
// same value.
QORBaseUnknown* ImplOf(QORBaseUnknown* iObject) { return iObject ? iObject->GetImpl() : nullptr; }

}  // namespace

// Builds the records in two parts: those from the root or the favourite objects first, then one
// for each pending object. The out-parameters are written on success alone, and the caller then
// owns the array.
HRESULT QOREDftGenRequestView::GetGenRequests(const QORDftGenContext* iContext, QORDftGenRequestWithMatrix** oRequests,
                                              int* oCount) {
  if (!iContext || !oRequests || !oCount) return E_INVALIDARG;
  QORBaseUnknown* viewObject = GetImpl();
  int n = 0;
  QORDftGenRequestWithMatrix* records = nullptr;
  QORListValQORBaseUnknown_var pending;
  unsigned char contextFlag = 0;

  QORIDftFavoriteContextAccess_var favorite = FavoriteAccessOf(viewObject);
  if (favorite && favorite->TestFavoriteContext() == 0) {
    // The favourite context forces the root route, and pending stays empty because the set is not
    // read.
    contextFlag = 1;
  } else {
    contextFlag = GatherSetAreas(viewObject, pending);
  }

  if (contextFlag) {
    QORBaseUnknown* rawRoot = nullptr;
    if (SUCCEEDED(iContext->GetRootObject(&rawRoot)) && rawRoot) {
      QORBaseUnknown_var root = Adopted(rawRoot);
      // The objects come back empty unless the favourite component is this root, and then the
      // root's own request is used.
      QORListValQORBaseUnknown_var objects = FavoriteObjectsOfRoot(favorite, root.get());
      if (objects.Size() != 0) {
        // The returned status is not needed: when the objects give no request, records stays null
        // and n stays 0, which the test at the end turns into E_FAIL.
        MergeSubRequests(iContext, objects, &records, &n);
      } else if (QORIDftGenRequest_var request = QORQuery<QORIDftGenRequest>(root)) {
        records = new QORDftGenRequestWithMatrix[1];
        records[0].SetGenRequest(request.get());
        n = 1;
      }
    } else if (rawRoot) {
      rawRoot->Release();
    }
  } else {
    // The part goes in after the areas, so reading the list backwards puts it ahead of them.
    AppendPartOf(viewObject, pending);
  }

  const int k = pending.Size();
  if (k != 0) {
    records = records ? Grown(records, n, k) : new QORDftGenRequestWithMatrix[k];
    // With one root record and pending areas A and B, n starts at 1: records[1] gets B, records[2]
    // gets A and n ends at 3. With areas A, B and the part P, the order is P, B, A.
    for (int position = k; position >= 1; --position, ++n)
      records[n].SetGenRequest(QORQuery<QORIDftGenRequest>(pending[position]).get());
  }

  if (n == 0) {
    delete[] records;
    return E_FAIL;
  }
  *oRequests = records;
  *oCount = n;
  return S_OK;
}

// Collects private copies in the table, because the array each object returns is freed before the
// next object is asked. The copies then move to one array of exactly the table's size.
HRESULT QOREDftGenRequestView::MergeSubRequests(const QORDftGenContext* iContext,
                                                const QORListValQORBaseUnknown_var& iObjects,
                                                QORDftGenRequestWithMatrix** oRequests, int* oCount) {
  if (!iContext || !oRequests || !oCount) return E_INVALIDARG;
  if (iObjects.Size() == 0) return E_FAIL;
  *oRequests = nullptr;
  *oCount = 0;
  std::unique_ptr<QORSysSimpleHashTable> table;
  for (int position = 1; position <= iObjects.Size(); ++position) {
    QORIDftGenRequest_var request = QORQuery<QORIDftGenRequest>(iObjects[position]);
    if (!request) continue;
    QORDftGenRequestWithMatrix* subRequests = nullptr;
    int m = 0;
    request->GetGenRequests(iContext, &subRequests, &m);
    // The table is made at the first object that gives a record and takes its initial size from
    // it: for objects giving 0, 3 and 2 records it is made at the second, with 3. No table at the
    // end means that no object gave any.
    if (!table && m >= 1) table = std::make_unique<QORSysSimpleHashTable>(m, &SubRequestHash, &SubRequestEqual);
    for (int i = 0; subRequests && i < m; ++i) {
      if (table->Locate(&subRequests[i])) continue;
      auto* copy = new QORDftGenRequestWithMatrix(subRequests[i]);
      // A copy that the table did not take has no other owner and is freed at once.
      if (!table->Insert(copy)) delete copy;
    }
    delete[] subRequests;
  }
  if (!table || table->Size() == 0) return S_FALSE;
  const int size = table->Size();
  auto* records = new QORDftGenRequestWithMatrix[size];
  // Table positions run from 1 and array indices from 0, hence position - 1. Each entry is freed
  // after its copy, so the table must not be searched after this loop: its comparison functions
  // would read freed records.
  for (int position = size; position >= 1; --position) {
    auto* entry = static_cast<QORDftGenRequestWithMatrix*>(table->Get(position));
    records[position - 1] = *entry;
    delete entry;
  }
  *oRequests = records;
  *oCount = size;
  return S_OK;
}

// Comparison callback of the table, which passes untyped pointers. A record without a request
// equals nothing, not even itself.
int QOREDftGenRequestView::SubRequestEqual(void* iFirst, void* iSecond) {
  auto* first = static_cast<QORDftGenRequestWithMatrix*>(iFirst);
  auto* second = static_cast<QORDftGenRequestWithMatrix*>(iSecond);
  if (!first || !second || !first->GetGenRequest() || !second->GetGenRequest()) return 0;
  if (!first->GetGenRequest()->IsEqual(second->GetGenRequest())) return 0;
  const QORListValQORBaseUnknown_var& firstPath = first->GetAbsolutePathOfInstances();
  const QORListValQORBaseUnknown_var& secondPath = second->GetAbsolutePathOfInstances();
  // Sizes are compared first, so the loop below can use one position for both paths.
  if (firstPath.Size() != secondPath.Size()) return 0;
  for (int position = 1; position <= firstPath.Size(); ++position)
    if (firstPath[position] && !firstPath[position]->IsEqual(secondPath[position].get())) return 0;
  return 1;
}

// The path's hashes are summed, so order does not count: paths A, B and B, A give the same hash,
// and SubRequestEqual tells them apart.
unsigned QOREDftGenRequestView::SubRequestHash(void* iRecord) {
  auto* record = static_cast<QORDftGenRequestWithMatrix*>(iRecord);
  if (!record || !record->GetGenRequest()) return 0;
  unsigned hash = QORSimpleHashIt(ImplOf(record->GetGenRequest()));
  const QORListValQORBaseUnknown_var& path = record->GetAbsolutePathOfInstances();
  for (int position = 1; position <= path.Size(); ++position)
    if (path[position]) hash += QORSimpleHashIt(ImplOf(path[position].get()));
  return hash;
}

// Each favourite object adds to the same two lists, and their single results do not change the
// S_OK answer. If the context does not apply, the root is missing or there are no objects, the
// base class answers.
HRESULT QOREDftGenRequestView::GetOpenDependencies(const QORDftGenContext* iContext,
                                                   QORListPtrQORIPLMComponent& ioFirst,
                                                   QORListPtrQORIPLMComponent& ioSecond) {
  if (!iContext) return E_INVALIDARG;
  QORIDftFavoriteContextAccess_var favorite = FavoriteAccessOf(GetImpl());
  if (favorite && favorite->TestFavoriteContext() == 0) {
    QORBaseUnknown* rawRoot = nullptr;
    if (SUCCEEDED(iContext->GetRootObject(&rawRoot)) && rawRoot) {
      QORBaseUnknown_var root = Adopted(rawRoot);
      QORListValQORBaseUnknown_var objects = FavoriteObjectsOfRoot(favorite, root.get());
      if (objects.Size() != 0) {
        for (int position = 1; position <= objects.Size(); ++position)
          if (QORIDftGenRequest_var request = QORQuery<QORIDftGenRequest>(objects[position]))
            request->GetOpenDependencies(iContext, ioFirst, ioSecond);
        return S_OK;
      }
    } else if (rawRoot) {
      rawRoot->Release();
    }
  }
  return QORDftGenRequestAdpt::GetOpenDependencies(iContext, ioFirst, ioSecond);
}

HRESULT QOREDftGenRequestView::UpdateGeneratedView(const QORDftGenContext*, QORBaseUnknown*, QORBaseUnknown*,
                                                   QORIUnknownList**) {
  return E_NOTIMPL;
}

HRESULT QOREDftGenRequestView::GetUpdateStamp(char16_t** oStamp) {
  // The stamp is cleared before the refusal, so a caller that ignores the status does not read an
  // unset pointer.
  if (oStamp) *oStamp = nullptr;
  return E_NOTIMPL;
}
