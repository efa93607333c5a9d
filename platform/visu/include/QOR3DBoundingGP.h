// Base of the 3D primitives whose arrays a caller reads out. What a caller
// reads (Arrays) are copies it owns: Clear frees them and leaves the
// primitive, which keeps its own arrays, as it was.
#pragma once

#include "QORGraphicPrimitive.h"

class QOR3DBoundingGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR3DBoundingGP)
 public:
  struct Arrays {
    float* vertices = nullptr;  // 3 floats a vertex
    int vertexCount = 0;
    int stripCount = 0;
    int* stripVertexCounts = nullptr;  // the vertex count of each strip
    int* strips = nullptr;             // the strips' entries, one strip after the other:
                                       // offsets into vertices (3 per vertex)
  };
  // Frees the copies and empties the record.
  static void Clear(Arrays& ioArrays);
};
