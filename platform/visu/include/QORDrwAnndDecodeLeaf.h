// The decode leaf of a pick on a sub-element of a drafting annotation: the
// identifier of the picked sub-element, put into the path element after the
// annotation. A host object of late type "QORDrwAnndDecodeLeaf".
#pragma once

#include "QORObject.h"

class QORDrwAnndDecodeLeaf : public QORObject {
 public:
  explicit QORDrwAnndDecodeLeaf(int iIdentifier);
  int GetIdentifier() const { return identifier_; }
  static long GetLiveCount();

 protected:
  ~QORDrwAnndDecodeLeaf() override;

 private:
  int identifier_;
};
