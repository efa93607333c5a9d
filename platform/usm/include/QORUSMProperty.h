// A property of a slide object: a list of keys and a value block of 32-bit
// integers. The property takes over the value block it is given (allocated
// with malloc) and frees it when it gets another one or goes; a failing
// SetValue leaves the block with the caller. A test can make each operation
// fail (SetFails). Every call is recorded by name.
#pragma once

#include <string>
#include <vector>

#include "QORBaseUnknown.h"
#include "QORListValQORUnicodeString.h"

class QORUSMProperty : public QORBaseUnknown {
 public:
  explicit QORUSMProperty(const std::string& iName);
  ~QORUSMProperty() override;

  HRESULT SetValue(void* iBlock, int iCount);
  // The kept block (still the property's) and its count; a null block when none.
  HRESULT GetValue(void*& oBlock, int& oSize);
  HRESULT SetKeys(const QORListValQORUnicodeString& iKeys, int iFlag);

  const std::string& GetName() const { return name_; }
  // The first integer of the kept block; 0 when none.
  int FirstValue() const;
  int GetCount() const { return count_; }
  const QORListValQORUnicodeString& GetKeys() const { return keys_; }
  int GetKeysFlag() const { return keysFlag_; }
  // "SetValue", "GetValue" or "SetKeys" fails while set.
  void SetFails(const std::string& iOperation, bool iFails);
  const std::vector<std::string>& Calls() const { return calls_; }
  // Live properties, for tests.
  static long LiveCount();

 private:
  bool Fails(const std::string& iOperation) const;

  std::string name_;
  void* block_ = nullptr;
  int count_ = 0;
  QORListValQORUnicodeString keys_;
  int keysFlag_ = 0;
  std::vector<std::string> failing_;
  std::vector<std::string> calls_;
};
