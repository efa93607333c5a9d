#include "QORDrwDottingRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDrwDottingRep, QOR2DCustomRep)

QORDrwDottingRep* QORDrwDottingRep::CreateRep() { return new (std::nothrow) QORDrwDottingRep(); }
