// The host's combination of geometric elements: the element that two
// elements (or a list of them) make together, and the association code that
// says how they stand to each other (100a + 10b + c, a and b the digits of the
// two classes, QORMathRGE::AssociationDigit).
//
// The host's computation of the code is not ours to know; this stand-in gives
// the code a test set for the pair of surface sets the two elements were taken
// from (either order; for a combined element, the same code set with every
// surface set it stands for), else the code a test set for a pair of
// geometries equal to the two (either order; see SetGeometryPairCode), else
// the class rule 100 * min(a, b) + 10 * max(a, b), 0 when a class has no digit. The four further codes are 0. Every
// call is counted, and every element handed out is a QORMathRGE, counted alive.
#pragma once

#include <utility>

#include "QORBaseUnknown.h"
#include "QORMathRGE.h"
#include "QORRawCollPV.h"

class QORMathComputeRGE {
 public:
  // The element of a pair: a new element (class 5, complex, with the first
  // element's parts) that the caller deletes; null, with every code 0, when
  // either element is null. Null out-pointers are skipped.
  static QORMathRGE* ComputeRGE(const QORMathRGE* iFirst, const QORMathRGE* iSecond, int* oCode, int* oSecond,
                                int* oThird, int* oFourth, int* oFifth);
  // The element of a list of QORMathRGE pointers: one element gives a copy of
  // it back (code 0), several a new element as for the pair of the first two
  // (with their code) that stands for every element of the list; null for an
  // empty list, a null entry, or while the combination gives none
  // (SetGivesNoListElement).
  static QORMathRGE* ComputeRGE(const QORRawCollPV& iElements, int* oCode, int* oSecond, int* oThird, int* oFourth,
                                int* oFifth);

  // The code of a pair of surface sets (either order), for the elements taken
  // from them.
  static void SetPairCode(QORBaseUnknown* iFirstTTRS, QORBaseUnknown* iSecondTTRS, int iCode);
  // The code of a pair of geometries (either order), for elements that have no
  // surface set of their own (a constructed line or point) or any other. An
  // element equals a geometry when both describe the same point set: a
  // spherical element by its point, a planar one by its plane, any other by
  // its line (else its plane, else its point), equal within the default
  // tolerances.
  static void SetGeometryPairCode(const QORMathRGE& iFirst, const QORMathRGE& iSecond, int iCode);
  // The code set for a pair of surface sets (either order): false when none.
  static bool FindPairCode(QORBaseUnknown* iFirstTTRS, QORBaseUnknown* iSecondTTRS, int* oCode);
  // The combination of a list gives no element (as the host's does when the
  // elements make none), until Reset.
  static void SetGivesNoListElement(bool iNone);
  // Calls of ComputeRGE since the last reset.
  static int Calls();
  // The sources (QORMathRGE::GetSource) of the two elements of the last pair
  // combined, in the order given.
  static std::pair<const void*, const void*> LastPairSources();
  // Forgets every code set (of sets and of geometries), the call count, the last pair and SetGivesNoListElement.
  static void Reset();
};

// The host's conversion of a combination code into an association case: the
// case a test set for the code, else the code itself.
int QORTPSConvertAssocCase(int iCode);
void QORTPSSetConvertedAssocCase(int iCode, int iCase);
void QORTPSResetConvertedAssocCases();
