// The host's visualization manager, as far as pick decoding goes: after a visu
// decoded its own part of a pick, DecodeNextGraphicElement lets the manager
// decode the rest (the objects below the picked one). The platform's manager
// has no deeper object to decode: it records each request (the sizes of the
// pick path and of the path element at the call) and answers S_OK.
//
// GetVisManager answers the process's manager, or null after
// SetAvailable(false) (a host without visualization).
#pragma once

#include <vector>

#include "QORPathElement.h"
#include "QORPickPath.h"

class QORVisManager {
 public:
  static QORVisManager* GetVisManager();
  static void SetAvailable(bool iAvailable);

  HRESULT DecodeNextGraphicElement(QORPickPath& iPickPath, QORPathElement& ioPathElement);

  struct Request {
    int pickPathSize;
    int pathElementSize;
  };
  const std::vector<Request>& GetRequests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 private:
  std::vector<Request> requests_;
};
