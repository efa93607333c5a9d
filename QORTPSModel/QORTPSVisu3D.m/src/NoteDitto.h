// What the note's ditto visualization and the note's frame content share:
// the representation mode of a note shown by its ditto, whether two paths
// lead through the same objects, and whether the ditto follows the note in
// position and orientation (the note's model attribute).
#pragma once

#include "QORBaseUnknown.h"
#include "QORISpecAttrAccess.h"
#include "QORPathElement.h"
#include "QORVar.h"

// The representation mode of a note shown by its ditto.
inline constexpr int kNoteDittoMode = 2;

inline bool SamePath(const QORPathElement& iFirst, const QORPathElement& iSecond) {
  if (iFirst.GetSize() != iSecond.GetSize()) return false;
  for (int index = 0; index < iFirst.GetSize(); ++index)
    if (!QORComCmp(iFirst[index], iSecond[index])) return false;
  return true;
}

inline bool IsAssociativeInPositionAndOrientation(QORBaseUnknown* iNote) {
  QORISpecAttrAccess_var attributes = QORQuery<QORISpecAttrAccess>(iNote);
  int value = 0;
  return attributes && SUCCEEDED(attributes->GetBoolean("NoaAssocInPosAndOrient", &value)) && value;
}
