// A representation reference of the PLM model.
//
//   GetRepInstances(ioInstances)   appends its instances to the list, each with a
//                                  reference for the caller. E_POINTER for a null list.
#pragma once

#include "QORIPLMNavRepInstance.h"
#include "QORListPtrQORIPLMNavRepInstance.h"

#define QORIPLMNavRepReference_OPERATIONS(OP) \
  OP(HRESULT, GetRepInstances, (QORListPtrQORIPLMNavRepInstance * ioInstances), (ioInstances))
QOR_DECLARE_INTERFACE(QORIPLMNavRepReference, QORBaseUnknown, "QORPLMInterfaces", QORIPLMNavRepReference_OPERATIONS)
