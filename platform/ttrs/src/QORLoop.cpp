/*
 * A loop holds one reference for each edge added, keeps them in order of adding, and ignores a
 * null edge.
 */
#include "QORLoop.h"

#include <cstring>

QORLoop::QORLoop(int iSide) : side_(iSide) {}

QORLoop::~QORLoop() {
  for (QOREdge* edge : edges_) edge->Release();
}

int QORLoop::IsAKindOf(const char* iClassName) const {
  if (iClassName && std::strcmp(iClassName, ClassName()) == 0) return 1;
  return QORBaseUnknown::IsAKindOf(iClassName);
}

void QORLoop::AddEdge(QOREdge* iEdge) {
  if (!iEdge) return;
  iEdge->AddRef();
  edges_.push_back(iEdge);
}
