// The initialisation interface of a document: GetRootContainer(name) gives
// the document's root container, asked for by the name of the container
// interface (a reference the caller releases), null when it has none.
#pragma once

#include "QORInterface.h"

#define QORInit_OPERATIONS(OP) OP(QORBaseUnknown*, GetRootContainer, (const char* iInterfaceName), (iInterfaceName))
QOR_DECLARE_INTERFACE(QORInit, QORBaseUnknown, "QORDocumentInterfaces", QORInit_OPERATIONS)
