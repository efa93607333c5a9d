// Checked down-cast of a platform object to one of its classes: null when
// the object is not of that class.
#pragma once

template <class T, class U>
T* QORSysDynamicCast(U* iObject) {
  return dynamic_cast<T*>(iObject);
}
