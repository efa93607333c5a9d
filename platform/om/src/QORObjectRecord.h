// Per-object bookkeeping of the object modeler (private to the platform).
#pragma once

#include <vector>

#include "QORTypes.h"

class QORBaseUnknown;
class QORMetaClass;

struct QORWeakBlock {
  QORBaseUnknown* target = nullptr;
  long weakRefs = 0;
};

struct QORObjectRecord {
  // The late type the object answers for, when set explicitly.
  QORMetaClass* lateType = nullptr;

  // Extension objects and facets of the object, by key (a class meta-object,
  // or a facet class's key). Data extensions stay here until the object dies;
  // the others only while someone holds them.
  struct Extension {
    const void* key;
    QORBaseUnknown* object;
  };
  std::vector<Extension> extensions;

  // Kind-7 ties of the object, by interface (not counted: a tie removes
  // itself when it dies). A tie whose dictionary entry is guarded by a
  // condition is never answered without asking the dictionary again.
  struct TieLink {
    QORIID iid;
    QORBaseUnknown* tie;
    bool guarded;
  };
  std::vector<TieLink> ties;

  QORWeakBlock* weak = nullptr;
};
