// The host's reference-frame service, component 72 of
// QORZEKInstantiateComponent.
//
//   GetDRFHashTable(iFrame, oTable, iFormat)
//        the frame's table of datums and modifiers: a new QORSysSimpleHashTable
//        of new QORTPSDRFHashComp entries, in table order; the caller deletes
//        every entry and the table. iFormat names the kinds of the entry's
//        fields ("SSS").
//
// Failures: a null frame or out-pointer gives E_POINTER (the out-pointer is
// set to null first); a frame that the service cannot read gives E_FAIL.
#pragma once

#include "QORIZEKReferenceFrame.h"
#include "QORInterface.h"
#include "QORSysSimpleHashTable.h"

#define QORIZEKDRFServices_OPERATIONS(OP)                                                                              \
  OP(HRESULT, GetDRFHashTable, (QORIZEKReferenceFrame * iFrame, QORSysSimpleHashTable * *oTable, const char* iFormat), \
     (iFrame, oTable, iFormat))
QOR_DECLARE_INTERFACE(QORIZEKDRFServices, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDRFServices_OPERATIONS)
