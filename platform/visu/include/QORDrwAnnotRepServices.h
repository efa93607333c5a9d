// Services on the 2D representations of drafting annotations.
//
// SplitRep(bag, plane part, screen part, mode) shares the bag's children out
// between two 2D bags for an annotation shown parallel to the screen: with
// mode 1, the leaders (QORDrwLeaderRep) go to the plane part, which stays in
// the annotation plane with the geometry they point at, and every other child
// (texts, frame, symbols) to the screen part; with mode 0 every child goes to
// the screen part. The children are added to the parts (the bag still holds
// them too). E_INVALIDARG for a null bag or part; E_FAIL for a bag without
// children or a mode other than 0 or 1 (nothing added), and while a test made
// the split fail.
#pragma once

#include "QORTypes.h"

class QOR2DBagRep;

class QORDrwAnnotRepServices {
 public:
  static HRESULT SplitRep(QOR2DBagRep* iBag, QOR2DBagRep* ioPlanePart, QOR2DBagRep* ioScreenPart, int iMode);
  static void SetSplitFails(bool iFails);
  static int GetSplitCount();
};
