/*
 * Registers an indicator bag rep whose factory yields null without memory.
 */
#include "QORAnnIndicatorSetRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORAnnIndicatorSetRep, QOR2DBagRep)

QORAnnIndicatorSetRep* QORAnnIndicatorSetRep::CreateRep() { return new (std::nothrow) QORAnnIndicatorSetRep(); }
