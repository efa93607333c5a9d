// An entry of a reference frame's table of datums and modifiers
// (QORIZEKDRFServices::GetDRFHashTable): a key whose first character is the
// compartment digit ("1", "2", "3"), a datum (may be null) and the modifier
// names ("degree_of_freedom_constraint_x", "plane", "orientation", ...). An
// entry whose key is contained in the keys of the entries that follow heads
// a group of them. Entries alive are counted, so that a test can see every
// entry it was handed freed.
#pragma once

#include "QORListValQORUnicodeString.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

class QORTPSDRFHashComp {
 public:
  QORTPSDRFHashComp(const QORUnicodeString& iKey, QORBaseUnknown* iDatum, const QORListValQORUnicodeString& iModifiers);
  QORTPSDRFHashComp(const QORTPSDRFHashComp& iOther);
  QORTPSDRFHashComp& operator=(const QORTPSDRFHashComp&) = default;
  ~QORTPSDRFHashComp();

  const QORUnicodeString& GetKey() const { return key_; }
  const QORBaseUnknown_var& GetDatum() const { return datum_; }
  const QORListValQORUnicodeString& GetModifiers() const { return modifiers_; }

  // The entries alive now (counted by the platform, wherever they are freed).
  static int LiveCount();

 private:
  QORUnicodeString key_;
  QORBaseUnknown_var datum_;
  QORListValQORUnicodeString modifiers_;
};
