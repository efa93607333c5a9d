/*
 * Wraps a pick path in an object of its own; Create yields null when memory runs out.
 */
#include "QORAnnDimDecodeGraphic.h"

#include <new>

QORAnnDimDecodeGraphic::QORAnnDimDecodeGraphic(const QORPickPath& iPickPath)
    : QORObject("QORAnnDimDecodeGraphic"), pickPath_(iPickPath) {}

QORAnnDimDecodeGraphic* QORAnnDimDecodeGraphic::Create(const QORPickPath& iPickPath) {
  return new (std::nothrow) QORAnnDimDecodeGraphic(iPickPath);
}
