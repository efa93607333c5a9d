/*
 * Keeps the geometry of a faceted face as flat arrays and turns it into separate triangles on
 * request. The constructor copies the caller's vertices, normals, triangles, strips and fans, so
 * the caller's buffers can go afterwards. GetFacets walks the three index lists in turn and
 * resolves each index through Vertex. The bounding sphere is fed from the vertex array directly,
 * whether or not an index refers to a vertex.
 */
#include "QOR3DFaceGP.h"

#include <algorithm>
#include <numeric>

QOR_VISU_DEFINE_CLASS(QOR3DFaceGP, QORGraphicPrimitive)

namespace {

// A null source or a count of zero or less leaves the target as it was, here empty.
void Copy(std::vector<int>& oTo, const int* iFrom, int iCount) {
  if (iFrom && iCount > 0) oTo.assign(iFrom, iFrom + iCount);
}

}  // namespace

QOR3DFaceGP::QOR3DFaceGP(const float* iVertices, int iVertexFloats, const float* iNormals,
                                     int iNormalFloats, const int* iTriangles, int iTriangleCount, const int* iStrips,
                                     int iStripCount, const int* iStripVertexCounts, const int* iFans, int iFanCount,
                                     const int* iFanVertexCounts, const float* iTexture, int iVertexFormat,
                                     int iDrawFlags)
    : hasTexture_(iTexture != nullptr), vertexFormat_(iVertexFormat), drawFlags_(iDrawFlags) {
  if (iVertices && iVertexFloats > 0) vertices_.assign(iVertices, iVertices + iVertexFloats);
  if (iNormals && iNormalFloats > 0) normals_.assign(iNormals, iNormals + iNormalFloats);
  Copy(triangles_, iTriangles, 3 * iTriangleCount);
  Copy(stripCounts_, iStripVertexCounts, iStripCount);
  // The strip counts must be copied first, since their sum is the length of the index array:
  // counts 4 and 3 mean 7 indices. Fans work the same way.
  Copy(strips_, iStrips, std::accumulate(stripCounts_.begin(), stripCounts_.end(), 0));
  Copy(fanCounts_, iFanVertexCounts, iFanCount);
  Copy(fans_, iFans, std::accumulate(fanCounts_.begin(), fanCounts_.end(), 0));
}

// The index is an offset into the float array, not a vertex number: 3 reads floats 3, 4 and 5.
// With 9 floats, 6 is the last valid offset and 7 yields a default point.
QORMathPoint QOR3DFaceGP::Vertex(int iIndex) const {
  if (iIndex < 0 || static_cast<std::size_t>(iIndex) + 2 >= vertices_.size()) return QORMathPoint();
  const auto i = static_cast<std::size_t>(iIndex);
  return QORMathPoint(vertices_[i], vertices_[i + 1], vertices_[i + 2]);
}

void QOR3DFaceGP::GetFacets(std::vector<QORGeomTriangle>& ioFacets) const {
  for (std::size_t k = 0; k + 2 < triangles_.size(); k += 3)
    ioFacets.push_back({Vertex(triangles_[k]), Vertex(triangles_[k + 1]), Vertex(triangles_[k + 2])});
  std::size_t start = 0;
  for (int count : stripCounts_) {
    // A strip's triangles alternate their turn so that all face one way.
    for (int k = 0; k + 2 < count; ++k) {
      // Strip 0, 3, 6, 9 gives (0, 3, 6) and then, with the first two swapped, (6, 3, 9).
      const int a = strips_[start + k], b = strips_[start + k + 1], c = strips_[start + k + 2];
      if (k % 2 == 0)
        ioFacets.push_back({Vertex(a), Vertex(b), Vertex(c)});
      else
        ioFacets.push_back({Vertex(b), Vertex(a), Vertex(c)});
    }
    start += static_cast<std::size_t>(count);
  }
  start = 0;
  for (int count : fanCounts_) {
    // All triangles of a fan share its first vertex, so a fan of 4 gives (0, 1, 2) and (0, 2, 3)
    // by position.
    for (int k = 1; k + 1 < count; ++k)
      ioFacets.push_back({Vertex(fans_[start]), Vertex(fans_[start + k]), Vertex(fans_[start + k + 1])});
    start += static_cast<std::size_t>(count);
  }
}

void QOR3DFaceGP::AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const {
  for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3)
    ioSphere.AddPoint(vertices_[i], vertices_[i + 1], vertices_[i + 2]);
}

void QOR3DFaceGP::SetPrecomputed(const float iVectors[9], float iValue) {
  std::copy(iVectors, iVectors + 9, precomputed_);
  precomputedValue_ = iValue;
}

void QOR3DFaceGP::GetPrecomputed(float oVectors[9], float& oValue) const {
  std::copy(precomputed_, precomputed_ + 9, oVectors);
  oValue = precomputedValue_;
}
