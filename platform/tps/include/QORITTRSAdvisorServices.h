// The surface-set advisor: when an annotation may be associated with one of
// several surface sets, it proposes the choices and gives the surface set of
// the choice made.
//
//   GetAssociationChoices(candidates, oCodes, oLabels, oIndex, view, first, second)
//       one code and one label per candidate that can be chosen (the
//       candidates that are surface sets), and in oIndex the position (from
//       1) in oCodes of the choice the advisor proposes. first and second are
//       the caller's selection constants, passed through.
//   GetTTRSForChoice(candidates, code, oTTRS, view, mode)
//       the surface set of a code given by GetAssociationChoices.
//
// Candidates are positions from 1 of the list; a null candidate is never
// chosen. E_POINTER for a null out-parameter; E_FAIL for a code that names no
// surface set (oTTRS is then null).
#pragma once

#include "QORIMBDView.h"
#include "QORITTRS.h"
#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORListValQORUnicodeString.h"
#include "QORRawCollint.h"

#define QORITTRSAdvisorServices_OPERATIONS(OP)                                                                     \
  OP(HRESULT, GetAssociationChoices,                                                                               \
     (const QORListValQORBaseUnknown_var& iCandidates, QORRawCollint* oCodes, QORListValQORUnicodeString* oLabels, \
      int* oIndex, QORIMBDView* iView, int iFirst, int iSecond),                                                   \
     (iCandidates, oCodes, oLabels, oIndex, iView, iFirst, iSecond))                                               \
  OP(HRESULT, GetTTRSForChoice,                                                                                    \
     (const QORListValQORBaseUnknown_var& iCandidates, int iCode, QORITTRS_var* oTTRS, QORIMBDView* iView,         \
      unsigned char iMode),                                                                                        \
     (iCandidates, iCode, oTTRS, iView, iMode))
QOR_DECLARE_INTERFACE(QORITTRSAdvisorServices, QORBaseUnknown, "QORTTRSInterfaces", QORITTRSAdvisorServices_OPERATIONS)

// A new advisor (reference for the caller). E_POINTER for a null out-pointer;
// E_FAIL (and null) when the advisor cannot be made.
HRESULT CreateQORITTRSAdvisorServices(QORITTRSAdvisorServices** oServices);
