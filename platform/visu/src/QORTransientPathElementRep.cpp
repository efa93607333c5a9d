/*
 * Creates a rep from a path and a mode, or null without memory.
 */
#include "QORTransientPathElementRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORTransientPathElementRep, QORRep)

QORTransientPathElementRep* QORTransientPathElementRep::CreateRep(const QORRepPath& iPath, int iMode) {
  return new (std::nothrow) QORTransientPathElementRep(iPath, iMode);
}
