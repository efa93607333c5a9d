/*
 * Passes its three arguments unchanged to QORModify and adds no state.
 */
#include "QORTPSModify.h"

QOR_VISU_DEFINE_CLASS(QORTPSModify, QORModify)

QORTPSModify::QORTPSModify(QORBaseUnknown* iObject, const QORIID& iClassId, int iValue)
    : QORModify(iObject, iClassId, iValue) {}
