// The platform's surface-set expert advisor: the advice on a surface set,
// alone or against the surface set of a reference frame.
//
//   SetTTRS(ttrs, wording, version)   the surface set, the wording (0 ISO words,
//                                     1 ASME ones) and the standard's version.
//   SetTTRSRefFrame(ttrs)             the reference frame's surface set.
//   SetPatternMode(on)                advice for a pattern or a reference annotation.
//   ComputeAdvice(in, oCode, out, flags, first, second)   writes the advice code.
//
// CreateQORITTRSExpertAdvisor gives a new advisor (a reference for the caller)
// or null. QORTTRSExpertAdvisor is the advisor's class built on a caller's
// storage; GetFeatureTypeForPattern gives the feature type of the pattern.
//
// Stand-in (QORTTRSExpertAdvisorStandIn): the advice code and the pattern's
// feature type are the ones a test sets (defaults 7 and 41); creation can be
// made to fail; every call is recorded.
#pragma once

#include "QORInterface.h"
#include "QORStandInCalls.h"
#include "QORTTRSFeatureType.h"

// clang-format off
#define QORITTRSExpertAdvisor_OPERATIONS(OP)                                                        \
  OP(HRESULT, SetTTRS, (QORBaseUnknown * iTTRS, int iWording, int iVersion), (iTTRS, iWording, iVersion)) \
  OP(HRESULT, SetTTRSRefFrame, (QORBaseUnknown * iTTRS), (iTTRS))                                   \
  OP(HRESULT, SetPatternMode, (bool iOn), (iOn))                                                    \
  OP(HRESULT, ComputeAdvice, (void* iIn, int* oCode, void* oOut, int iFlags, bool iFirst, bool iSecond), \
     (iIn, oCode, oOut, iFlags, iFirst, iSecond))
// clang-format on
QOR_DECLARE_INTERFACE(QORITTRSExpertAdvisor, QORBaseUnknown, "QORTTRSInterfaces", QORITTRSExpertAdvisor_OPERATIONS)

HRESULT CreateQORITTRSExpertAdvisor(QORITTRSExpertAdvisor** oAdvisor);

class QORTTRSExpertAdvisor {
 public:
  QORTTRSExpertAdvisor();
  ~QORTTRSExpertAdvisor();
  QORTTRSExpertAdvisor(const QORTTRSExpertAdvisor&) = delete;
  QORTTRSExpertAdvisor& operator=(const QORTTRSExpertAdvisor&) = delete;

  HRESULT SetTTRS(QORBaseUnknown* iTTRS, QORTTRSFeatureTypeWording iWording, int iVersion);
  HRESULT SetTTRSRefFrame(QORBaseUnknown* iTTRS);
  HRESULT GetFeatureTypeForPattern(int* oType, int iExtra = 0);

 private:
  QORBaseUnknown* ttrs_ = nullptr;
  QORBaseUnknown* frame_ = nullptr;
};

class QORTTRSExpertAdvisorStandIn {
 public:
  static void SetAdviceCode(int iCode);
  static void SetPatternFeatureType(int iType);
  static void SetCreationFails(bool iFails);
  static const QORStandInCalls& Calls();
  static void Reset();
};
