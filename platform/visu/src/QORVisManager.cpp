/*
 * Provides one process-wide manager that records the requests it gets and answers them from its
 * own tables and flags. Attach, detach and rep path requests are logged even when they fail.
 * SetRepObject fills the table through which DecodeGraphic turns reps back into objects, while
 * BuildRepPath goes the other way, from path elements to reps. Reset clears the logs, counters,
 * flags and tables.
 */
#include "QORVisManager.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "QOR3DCustomRep.h"
#include "QORModelForSubElement.h"

#include "QORI3DGeoVisu.h"
#include "QORRep.h"

namespace {
std::atomic<bool> available{true};
}

// Gives null while the manager is marked unavailable; its state is kept meanwhile.
QORVisManager* QORVisManager::GetVisManager() {
  static QORVisManager manager;
  return available ? &manager : nullptr;
}

void QORVisManager::SetAvailable(bool iAvailable) { available = iAvailable; }

// Notes only the sizes of the two paths and leaves both as they are.
HRESULT QORVisManager::DecodeNextGraphicElement(QORPickPath& iPickPath, QORPathElement& ioPathElement) {
  requests_.push_back(Request{iPickPath.GetSize(), ioPathElement.GetSize()});
  return S_OK;
}

HRESULT QORVisManager::DecodeGraphic(const QORRepPath& iRepPath, QORPathElement& oPathElement) {
  ++decodes_;
  oPathElement.Empty();
  for (int index = 0; index < iRepPath.GetSize(); ++index) {
    auto found = repObjects_.find(iRepPath[index]);
    // Reps with no recorded object, or whose object is gone, are skipped, so the result can be
    // shorter than the rep path.
    if (found == repObjects_.end()) continue;
    if (QORBaseUnknown* object = found->second.Target()) oPathElement.AddChild(object);
  }
  auto* leaf = dynamic_cast<QOR3DCustomRep*>(iRepPath.GetLeafRep());
  // The leaf's first primitive stands for the picked sub-element: the path ends with a sub-element
  // built on it, then the primitive itself.
  if (QORGraphicPrimitive* primitive = leaf ? leaf->GetGP(0) : nullptr) {
    auto* subElement = new (std::nothrow) QORModelForSubElement(primitive);
    if (subElement) {
      oPathElement.AddChild(subElement);
      subElement->Release();
      oPathElement.AddChild(primitive);
    }
  }
  return oPathElement.GetSize() > 0 ? S_OK : E_FAIL;
}

void QORVisManager::SetRepObject(const QORRep* iRep, QORBaseUnknown* iObject) {
  // The rep serves only as a key and gets no reference, the object is held weakly, and a second
  // call for the same rep replaces the first.
  repObjects_[iRep] = QORWeakRef<QORBaseUnknown>(iObject);
}

HRESULT QORVisManager::AttachTo(QORPathElement* iObject, QOR3DViewpoint* iViewpoint,
                                const std::vector<QORIID>& iInterfaces, void* iCommand, int iOption1, int iOption2,
                                int iOption3, int iOption4, int iOption5) {
  Attachment request;
  request.leaf = iObject ? iObject->GetLeaf() : nullptr;
  request.viewpoint = iViewpoint;
  request.interfaces = iInterfaces;
  request.withCommand = iCommand != nullptr;
  const int options[5] = {iOption1, iOption2, iOption3, iOption4, iOption5};
  std::copy(options, options + 5, request.options);
  // A viewpoint can be attached only once; another request fails until DetachFrom removes it.
  const bool attached = std::find(attached_.begin(), attached_.end(), iViewpoint) != attached_.end();
  if (attachFails_ || !iObject || !iViewpoint || attached)
    request.result = E_FAIL;
  else
    attached_.push_back(iViewpoint);
  attachRequests_.push_back(request);
  return request.result;
}

HRESULT QORVisManager::DetachFrom(QOR3DViewpoint* iViewpoint, int iOption) {
  Detachment request{iViewpoint, iOption, S_OK};
  auto found = std::find(attached_.begin(), attached_.end(), iViewpoint);
  if (detachFails_ || found == attached_.end())
    request.result = E_FAIL;
  else
    attached_.erase(found);
  detachRequests_.push_back(request);
  return request.result;
}

void QORVisManager::Reset() {
  // Must come first: GetVisManager returns null while unavailable, and the next line dereferences
  // its result.
  available = true;
  QORVisManager& manager = *GetVisManager();
  manager.requests_.clear();
  manager.attached_.clear();
  manager.attachRequests_.clear();
  manager.detachRequests_.clear();
  manager.repPathRequests_.clear();
  manager.buildReps_ = 0;
  manager.attachFails_ = false;
  manager.detachFails_ = false;
  manager.repObjects_.clear();
  manager.decodes_ = 0;
}

namespace {
// The rep the element's visu keeps, or null.
QORRep* KeptRepOf(QORBaseUnknown* iElement) {
  QORVar<QORI3DGeoVisu> visu = QORQuery<QORI3DGeoVisu>(iElement);
  return visu ? visu->GiveRep() : nullptr;
}
}  // namespace

HRESULT QORVisManager::BuildRepPath(QORRep* iRep, const QORPathElement& iPath, QORRepPath& oRepPath) {
  RepPathRequest request;
  request.rep = iRep;
  request.pathSize = iPath.GetSize();
  if (!iRep) {
    repPathRequests_.push_back(request);
    return E_INVALIDARG;
  }
  // Reps are appended without emptying oRepPath first.
  oRepPath.AddRep(iRep);
  request.built = 1;
  int index = 0;
  while (index < iPath.GetSize() && KeptRepOf(iPath[index]) != iRep) ++index;
  QORRep* last = iRep;
  // Starts just after the element whose visu keeps iRep. If no element does, the index is already
  // past the end, and the path gets iRep alone, still with S_OK.
  for (++index; index < iPath.GetSize(); ++index) {
    QORRep* rep = KeptRepOf(iPath[index]);
    // The path must run down the graph, so it stops at the first element that has no rep, repeats
    // the last one or isn't below it. Elements keeping R1, R2 and R3, each below the one before,
    // give built = 3 when starting from R1.
    if (!rep || rep == last || !last->IsAncestorOf(rep)) break;
    oRepPath.AddRep(rep);
    last = rep;
    ++request.built;
  }
  repPathRequests_.push_back(request);
  return S_OK;
}

QORRep* QORVisManager::BuildRep(const QORModelIdentificator& iId) {
  ++buildReps_;
  QORVar<QORBaseUnknown> element = iId.GetObject();
  QORVar<QORI3DGeoVisu> visu = QORQuery<QORI3DGeoVisu>(element.get());
  QORRep* rep = visu ? visu->BuildRep() : nullptr;
  // The new rep carries the identifier it was built from; the call is counted even when no rep
  // results.
  if (rep) rep->SetNewId(iId);
  return rep;
}
