/*
 * Removes and destroys reps whose identificator has lost its model, and returns how many were
 * cleaned. A rep without an identificator is kept.
 */
#include "QORCleanRepsWithoutModel.h"

#include <vector>

#include "QORModelIdentificator.h"
#include "QORRep.h"

namespace {
bool LostModel(const QORRep* iRep) {
  const QORModelIdentificator* id = iRep->GetIdentificator();
  return id && id->HasLostModel();
}

int CleanChildren(QORRep* iRep, bool iRecursive) {
  int cleaned = 0;
  std::vector<QORRep*> children;
  // The children are listed beforehand because RemoveChild would shift the indices during the
  // walk.
  for (int index = 0; index < iRep->GetChildCount(); ++index) children.push_back(iRep->GetChild(index));
  for (QORRep* child : children) {
    if (LostModel(child)) {
      iRep->RemoveChild(child);
      child->Destroy();
      ++cleaned;
    } else if (iRecursive) {
      cleaned += CleanChildren(child, true);
    }
  }
  return cleaned;
}
}  // namespace

int QORCleanRepsWithoutModel(QORRep* iRep, bool iSelf, bool iRecursive) {
  if (!iRep) return 0;
  if (iSelf && LostModel(iRep)) {
    // Once the root itself goes, its children are not examined and the count is 1.
    iRep->Destroy();
    return 1;
  }
  return CleanChildren(iRep, iRecursive);
}
