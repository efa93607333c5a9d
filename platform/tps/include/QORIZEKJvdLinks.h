// The knowledge links of an annotation: CheckLinks(iCheck) answers whether
// the annotation's links to knowledge parameters hold (checking them when
// iCheck is true).
#pragma once

#include "QORInterface.h"

#define QORIZEKJvdLinks_OPERATIONS(OP) OP(bool, CheckLinks, (bool iCheck), (iCheck))
QOR_DECLARE_INTERFACE(QORIZEKJvdLinks, QORBaseUnknown, "QORTPSInterfaces", QORIZEKJvdLinks_OPERATIONS)
