/*
 * Registers a 2D bag rep whose factory yields null without memory.
 */
#include "QORDftGDT2DBagRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDftGDT2DBagRep, QOR2DBagRep)

QORDftGDT2DBagRep* QORDftGDT2DBagRep::CreateRep() { return new (std::nothrow) QORDftGDT2DBagRep(); }
