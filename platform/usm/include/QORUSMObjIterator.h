// The host's base of the iterators an enumerator of slide objects makes; the
// slide service deletes an iterator when done with it.
#pragma once

#include "QORTypes.h"

class QORUSMObject;

class QORUSMObjIterator {
 public:
  virtual ~QORUSMObjIterator() = default;
  // Hands the next object over; a failure ends the enumeration.
  virtual HRESULT Next(QORUSMObject& oObject) = 0;
};
