#include "QORUSMProperty.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {
std::atomic<long> live{0};
}

QORUSMProperty::QORUSMProperty(const std::string& iName) : name_(iName) { ++live; }

QORUSMProperty::~QORUSMProperty() {
  std::free(block_);
  --live;
}

long QORUSMProperty::LiveCount() { return live; }

bool QORUSMProperty::Fails(const std::string& iOperation) const {
  return std::find(failing_.begin(), failing_.end(), iOperation) != failing_.end();
}

void QORUSMProperty::SetFails(const std::string& iOperation, bool iFails) {
  std::erase(failing_, iOperation);
  if (iFails) failing_.push_back(iOperation);
}

HRESULT QORUSMProperty::SetValue(void* iBlock, int iCount) {
  calls_.push_back("SetValue");
  if (Fails("SetValue")) return E_FAIL;
  if (iBlock != block_) std::free(block_);
  block_ = iBlock;
  count_ = iCount;
  return S_OK;
}

HRESULT QORUSMProperty::GetValue(void*& oBlock, int& oSize) {
  calls_.push_back("GetValue");
  if (Fails("GetValue")) return E_FAIL;
  oBlock = block_;
  oSize = count_;
  return S_OK;
}

HRESULT QORUSMProperty::SetKeys(const QORListValQORUnicodeString& iKeys, int iFlag) {
  calls_.push_back("SetKeys");
  if (Fails("SetKeys")) return E_FAIL;
  keys_ = iKeys;
  keysFlag_ = iFlag;
  return S_OK;
}

int QORUSMProperty::FirstValue() const { return block_ && count_ > 0 ? *static_cast<const int*>(block_) : 0; }
