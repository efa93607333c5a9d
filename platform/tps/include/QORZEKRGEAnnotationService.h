// The host's RGE annotation service, component 17 of QORZEKInstantiateComponent
// (interface RGEAnnotationService).
//
//   CollectAnnotations(rge, ioList)   appends to the list the annotations
//                                     related to the surface element, as a
//                                     test (or the host program) related them,
//                                     in order. E_INVALIDARG for a null
//                                     element, E_POINTER for a null list.
// Every call is recorded; the relations are by identity and keep nothing alive.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

// clang-format off
#define RGEAnnotationService_OPERATIONS(OP) \
  OP(HRESULT, CollectAnnotations, (QORBaseUnknown* iRGE, QORListValQORBaseUnknown_var* ioAnnotations), (iRGE, ioAnnotations))
// clang-format on
QOR_DECLARE_INTERFACE(RGEAnnotationService, QORBaseUnknown, "QORTPSInterfaces", RGEAnnotationService_OPERATIONS)

class QORZEKRGEAnnotationService : public QORObject {
 public:
  QORZEKRGEAnnotationService();
  static QORBaseUnknown* Create();

  static void Relate(QORBaseUnknown* iRGE, QORBaseUnknown* iAnnotation);
  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServiceFacet;
};
