#include "QORVisManager.h"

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
