/*
 * Implements the factory's ownership of what it makes: bodies and other geometry sit in two lists,
 * each entry with a reference of its own beside the caller's. Creation and Keep add entries,
 * Remove and Clear give the references back. A body also points back at its factory, a link cut
 * before the list lets go of it.
 */
#include "QORBody.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "QORDomain.h"
#include "QORLine.h"
#include "QORPoint.h"

int QORBody::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}

// Indexes start at 1: with 3 domains, 3 reads element 2, while 0 and 4 give null. Each call makes
// a new object, so pointers from two calls differ.
QORDomain* QORBody::GetDomain(int iIndex) const {
  const std::vector<QORGeomShape> domains = shape_.Domains();
  if (iIndex < 1 || iIndex > static_cast<int>(domains.size())) return nullptr;
  return new (std::nothrow) QORDomain(domains[iIndex - 1]);
}

QORGeoFactory::QORGeoFactory(double iResolution) : resolution_(iResolution) {
  tolerance_.SetEpsgForLengthTest(iResolution);
  // Squared to match squared lengths: a resolution of 0.001 gives 0.000001.
  tolerance_.SetEpsgForSquareLengthTest(iResolution * iResolution);
  tolerance_.SetEpsgForSegmentTest(iResolution);
}

QORGeoFactory::~QORGeoFactory() { Clear(); }

int QORGeoFactory::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}

QORBody* QORGeoFactory::CreateBody(const QORGeomShape& iShape) {
  if (iShape.IsNull()) return nullptr;
  auto* body = new (std::nothrow) QORBody(this, iShape);
  if (!body) return nullptr;
  bodies_.push_back(body);
  body->AddRef();
  return body;
}

QORPoint* QORGeoFactory::CreatePoint(const QORMathPoint& iPoint) {
  auto* point = new (std::nothrow) QORPoint(iPoint);
  if (!point) return nullptr;
  geometry_.push_back(point);
  point->AddRef();
  return point;
}

QORLine* QORGeoFactory::CreateLine(const QORMathPoint& iOrigin, const QORMathVector& iDirection) {
  QORLine* line = QORLine::Create(iOrigin, iDirection);
  if (!line) return nullptr;
  geometry_.push_back(line);
  line->AddRef();
  return line;
}

// The caller's own reference is untouched. Refusing an object already listed keeps one entry and
// one reference per object, which a single Remove undoes.
bool QORGeoFactory::Keep(QORBaseUnknown* iGeometry) {
  if (!iGeometry || Holds(iGeometry)) return false;
  geometry_.push_back(iGeometry);
  iGeometry->AddRef();
  return true;
}

HRESULT QORGeoFactory::Remove(QORBaseUnknown* iObject) {
  auto body = std::find(bodies_.begin(), bodies_.end(), iObject);
  if (iObject && body != bodies_.end()) {
    QORBody* removed = *body;
    bodies_.erase(body);
    // Must come before Release, which may destroy the body; if others still hold it, it no longer
    // points here.
    removed->factory_ = nullptr;
    removed->Release();
    return S_OK;
  }
  auto geometry = std::find(geometry_.begin(), geometry_.end(), iObject);
  if (!iObject || geometry == geometry_.end()) return E_FAIL;
  geometry_.erase(geometry);
  iObject->Release();
  return S_OK;
}

void QORGeoFactory::Clear() {
  std::vector<QORBody*> bodies;
  // Swapping first leaves the member list empty before any release can run a destructor.
  bodies.swap(bodies_);
  for (QORBody* body : bodies) {
    body->factory_ = nullptr;
    body->Release();
  }
  std::vector<QORBaseUnknown*> geometry;
  geometry.swap(geometry_);
  for (QORBaseUnknown* object : geometry) object->Release();
}

bool QORGeoFactory::Holds(const QORBaseUnknown* iObject) const {
  return iObject && (std::find(bodies_.begin(), bodies_.end(), iObject) != bodies_.end() ||
                     std::find(geometry_.begin(), geometry_.end(), iObject) != geometry_.end());
}
