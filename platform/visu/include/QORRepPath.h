// A path of representations from a root rep down to a leaf rep, with the
// interactive context it serves (the host's code of preselection, selection
// and so on). The path points at reps it does not hold: the reps belong to
// the scene graph and outlive the path.
#pragma once

#include <vector>

class QORRep;

class QORRepPath {
 public:
  QORRepPath() = default;

  void AddRep(QORRep* iRep);  // null is ignored
  void AddChild(QORRep* iRep) { AddRep(iRep); }
  int GetSize() const { return static_cast<int>(reps_.size()); }
  QORRep* operator[](int iIndex) const;
  QORRep* GetLeafRep() const { return reps_.empty() ? nullptr : reps_.back(); }
  void Empty() { reps_.clear(); }

  int GetInteractiveContext() const { return context_; }
  void SetInteractiveContext(int iContext) { context_ = iContext; }

 private:
  std::vector<QORRep*> reps_;
  int context_ = 0;
};
