/*
 * Defines the mono-wire rep, whose CreateRep returns null when allocation fails.
 */
#include "QORMonoWireRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORMonoWireRep, QOR3DCustomRep)

QORMonoWireRep* QORMonoWireRep::CreateRep() { return new (std::nothrow) QORMonoWireRep(); }
