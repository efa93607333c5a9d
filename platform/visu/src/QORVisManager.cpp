#include "QORVisManager.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<bool> available{true};
}

QORVisManager* QORVisManager::GetVisManager() {
  static QORVisManager manager;
  return available ? &manager : nullptr;
}

void QORVisManager::SetAvailable(bool iAvailable) { available = iAvailable; }

HRESULT QORVisManager::DecodeNextGraphicElement(QORPickPath& iPickPath, QORPathElement& ioPathElement) {
  requests_.push_back(Request{iPickPath.GetSize(), ioPathElement.GetSize()});
  return S_OK;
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
  available = true;
  QORVisManager& manager = *GetVisManager();
  manager.requests_.clear();
  manager.attached_.clear();
  manager.attachRequests_.clear();
  manager.detachRequests_.clear();
  manager.attachFails_ = false;
  manager.detachFails_ = false;
}
