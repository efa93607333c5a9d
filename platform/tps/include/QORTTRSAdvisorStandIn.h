// What a test sets of the platform's surface-set advisor, and what it reads
// back of the requests the advisor received.
//
// The advisor gives one code per candidate that is a surface set: the
// candidate's position (from 1) in the candidate list, labelled "TTRS <position>".
// It proposes the preferred candidate (by default the first surface set), and
// gives the candidate at the position a code names.
#pragma once

#include <vector>

#include "QORTypes.h"

class QORTTRSAdvisorStandIn {
 public:
  // A request the advisor received: the candidates (identities, no
  // reference held; null for a null candidate), the view, the constants or the
  // code and mode.
  struct Request {
    const char* operation = "";
    std::vector<const void*> candidates;
    const void* view = nullptr;
    int first = 0;
    int second = 0;
    int code = 0;
    int mode = 0;
  };

  // The position (from 1) of the candidate proposed; a position that is not a
  // surface set proposes the first one.
  static void SetPreferredCandidate(int iPosition);
  // When set, GetAssociationChoices gives no code (nothing to choose).
  static void SetNoChoice(bool iNoChoice);
  // The result CreateQORITTRSAdvisorServices answers (S_OK by default); on a
  // failure no advisor is made. With iGivesNone a success gives no advisor.
  static void SetCreation(HRESULT iResult, bool iGivesNone = false);

  static const std::vector<Request>& Requests();
  static int Creations();
  // Back to the defaults, requests forgotten.
  static void Reset();
};
