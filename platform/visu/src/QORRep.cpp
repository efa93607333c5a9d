/*
 * Keeps a graph of representations alive through counted references and parent links; FreeIfUnheld
 * deletes a rep once it has neither. The creator's hold is a reference marked by creatorHold_,
 * which AddChild gives up when a parent takes over. Links are stored on both sides, so each change
 * must update children_ and parents_ together.
 */
#include "QORRep.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<long> liveReps{0};

void EraseOne(std::vector<QORRep*>& ioList, const QORRep* iRep) {
  auto found = std::find(ioList.begin(), ioList.end(), iRep);
  if (found != ioList.end()) ioList.erase(found);
}
}  // namespace

QOR_VISU_DEFINE_CLASS(QORRep, QORBaseUnknown)

QORRep::QORRep() { ++liveReps; }

QORRep::~QORRep() {
  DetachFromParents();
  std::vector<QORRep*> children;
  // The list is emptied before any child is freed, so nothing that runs meanwhile can walk a
  // half-updated one.
  children.swap(children_);
  for (QORRep* child : children) {
    EraseOne(child->parents_, this);
    child->FreeIfUnheld();
  }
  --liveReps;
}

long QORRep::GetLiveRepCount() { return liveReps.load(); }

ULONG QORRep::AddRef() { return static_cast<ULONG>(++references_); }

ULONG QORRep::Release() {
  // A rep held only by its parents has no references; a surplus call leaves it alone.
  if (references_ <= 0) return 0;
  // The count is copied because the next call may delete this object.
  const long count = --references_;
  FreeIfUnheld();
  return static_cast<ULONG>(count);
}

void QORRep::ReleaseCreatorHold() {
  if (!creatorHold_) return;
  creatorHold_ = false;
  Release();
}

// Takes the rep out of the graph and gives up the creator's hold, but other references still keep
// it alive.
void QORRep::Destroy() {
  DetachFromParents();
  if (creatorHold_) {
    creatorHold_ = false;
    --references_;
  }
  FreeIfUnheld();
}

void QORRep::FreeIfUnheld() {
  if (parents_.empty() && references_ <= 0) delete this;
}

void QORRep::DetachFromParents() {
  std::vector<QORRep*> parents;
  parents.swap(parents_);
  for (QORRep* parent : parents) EraseOne(parent->children_, this);
}

// Climbs through all parents recursively, which ends because AddChild refuses any link that would
// close a cycle.
bool QORRep::IsAncestorOf(const QORRep* iRep) const {
  if (!iRep) return false;
  for (const QORRep* parent : iRep->parents_)
    if (parent == this || IsAncestorOf(parent)) return true;
  return false;
}

HRESULT QORRep::AddChild(QORRep* iChild) {
  if (!iChild || iChild == this || iChild->IsAncestorOf(this)) return E_INVALIDARG;
  // A repeated add changes nothing, so a creator's hold is not used up by it.
  if (std::find(children_.begin(), children_.end(), iChild) != children_.end()) return S_FALSE;
  children_.push_back(iChild);
  iChild->parents_.push_back(this);
  if (iChild->creatorHold_) {
    iChild->creatorHold_ = false;
    --iChild->references_;  // the parent now holds it; it has a parent, so it stays
  }
  return S_OK;
}

HRESULT QORRep::RemoveChild(QORRep* iChild) {
  auto found = std::find(children_.begin(), children_.end(), iChild);
  if (!iChild || found == children_.end()) return E_FAIL;
  children_.erase(found);
  EraseOne(iChild->parents_, this);
  if (iChild->parents_.empty() && iChild->references_ <= 0) {
    // Nobody holds it any more: it goes back to the caller.
    iChild->creatorHold_ = true;
    iChild->references_ = 1;
  }
  return S_OK;
}

// Unlike RemoveChild, which returns an unheld child to the caller, this deletes such children.
void QORRep::Empty() {
  std::vector<QORRep*> children;
  children.swap(children_);
  for (QORRep* child : children) {
    EraseOne(child->parents_, this);
    child->FreeIfUnheld();
  }
}

const std::vector<QORRep*>* QORRep::GetChildren() const { return children_.empty() ? nullptr : &children_; }

QORRep* QORRep::GetChild(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(iIndex)];
}

void QORRep::SetNewId(const QORModelIdentificator& iId) {
  if (id_)
    *id_ = iId;
  else
    id_ = std::make_unique<QORModelIdentificator>(iId);
}

void QORRep::SetFiltered(QORRep* iRep, int iFiltered) {
  if (iRep) iRep->SetFiltered(iFiltered);
}

void QORRep::ComputeBoundingElement(int iRecursive) {
  if (!iRecursive) return;
  for (QORRep* child : children_) child->ComputeBoundingElement(iRecursive);
}

void QORRep::SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha) {
  attributes_.SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
}
