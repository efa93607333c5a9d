// A transient element of a rep path: a representation made only to stand in
// a rep path for a whole path of its own (a copy kept inside it), so that one
// highlight can show several paths at once (an annotation's text and each of
// its 3D leaders). It draws nothing and is never put into the scene graph;
// the rep path it is handed to holds it (QORRepPath::AddOwnedRep).
#pragma once

#include "QORRep.h"
#include "QORRepPath.h"

class QORTransientPathElementRep : public QORRep {
  QOR_VISU_DECLARE_CLASS(QORTransientPathElementRep)
 public:
  // A new element over a copy of iPath (held by the caller as its creator);
  // null when it cannot be allocated. The mode is the host's code of how the
  // path is shown, kept as given.
  static QORTransientPathElementRep* CreateRep(const QORRepPath& iPath, int iMode);

  const QORRepPath& GetPath() const { return path_; }
  int GetMode() const { return mode_; }

 protected:
  QORTransientPathElementRep(const QORRepPath& iPath, int iMode) : path_(iPath), mode_(iMode) {}
  ~QORTransientPathElementRep() override = default;

 private:
  QORRepPath path_;
  int mode_;
};
