/*
 * Registers a text bag rep whose factory yields null without memory.
 */
#include "QORDrwCpxText2DBagRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDrwCpxText2DBagRep, QOR2DBagRep)

QORDrwCpxText2DBagRep* QORDrwCpxText2DBagRep::CreateRep() { return new (std::nothrow) QORDrwCpxText2DBagRep(); }
