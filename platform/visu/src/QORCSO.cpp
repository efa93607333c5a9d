/*
 * Hands out elements in order, then null once they run out.
 */
#include "QORCSO.h"

QORPathElement* QORCSO::NextElement() { return next_ < elements_.size() ? &elements_[next_++] : nullptr; }
