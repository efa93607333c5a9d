// The notification that an object was created under a father: the child and
// the father (a reference held on each) and the creation mode the sender
// chooses (0: an ordinary creation).
#pragma once

#include "QORNotification.h"
#include "QORVar.h"

class QORCreate : public QORNotification {
  QOR_VISU_DECLARE_CLASS(QORCreate)
 public:
  QORCreate(QORBaseUnknown* iChild, QORBaseUnknown* iFather, int iMode);

  QORBaseUnknown* GetChild() const { return child_.get(); }
  QORBaseUnknown* GetFather() const { return father_.get(); }
  int GetMode() const { return mode_; }

 private:
  QORBaseUnknown_var child_;
  QORBaseUnknown_var father_;
  int mode_;
};
