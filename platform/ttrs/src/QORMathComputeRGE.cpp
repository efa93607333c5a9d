/*
 * Combines reference elements into one and gives the association code of the pair. The code is
 * looked up first among those set for the surface sets behind the elements, then among those set
 * for matching geometry, and is otherwise built from the two classes. A combined element has the
 * geometry of the first element and the sources of all, so it can be looked up by surface set in
 * its turn. Everything set, counted or remembered lives in one static state; Reset clears it
 * except for the converted cases, which have their own reset.
 */
#include "QORMathComputeRGE.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <utility>

#include "QORTolerance.h"
#include "QORVar.h"

namespace {
// Holds copies of the two elements, so the caller's own may be destroyed after the code is set.
struct GeometryPairCode {
  QORMathRGE first, second;
  int code;
};

// Surface sets are known here by bare identity pointers, which are compared but keep nothing
// alive.
struct ComputeState {
  std::map<std::pair<const void*, const void*>, int> pairCodes;
  std::vector<GeometryPairCode> geometryCodes;
  std::map<int, int> convertedCases;
  int calls = 0;
  bool givesNoListElement = false;
  std::pair<const void*, const void*> lastPairSources{nullptr, nullptr};
};

ComputeState& State() {
  static ComputeState state;
  return state;
}

void Write(int* oValue, int iValue) {
  if (oValue) *oValue = iValue;
}

// The code set for every pair of the two sides' surface sets, when they all
// have one and agree; 0 otherwise.
int SetCode(const std::vector<const void*>& iFirst, const std::vector<const void*>& iSecond) {
  const auto& codes = State().pairCodes;
  if (iFirst.empty() || iSecond.empty()) return 0;
  int code = 0;
  for (const void* first : iFirst) {
    for (const void* second : iSecond) {
      auto found = codes.find({first, second});
      // Codes are stored in the order given, so the reverse order is tried too; if both were set,
      // the order asked for wins.
      if (found == codes.end()) found = codes.find({second, first});
      // For sides {A, B} and {C}, codes of 120 for both A-C and B-C give 120; if B-C has 130 or no
      // code, the answer is 0.
      if (found == codes.end() || (code != 0 && found->second != code)) return 0;
      code = found->second;
    }
  }
  return code;
}

// The part an element is compared by: 1 its point, 2 its line, 3 its plane;
// 0 when it has none.
int KeyPart(const QORMathRGE& iElement) {
  QORMathPoint point;
  QORMathLine line;
  QORMathPlane plane;
  const bool hasPoint = SUCCEEDED(iElement.GetMathPoint(point));
  const bool hasLine = SUCCEEDED(iElement.GetMathLine(line));
  const bool hasPlane = SUCCEEDED(iElement.GetMathPlane(plane));
  // An element can carry all three parts, so the class decides first; otherwise the line would be
  // chosen for these classes as well.
  if (iElement.GetTTRSclass() == 0 && hasPoint) return 1;
  if (iElement.GetTTRSclass() == 2 && hasPlane) return 3;
  return hasLine ? 2 : hasPlane ? 3 : hasPoint ? 1 : 0;
}

// Whether two elements describe the same point set.
bool SamePointSet(const QORMathRGE& iA, const QORMathRGE& iB) {
  const int part = KeyPart(iA);
  if (part == 0 || part != KeyPart(iB)) return false;
  const double length = QORGetDefaultTolerance().EpsgForLengthTest();
  if (part == 1) {
    QORMathPoint a, b;
    iA.GetMathPoint(a);
    iB.GetMathPoint(b);
    return a.IsEqual(b, length);
  }
  if (part == 2) {
    QORMathLine a, b;
    iA.GetMathLine(a);
    iB.GetMathLine(b);
    // A degenerate line has no direction to compare, so it matches nothing, not even itself.
    if (a.IsDegenerate() || b.IsDegenerate()) return false;
    // The origins may lie anywhere along the line: only the direction and the distance of one
    // origin from the other line count.
    return a.GetDirection().IsParallel(b.GetDirection()) && a.DistanceTo(b.GetOrigin()) <= length;
  }
  QORMathPlane a, b;
  iA.GetMathPlane(a);
  iB.GetMathPlane(b);
  return a.GetNormal().IsParallel(b.GetNormal()) && std::abs(a.DistanceTo(b.GetOrigin())) <= length;
}

int GeometryCode(const QORMathRGE& iFirst, const QORMathRGE& iSecond) {
  // The pair matches in either order, and the entry set earliest wins.
  for (const GeometryPairCode& entry : State().geometryCodes)
    if ((SamePointSet(iFirst, entry.first) && SamePointSet(iSecond, entry.second)) ||
        (SamePointSet(iFirst, entry.second) && SamePointSet(iSecond, entry.first)))
      return entry.code;
  return 0;
}

int PairCode(const QORMathRGE& iFirst, const QORMathRGE& iSecond) {
  if (const int code = SetCode(iFirst.GetSources(), iSecond.GetSources())) return code;
  if (const int code = GeometryCode(iFirst, iSecond)) return code;
  const int a = QORMathRGE::AssociationDigit(iFirst.GetTTRSclass());
  const int b = QORMathRGE::AssociationDigit(iSecond.GetTTRSclass());
  // A class outside 0 to 5 has digit 0 and gets no built code.
  if (!a || !b) return 0;
  // The smaller digit comes first, so the order of the elements does not matter: classes 1 and 2
  // have digits 3 and 2 and give 230.
  return 100 * std::min(a, b) + 10 * std::max(a, b);
}

void AddSources(std::vector<const void*>& ioSources, const QORMathRGE& iElement) {
  // Keeps the order of first appearance and drops duplicates.
  for (const void* source : iElement.GetSources())
    if (std::find(ioSources.begin(), ioSources.end(), source) == ioSources.end()) ioSources.push_back(source);
}
}  // namespace

