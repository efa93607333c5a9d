// The 2D representation of a leader of a drafting annotation (its line and
// end symbol). ApplyVisProperties gives it the colour, line type and width of
// the values (its own attribute set and its primitives'); each call is counted
// and its values kept.
#pragma once

#include "QOR2DCustomRep.h"
#include "QORVisPropertiesValues.h"

class QORDrwLeaderRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwLeaderRep)
 public:
  QORDrwLeaderRep() = default;
  static QORDrwLeaderRep* CreateRep();  // null when it cannot be allocated

  HRESULT ApplyVisProperties(const QORVisPropertiesValues& iValues);
  int GetVisPropertiesCount() const { return calls_; }
  const QORVisPropertiesValues& GetLastVisProperties() const { return last_; }

 protected:
  ~QORDrwLeaderRep() override = default;

 private:
  int calls_ = 0;
  QORVisPropertiesValues last_;
};
