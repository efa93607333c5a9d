#include "QORMathComputeRGE.h"

#include <algorithm>
#include <map>
#include <new>
#include <utility>

namespace {
struct ComputeState {
  std::map<std::pair<const void*, const void*>, int> pairCodes;
  std::map<int, int> convertedCases;
  int calls = 0;
};

ComputeState& State() {
  static ComputeState state;
  return state;
}

const void* IdentityOf(QORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  QORBaseUnknown* identity = nullptr;
  if (FAILED(iObject->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(&identity))) || !identity)
    return iObject;
  identity->Release();
  return identity;
}

void Write(int* oValue, int iValue) {
  if (oValue) *oValue = iValue;
}

int PairCode(const QORMathRGE& iFirst, const QORMathRGE& iSecond) {
  const auto& codes = State().pairCodes;
  if (iFirst.GetSource() && iSecond.GetSource()) {
    auto found = codes.find({iFirst.GetSource(), iSecond.GetSource()});
    if (found == codes.end()) found = codes.find({iSecond.GetSource(), iFirst.GetSource()});
    if (found != codes.end()) return found->second;
  }
  const int a = QORMathRGE::AssociationDigit(iFirst.GetTTRSclass());
  const int b = QORMathRGE::AssociationDigit(iSecond.GetTTRSclass());
  if (!a || !b) return 0;
  return 100 * std::min(a, b) + 10 * std::max(a, b);
}
}  // namespace

QORMathRGE* QORMathComputeRGE::ComputeRGE(const QORMathRGE* iFirst, const QORMathRGE* iSecond, int* oCode, int* oSecond,
                                          int* oThird, int* oFourth, int* oFifth) {
  ++State().calls;
  for (int* out : {oCode, oSecond, oThird, oFourth, oFifth}) Write(out, 0);
  if (!iFirst || !iSecond) return nullptr;
  Write(oCode, PairCode(*iFirst, *iSecond));
  QORMathRGE* combined = new (std::nothrow) QORMathRGE(*iFirst);
  if (!combined) return nullptr;
  combined->SetTTRSclass(5);
  combined->SetSource(nullptr);
  return combined;
}

QORMathRGE* QORMathComputeRGE::ComputeRGE(const QORRawCollPV& iElements, int* oCode, int* oSecond, int* oThird,
                                          int* oFourth, int* oFifth) {
  for (int* out : {oCode, oSecond, oThird, oFourth, oFifth}) Write(out, 0);
  if (iElements.Size() == 0) {
    ++State().calls;
    return nullptr;
  }
  for (int position = 1; position <= iElements.Size(); ++position)
    if (!iElements[position]) {
      ++State().calls;
      return nullptr;
    }
  const auto* first = static_cast<const QORMathRGE*>(iElements[1]);
  if (iElements.Size() == 1) {
    ++State().calls;
    return new (std::nothrow) QORMathRGE(*first);
  }
  return ComputeRGE(first, static_cast<const QORMathRGE*>(iElements[2]), oCode, oSecond, oThird, oFourth, oFifth);
}

void QORMathComputeRGE::SetPairCode(QORBaseUnknown* iFirstTTRS, QORBaseUnknown* iSecondTTRS, int iCode) {
  State().pairCodes[{IdentityOf(iFirstTTRS), IdentityOf(iSecondTTRS)}] = iCode;
}

int QORMathComputeRGE::Calls() { return State().calls; }

void QORMathComputeRGE::Reset() {
  State().pairCodes.clear();
  State().calls = 0;
}

int QORTPSConvertAssocCase(int iCode) {
  const auto& cases = State().convertedCases;
  auto found = cases.find(iCode);
  return found == cases.end() ? iCode : found->second;
}

void QORTPSSetConvertedAssocCase(int iCode, int iCase) { State().convertedCases[iCode] = iCase; }

void QORTPSResetConvertedAssocCases() { State().convertedCases.clear(); }
