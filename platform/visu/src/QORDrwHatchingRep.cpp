#include "QORDrwHatchingRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDrwHatchingRep, QOR2DCustomRep)

QORDrwHatchingRep* QORDrwHatchingRep::CreateRep() { return new (std::nothrow) QORDrwHatchingRep(); }
