/*
 * Creates surfacic reps; CreateRep returns null when memory runs out.
 */
#include "QORSurfacicRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORSurfacicRep, QOR3DCustomRep)

QORSurfacicRep* QORSurfacicRep::CreateRep() { return new (std::nothrow) QORSurfacicRep(); }
