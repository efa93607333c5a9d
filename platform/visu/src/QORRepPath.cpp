#include "QORRepPath.h"

#include "QORRep.h"

QORRepPath::QORRepPath(const QORRepPath& iOther)
    : reps_(iOther.reps_), owned_(iOther.owned_), context_(iOther.context_) {
  for (QORRep* rep : owned_) rep->AddRef();
}

QORRepPath& QORRepPath::operator=(const QORRepPath& iOther) {
  if (this == &iOther) return *this;
  for (QORRep* rep : iOther.owned_) rep->AddRef();
  ReleaseOwned();
  reps_ = iOther.reps_;
  owned_ = iOther.owned_;
  context_ = iOther.context_;
  return *this;
}

QORRepPath::~QORRepPath() { ReleaseOwned(); }

void QORRepPath::AddRep(QORRep* iRep) {
  if (iRep) reps_.push_back(iRep);
}

void QORRepPath::AddOwnedRep(QORRep* iRep) {
  if (!iRep) return;
  iRep->AddRef();
  iRep->ReleaseCreatorHold();
  owned_.push_back(iRep);
  reps_.push_back(iRep);
}

QORRep* QORRepPath::operator[](int iIndex) const {
  if (iIndex < 0 || iIndex >= GetSize()) return nullptr;
  return reps_[static_cast<std::size_t>(iIndex)];
}

void QORRepPath::Empty() {
  reps_.clear();
  ReleaseOwned();
}

void QORRepPath::ReleaseOwned() {
  std::vector<QORRep*> owned;
  owned.swap(owned_);
  for (QORRep* rep : owned) rep->Release();
}
