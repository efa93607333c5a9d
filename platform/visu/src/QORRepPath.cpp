#include "QORRepPath.h"

void QORRepPath::AddRep(QORRep* iRep) {
  if (iRep) reps_.push_back(iRep);
}

QORRep* QORRepPath::operator[](int iIndex) const {
  if (iIndex < 0 || iIndex >= GetSize()) return nullptr;
  return reps_[static_cast<std::size_t>(iIndex)];
}
