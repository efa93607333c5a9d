/*
 * Passes the object to the base and keeps a class id and value.
 */
#include "QORModify.h"

QOR_VISU_DEFINE_CLASS(QORModify, QORModelEntityNotification)

QORModify::QORModify(QORBaseUnknown* iObject, const QORIID& iClassId, int iValue)
    : QORModelEntityNotification(iObject), classId_(iClassId), value_(iValue) {}
