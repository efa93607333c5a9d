// A 3D primitive of facets (QOR3DPlanarFaceGP: of a planar face): vertices (x, y, z floats) drawn as
// triangles, triangle strips and triangle fans. Indices are offsets into the
// vertex array (a multiple of 3: the index of the vertex's x); the normal
// array holds one normal per vertex, or a single normal for all of them. The
// last two arguments are the vertex format and the drawing flags, kept as
// given. Everything is copied.
#pragma once

#include <vector>

#include "QORGeomTriangleClash.h"
#include "QORGraphicPrimitive.h"

class QOR3DFaceGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR3DFaceGP)
 public:
  // iVertexFloats and iNormalFloats count floats; iTriangleCount triangles
  // (3 indices each); iStripCount strips of iStripVertexCounts[k] indices
  // each, one after the other in iStrips; the same for fans.
  QOR3DFaceGP(const float* iVertices, int iVertexFloats, const float* iNormals, int iNormalFloats,
                    const int* iTriangles, int iTriangleCount, const int* iStrips, int iStripCount,
                    const int* iStripVertexCounts, const int* iFans, int iFanCount, const int* iFanVertexCounts,
                    const float* iTexture, int iVertexFormat, int iDrawFlags);

  const std::vector<float>& GetVertices() const { return vertices_; }
  const std::vector<float>& GetNormals() const { return normals_; }
  int GetTriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  int GetStripCount() const { return static_cast<int>(stripCounts_.size()); }
  int GetFanCount() const { return static_cast<int>(fanCounts_.size()); }
  const std::vector<int>& GetStrips() const { return strips_; }
  int GetVertexFormat() const { return vertexFormat_; }
  int GetDrawFlags() const { return drawFlags_; }
  bool HasTexture() const { return hasTexture_; }
  const std::vector<int>& GetTriangles() const { return triangles_; }
  const std::vector<int>& GetStripVertexCounts() const { return stripCounts_; }
  const std::vector<int>& GetFans() const { return fans_; }
  const std::vector<int>& GetFanVertexCounts() const { return fanCounts_; }

  // The values the primitive keeps beside its arrays for drawing: three
  // vectors of 3 floats and one float (zero at start).
  void SetPrecomputed(const float iVectors[9], float iValue);
  void GetPrecomputed(float oVectors[9], float& oValue) const;

  // Every facet as a triangle (strips and fans unrolled), in double precision.
  void GetFacets(std::vector<QORGeomTriangle>& ioFacets) const;
  void AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const override;

 private:
  QORMathPoint Vertex(int iIndex) const;
  std::vector<float> vertices_, normals_;
  std::vector<int> triangles_, strips_, stripCounts_, fans_, fanCounts_;
  bool hasTexture_;
  float precomputed_[9] = {};
  float precomputedValue_ = 0.0f;
  int vertexFormat_, drawFlags_;
};
