// A list of representation-instance pointers, positions from 1 (see
// QORListVal). Filled by QORIPLMNavRepReference::GetRepInstances: each entry
// then holds a reference that the caller releases.
#pragma once

#include "QORListVal.h"

class QORIPLMNavRepInstance;

class QORListPtrQORIPLMNavRepInstance : public QORListVal<QORIPLMNavRepInstance*> {
 public:
  using QORListVal::QORListVal;
};
