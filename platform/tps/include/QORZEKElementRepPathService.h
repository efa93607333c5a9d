// The host's rep-path service of elements, component 12 of
// QORZEKInstantiateComponent (interface QORIZEKElementRepPath).
//
//   GetRepPath(oPath, element, mode, annotation)   a new path (the caller
//                     deletes it) of the representations that show the
//                     element in the context of the annotation, root first,
//                     as a test gave them (SetRepPath); E_FAIL and null when
//                     none was given, E_POINTER for a null out-pointer.
// Elements and annotations are known by identity and kept by weak reference;
// the reps are the scene graph's (the path does not hold them). Every request
// is recorded (element, mode, annotation).
#pragma once

#include <vector>

#include "QORInterface.h"
#include "QORObject.h"
#include "QORRepPath.h"
#include "QORStandInCalls.h"

class QORRep;

// clang-format off
#define QORIZEKElementRepPath_OPERATIONS(OP) \
  OP(HRESULT, GetRepPath, (QORRepPath** oPath, QORBaseUnknown* iElement, int iMode, QORBaseUnknown* iAnnotation), \
     (oPath, iElement, iMode, iAnnotation))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKElementRepPath, QORBaseUnknown, "QORTPSInterfaces", QORIZEKElementRepPath_OPERATIONS)

class QORZEKElementRepPathService : public QORObject {
 public:
  QORZEKElementRepPathService();
  static QORBaseUnknown* Create();

  static void SetRepPath(QORBaseUnknown* iElement, QORBaseUnknown* iAnnotation, const std::vector<QORRep*>& iReps);
  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServiceFacet;
};
