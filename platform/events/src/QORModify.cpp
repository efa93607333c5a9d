#include "QORModify.h"

QOR_VISU_DEFINE_CLASS(QORModify, QORNotification)

QORModify::QORModify(QORBaseUnknown* iObject, const QORIID& iClassId, int iValue)
    : object_(iObject), classId_(iClassId), value_(iValue) {}
