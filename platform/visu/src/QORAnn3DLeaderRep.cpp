#include "QORAnn3DLeaderRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORAnn3DLeaderRep, QOR3DBagRep)

QORAnn3DLeaderRep* QORAnn3DLeaderRep::CreateRep() { return new (std::nothrow) QORAnn3DLeaderRep(); }
