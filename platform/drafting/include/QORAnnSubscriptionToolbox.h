// The host's annotation subscription toolbox: connects a drafting text
// component to the annotation model (ConnectText) and disconnects it
// (DisconnectText). The platform's stand-in records every call (operation,
// component identity, flag) and answers what a test set per operation
// (S_OK by default); the components connected are counted per component.
// Reset by QORResetPlatform.
#pragma once

#include <string>
#include <vector>

#include "QORBaseUnknown.h"

class QORAnnSubscriptionToolbox {
 public:
  struct Call {
    std::string operation;
    const void* component = nullptr;  // identity
    unsigned char flag = 0;
    long sequence = 0;
  };
  static HRESULT ConnectText(QORBaseUnknown* iComponent, unsigned char iFlag);
  static HRESULT DisconnectText(QORBaseUnknown* iComponent, unsigned char iFlag);

  static const std::vector<Call>& Calls();
  // Connections made and not undone for the component (a failed call counts nothing).
  static int Connections(QORBaseUnknown* iComponent);
  static void SetResult(const std::string& iOperation, HRESULT iResult);
  static void Reset();
};
