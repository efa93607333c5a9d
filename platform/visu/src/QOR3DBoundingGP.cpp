/*
 * Frees a set of arrays allocated with new[] and resets the structure, so that no freed pointer
 * stays in it.
 */
#include "QOR3DBoundingGP.h"

QOR_VISU_DEFINE_CLASS(QOR3DBoundingGP, QORGraphicPrimitive)

void QOR3DBoundingGP::Clear(Arrays& ioArrays) {
  delete[] ioArrays.vertices;
  delete[] ioArrays.stripVertexCounts;
  delete[] ioArrays.strips;
  ioArrays = Arrays();
}
