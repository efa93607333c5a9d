/*
 * Keeps an ordered path of reps and a cursor that climbs from the leaf to the root. Only reps
 * added by AddOwnedRep are referenced; those from AddRep must be kept alive by the caller.
 */
#include "QORRepPath.h"

#include "QORRep.h"

namespace {
long livePaths = 0;
}

QORRepPath::QORRepPath() { ++livePaths; }

QORRepPath::QORRepPath(const QORRepPath& iOther)
    : reps_(iOther.reps_), owned_(iOther.owned_), context_(iOther.context_) {
  ++livePaths;
  for (QORRep* rep : owned_) rep->AddRef();
}

long QORRepPath::GetLivePathCount() { return livePaths; }

QORRep* QORRepPath::NextFatherRep() {
  // A negative cursor means the climb starts at the leaf. With three reps the calls return index
  // 1, index 0, then null until the cursor is reset.
  if (cursor_ < 0) cursor_ = GetSize() - 1;
  if (cursor_ <= 0) {
    cursor_ = 0;
    return nullptr;
  }
  --cursor_;
  return reps_[static_cast<std::size_t>(cursor_)];
}

QORRepPath& QORRepPath::operator=(const QORRepPath& iOther) {
  if (this == &iOther) return *this;
  // New references come before the old are dropped, so a rep owned by both paths survives.
  for (QORRep* rep : iOther.owned_) rep->AddRef();
  ReleaseOwned();
  reps_ = iOther.reps_;
  owned_ = iOther.owned_;
  context_ = iOther.context_;
  return *this;
}

QORRepPath::~QORRepPath() {
  ReleaseOwned();
  --livePaths;
}

void QORRepPath::AddRep(QORRep* iRep) {
  if (iRep) reps_.push_back(iRep);
  cursor_ = -1;
}

void QORRepPath::AddOwnedRep(QORRep* iRep) {
  if (!iRep) return;
  iRep->AddRef();
  // The path's reference must come first, or this could free the rep.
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
  cursor_ = -1;
}

void QORRepPath::ReleaseOwned() {
  std::vector<QORRep*> owned;
  owned.swap(owned_);
  for (QORRep* rep : owned) rep->Release();
}
