/*
 * Builds a QORModify under IID_QORBaseUnknown whose value is the show flag.
 */
#include "QORModifyShowAttribut.h"

QOR_VISU_DEFINE_CLASS(QORModifyShowAttribut, QORModify)

QORModifyShowAttribut::QORModifyShowAttribut(QORBaseUnknown* iObject, int iShow)
    : QORModify(iObject, IID_QORBaseUnknown, iShow) {}
