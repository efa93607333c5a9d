/*
 * Gives graphic primitives their base behaviour: an atomic count of live instances, kept by
 * constructor and destructor, and bounding methods that add nothing.
 */
#include "QORGraphicPrimitive.h"

#include <atomic>

namespace {
std::atomic<long> livePrimitives{0};
}

QOR_VISU_DEFINE_CLASS(QORGraphicPrimitive, QORBaseUnknown)

QORGraphicPrimitive::QORGraphicPrimitive() { ++livePrimitives; }
QORGraphicPrimitive::~QORGraphicPrimitive() { --livePrimitives; }

void QORGraphicPrimitive::AddTo2DBox(QOR2DBoundingBox&) const {}
void QORGraphicPrimitive::AddTo3DSphere(QOR3DBoundingSphere&) const {}

long QORGraphicPrimitive::GetLivePrimitiveCount() { return livePrimitives.load(); }
