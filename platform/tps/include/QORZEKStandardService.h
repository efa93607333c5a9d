// The platform's standard service, component 0 of QORZEKInstantiateComponent
// (bound at platform start); a new one is made for each creation. It answers
// QORIZEKStandardServices with the standard a test gave each object
// (SetObjectStandard; an object is known by its identity until it dies) and
// counts the questions it was asked; slots 36, 37 and 39 answer what a test
// gave the object (SetSlotAnswer) and are recorded.
#pragma once

#include <vector>

#include "QORIZEKStandardServices.h"
#include "QORObject.h"

class QORZEKStandardService : public QORObject {
 public:
  QORZEKStandardService();
  static QORBaseUnknown* Create();

  static void SetObjectStandard(QORBaseUnknown* iObject, int iStandard, unsigned char iIsoFlag, int iVersion);
  // The answer of slot 36, 37 or 39 (with its question; 0 for the others)
  // for an object; 0 when none was given.
  static void SetSlotAnswer(QORBaseUnknown* iObject, int iSlot, int iAnswer, int iQuestion = 0);
  // The slot calls received (36, 37, 39), in order.
  struct SlotCall {
    int slot;
    const void* object;  // its identity
    int question;
  };
  static std::vector<SlotCall> SlotCalls();
  // GetObjectStandard calls since the last reset.
  static int Questions();
  // Forgets every standard given and the count.
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