QORMathRGE* QORMathComputeRGE::ComputeRGE(const QORMathRGE* iFirst, const QORMathRGE* iSecond, int* oCode, int* oSecond,
                                          int* oThird, int* oFourth, int* oFifth) {
  // Counted before any check, so a call that gives no element counts too.
  ++State().calls;
  // Only the code is filled later; the other four outputs stay 0.
  for (int* out : {oCode, oSecond, oThird, oFourth, oFifth}) Write(out, 0);
  if (!iFirst || !iSecond) return nullptr;
  State().lastPairSources = {iFirst->GetSource(), iSecond->GetSource()};
  Write(oCode, PairCode(*iFirst, *iSecond));
  QORMathRGE* combined = new (std::nothrow) QORMathRGE(*iFirst);
  if (!combined) return nullptr;
  // Class 5 marks a combination whatever the two classes were, and has digit 7 in later codes. The
  // point, line and plane remain those of iFirst.
  combined->SetTTRSclass(5);
  // The source copied from iFirst names one side only; the list set below stands for both.
  combined->SetSource(nullptr);
  std::vector<const void*> sources;
  AddSources(sources, *iFirst);
  AddSources(sources, *iSecond);
  combined->SetCombinedSources(std::move(sources));
  return combined;
}

QORMathRGE* QORMathComputeRGE::ComputeRGE(const QORRawCollPV& iElements, int* oCode, int* oSecond, int* oThird,
                                          int* oFourth, int* oFifth) {
  // Needed here as well, since the early returns never reach the overload for two elements.
  for (int* out : {oCode, oSecond, oThird, oFourth, oFifth}) Write(out, 0);
  if (iElements.Size() == 0) {
    // Each early return counts itself, and the path through the overload for two elements leaves
    // the counting to it, so a call is counted once.
    ++State().calls;
    return nullptr;
  }
  // Positions start at 1. The whole list is checked first, so a null at any position gives no
  // element at all.
  for (int position = 1; position <= iElements.Size(); ++position)
    if (!iElements[position]) {
      ++State().calls;
      return nullptr;
    }
  if (State().givesNoListElement) {
    ++State().calls;
    return nullptr;
  }
  const auto* first = static_cast<const QORMathRGE*>(iElements[1]);
  if (iElements.Size() == 1) {
    ++State().calls;
    // A copy, so the caller owns the result here too; it keeps its class and source, and the code
    // stays 0.
    return new (std::nothrow) QORMathRGE(*first);
  }
  // For a list A, B, C the code is that of A and B alone; C only adds its sources.
  QORMathRGE* combined =
      ComputeRGE(first, static_cast<const QORMathRGE*>(iElements[2]), oCode, oSecond, oThird, oFourth, oFifth);
  if (combined && iElements.Size() > 2) {
    // The combined element stands for every element of the list.
    std::vector<const void*> sources = combined->GetSources();
    for (int position = 3; position <= iElements.Size(); ++position)
      AddSources(sources, *static_cast<const QORMathRGE*>(iElements[position]));
    combined->SetCombinedSources(std::move(sources));
  }
  return combined;
}

void QORMathComputeRGE::SetPairCode(QORBaseUnknown* iFirstTTRS, QORBaseUnknown* iSecondTTRS, int iCode) {
  // Setting the same pair again in the same order replaces its code.
  State().pairCodes[{QORIdentityOf(iFirstTTRS), QORIdentityOf(iSecondTTRS)}] = iCode;
}

void QORMathComputeRGE::SetGeometryPairCode(const QORMathRGE& iFirst, const QORMathRGE& iSecond, int iCode) {
  // Entries are appended, so an earlier one for the same geometry goes on answering until Reset.
  State().geometryCodes.push_back({iFirst, iSecond, iCode});
}

bool QORMathComputeRGE::FindPairCode(QORBaseUnknown* iFirstTTRS, QORBaseUnknown* iSecondTTRS, int* oCode) {
  // Consults only the codes set for surface sets, not geometry or classes; oCode is left untouched
  // when none is found.
  const int code = SetCode({QORIdentityOf(iFirstTTRS)}, {QORIdentityOf(iSecondTTRS)});
  if (!code) return false;
  Write(oCode, code);
  return true;
}

void QORMathComputeRGE::SetGivesNoListElement(bool iNone) { State().givesNoListElement = iNone; }

int QORMathComputeRGE::Calls() { return State().calls; }

std::pair<const void*, const void*> QORMathComputeRGE::LastPairSources() { return State().lastPairSources; }

void QORMathComputeRGE::Reset() {
  State().pairCodes.clear();
  State().geometryCodes.clear();
  State().calls = 0;
  State().lastPairSources = {nullptr, nullptr};
  State().givesNoListElement = false;
}

int QORTPSConvertAssocCase(int iCode) {
  const auto& cases = State().convertedCases;
  auto found = cases.find(iCode);
  // A code without an entry converts to itself: 230 stays 230 until a case is set for it.
  return found == cases.end() ? iCode : found->second;
}

void QORTPSSetConvertedAssocCase(int iCode, int iCase) { State().convertedCases[iCode] = iCase; }

void QORTPSResetConvertedAssocCases() { State().convertedCases.clear(); }
