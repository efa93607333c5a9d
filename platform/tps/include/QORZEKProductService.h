// The host's product service, component 62 of QORZEKInstantiateComponentBase
// (interface ProductService).
//
//   GetProduct(object, oProduct)   the product the object (a set, or an
//                                  extension of one) belongs to, as a test
//                                  (or the host program) tied it; null and
//                                  S_FALSE when none.
//   TestMode()                     the product's mode test (false at start).
// Every call is recorded; products are tied by identity and kept by weak
// reference.
#pragma once

#include "QORInterface.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

// clang-format off
#define ProductService_OPERATIONS(OP) \
  OP(HRESULT, GetProduct, (QORBaseUnknown* iObject, QORBaseUnknown** oProduct), (iObject, oProduct)) \
  OP(bool, TestMode, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(ProductService, QORBaseUnknown, "QORTPSInterfaces", ProductService_OPERATIONS)

class QORZEKProductService : public QORObject {
 public:
  QORZEKProductService();
  static QORBaseUnknown* Create();

  static void TieProduct(QORBaseUnknown* iObject, QORBaseUnknown* iProduct);
  static void SetTestMode(bool iMode);
  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServiceFacet;
};
