// A domain of a face: one closed boundary of it, made of edges in the order
// the boundary runs through them (an edge's own direction may run against
// the boundary's). Reference counted; holds a reference on each edge.
//
//   GetTypeIdentifier()   the host's type identifier of the domain: loops
//                         answer LoopType (0x8112005); a test may give a
//                         domain another one.
//   GetSide()             1 for the outer boundary, -1 for a hole; 0 when the
//                         side is not known (a test sets it).
#pragma once

#include <vector>

#include "QORBaseUnknown.h"
#include "QOREdge.h"

class QORLoop : public QORBaseUnknown {
 public:
  static constexpr unsigned LoopType = 0x8112005u;

  explicit QORLoop(int iSide = 1);
  ~QORLoop() override;

  static constexpr const char* ClassName() { return "QORLoop"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  unsigned GetTypeIdentifier() const { return type_; }
  void SetTypeIdentifier(unsigned iType) { type_ = iType; }
  int GetSide() const { return side_; }
  void SetSide(int iSide) { side_ = iSide; }

  // Appends an edge (a reference is taken; null is ignored).
  void AddEdge(QOREdge* iEdge);
  // The edges in order, without a reference for the caller.
  const std::vector<QOREdge*>& GetEdges() const { return edges_; }

 private:
  unsigned type_ = LoopType;
  int side_;
  std::vector<QOREdge*> edges_;
};
