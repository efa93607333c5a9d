#include "QORDrwColoringRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDrwColoringRep, QOR2DCustomRep)

QORDrwColoringRep* QORDrwColoringRep::CreateRep() { return new (std::nothrow) QORDrwColoringRep(); }
