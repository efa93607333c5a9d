// A path of representations from a root rep down to a leaf rep, with the
// interactive context it serves (the host's code of preselection, selection
// and so on). The path points at reps it does not hold: the reps belong to
// the scene graph and outlive the path. The exception are reps made for the
// path alone (transient path elements): AddOwnedRep hands such a rep to the
// path, which holds it, and each copy of the path holds it too; the last
// holder gone frees it.
#pragma once

#include <vector>

class QORRep;

class QORRepPath {
 public:
  QORRepPath();
  QORRepPath(const QORRepPath& iOther);
  QORRepPath& operator=(const QORRepPath& iOther);
  ~QORRepPath();

  void AddRep(QORRep* iRep);  // null is ignored
  void AddChild(QORRep* iRep) { AddRep(iRep); }
  // Appends a rep that its creator hands over to the path (the creator's
  // hold becomes the path's). Null is ignored.
  void AddOwnedRep(QORRep* iRep);
  int GetSize() const { return static_cast<int>(reps_.size()); }
  QORRep* operator[](int iIndex) const;
  QORRep* GetLeafRep() const { return reps_.empty() ? nullptr : reps_.back(); }
  // Removes every rep (the owned ones are let go).
  void Empty();
  // Walks up from the leaf: each call gives the rep above the last one given
  // (the first call the leaf's father); null past the root. Adding or
  // removing reps starts the walk again from the leaf.
  QORRep* NextFatherRep();

  // Paths alive in the process, for leak checks in tests.
  static long GetLivePathCount();

  int GetInteractiveContext() const { return context_; }
  void SetInteractiveContext(int iContext) { context_ = iContext; }

 private:
  void ReleaseOwned();

  std::vector<QORRep*> reps_;
  std::vector<QORRep*> owned_;  // one reference held on each
  int context_ = 0;
  int cursor_ = -1;  // the index last given by NextFatherRep; -1 at the leaf
};
