// Bodies built cell by cell: an empty body, its domains, their cells.
#include <new>

#include "QORBody.h"
#include "QORDomain.h"

// All four arguments are ignored. The body starts with a null shape, which the overload taking a
// shape refuses, and gets its content through AddDomain.
QORBody* QORGeoFactory::CreateBody(int, const char*, int, int) {
  auto* body = new (std::nothrow) QORBody(this, QORGeomShape());
  if (!body) return nullptr;
  bodies_.push_back(body);
  body->AddRef();
  return body;
}

QORDomain* QORBody::CreateDomain(int, int, int) { return new (std::nothrow) QORDomain(QORGeomShape()); }

HRESULT QORBody::AddDomain(QORDomain* iDomain, int) {
  if (!iDomain || iDomain->GetShape().IsNull()) return E_INVALIDARG;
  std::vector<QORGeomShape> domains = shape_.Domains();
  domains.push_back(iDomain->GetShape());
  // One domain is stored as it is; a compound is built only from the second on.
  shape_ = domains.size() == 1 ? domains.front() : QORGeomShape::MakeCompound(domains);
  return S_OK;
}

// Only a negative orientation reverses the cell; 0 counts as forward. The first cell becomes the
// shape itself, later ones turn it into a compound.
HRESULT QORDomain::AddCell(const QORGeomShape& iCell, int iOrientation) {
  if (iCell.IsNull()) return E_INVALIDARG;
  const QORGeomShape cell = iOrientation < 0 ? iCell.Reversed() : iCell;
  if (shape_.IsNull()) {
    shape_ = cell;
    return S_OK;
  }
  std::vector<QORGeomShape> cells = shape_.Domains();
  cells.push_back(cell);
  shape_ = QORGeomShape::MakeCompound(cells);
  return S_OK;
}
