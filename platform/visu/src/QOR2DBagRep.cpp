#include "QOR2DBagRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QOR2DBagRep, QOR2DRep)

QOR2DBagRep* QOR2DBagRep::CreateRep() { return new (std::nothrow) QOR2DBagRep(); }
