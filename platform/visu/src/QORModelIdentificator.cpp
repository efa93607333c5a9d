/*
 * Identifies a model by number or by object; a null object leaves byObject_ false.
 */
#include "QORModelIdentificator.h"

QORModelIdentificator::QORModelIdentificator(int iId) : id_(iId) {}

QORModelIdentificator::QORModelIdentificator(QORBaseUnknown* iObject)
    : byObject_(iObject != nullptr), object_(QORQuery<QORBaseUnknown>(iObject).get()) {}
