/*
 * Compares two sets element by element and lists how each pair meets: clash, contact or inclusion.
 * Run turns each set into operands, intersects their triangles, and tries the ray test for
 * inclusion only on pairs that neither cut nor touch. Both sets must be given before Run. The new
 * list replaces the former result only when the comparison is complete, and GetResult hands it out
 * with a reference for the caller.
 */
#include "QORPolyVisuSimpleClashOper.h"

#include <cmath>
#include <map>
#include <new>
#include <tuple>

#include "QORMathVector.h"

namespace {

int& RunCount() {
  static int count = 0;
  return count;
}

using Key = std::tuple<long long, long long, long long>;

// Snaps a point to a grid whose pitch is the tolerance, so vertices that differ by rounding can
// share a key: with tol 0.1, both 1.02 and 0.98 give 10. The tolerance is a divisor and must be
// positive.
Key KeyOf(const QORMathPoint& p, double tol) {
  return {std::llround(p.GetX() / tol), std::llround(p.GetY() / tol), std::llround(p.GetZ() / tol)};
}

// Each edge of the facets shared by exactly two facets.
bool IsWaterTight(const std::vector<QORGeomTriangle>& iFacets, double tol) {
  std::map<std::pair<Key, Key>, int> edges;
  for (const QORGeomTriangle& t : iFacets) {
    const Key k[3] = {KeyOf(t.a, tol), KeyOf(t.b, tol), KeyOf(t.c, tol)};
    for (int i = 0; i < 3; ++i) {
      Key a = k[i], b = k[(i + 1) % 3];
      // An edge whose two ends snap to one key has no length at this tolerance and is not counted.
      if (a == b) continue;
      // Two neighbouring facets may run along their common edge in opposite directions; ordering
      // the ends makes both count under one key.
      if (b < a) std::swap(a, b);
      ++edges[{a, b}];
    }
  }
  if (edges.empty()) return false;
  for (const auto& [edge, count] : edges)
    if (count != 2) return false;
  return true;
}

// A point inside the closed facets: the count of facets that a ray from the
// point crosses is odd (the ray's direction chosen off every axis).
bool IsInside(const QORMathPoint& iPoint, const std::vector<QORGeomTriangle>& iFacets) {
  const QORMathVector d = QORMathVector(0.5773, 0.5774, 0.5775).Normalized();
  int crossings = 0;
  for (const QORGeomTriangle& t : iFacets) {
    const QORMathVector e1 = t.b - t.a, e2 = t.c - t.a;
    const QORMathVector p = d ^ e2;
    const double det = e1 * p;
    // The ray is parallel to the facet, or the facet has no area; skipping it also avoids dividing
    // by almost zero.
    if (std::fabs(det) < 1e-14) continue;
    const QORMathVector s = iPoint - t.a;
    const double u = (s * p) / det;
    if (u < 0.0 || u > 1.0) continue;
    const QORMathVector q = s ^ e1;
    const double v = (d * q) / det;
    if (v < 0.0 || u + v > 1.0) continue;
    // Only hits ahead of the point count. Dividing by the signed det lets facets of either
    // orientation count alike.
    if ((e2 * q) / det > 0.0) ++crossings;
  }
  return crossings % 2 == 1;
}

struct Operand {
  int identifier;
  std::vector<QORGeomTriangle> facets;
};

std::vector<Operand> Elements(const QORPolyVisuBVHTreeSet& iSet, int iGranularity) {
  std::vector<Operand> operands;
  for (const QORPolyVisuBVHTreeSet::Element& e : iSet.GetElements()) {
    // With a granularity of zero or less the whole set becomes one operand under the first
    // element's identifier: sets of 3 and 4 elements then give 1 pair instead of 12.
    if (iGranularity <= 0 && !operands.empty()) {
      operands.front().facets.insert(operands.front().facets.end(), e.facets.begin(), e.facets.end());
      continue;
    }
    operands.push_back({e.identifier, e.facets});
  }
  return operands;
}

}  // namespace

QORPolyVisuSimpleClashOper::QORPolyVisuSimpleClashOper(const QORTolerance& iTolerance)
    : tolerance_(iTolerance.EpsgForLengthTest()) {}

QORPolyVisuSimpleClashOper::~QORPolyVisuSimpleClashOper() {
  if (result_) result_->Release();
}

HRESULT QORPolyVisuSimpleClashOper::Run() {
  if (!first_ || !second_) return E_FAIL;
  auto* list = new (std::nothrow) QORPolyInterferenceList();
  if (!list) return E_OUTOFMEMORY;
  const std::vector<Operand> firsts = Elements(*first_, granularity_);
  const std::vector<Operand> seconds = Elements(*second_, granularity_);
  for (const Operand& a : firsts) {
    for (const Operand& b : seconds) {
      // The break leaves only the inner loop, but the test comes first for each later operand too,
      // so nothing more is intersected.
      if (stopAtFirst_ && list->Size() > 0) break;
      const QORGeomTriangleClash meeting = QORGeomIntersectTriangles(a.facets, b.facets, tolerance_);
      if (!meeting.segments.empty()) {
        std::vector<QORGeomPolyline> curve;
        if (curves_) curve = QORGeomChainSegments(meeting.segments, tolerance_);
        list->Append(std::make_unique<QORPolyClashInterf>(QORPolyClashInterf::Clash, a.identifier, b.identifier,
                                                          std::move(curve)));
      } else if (meeting.touchingPairs > 0) {
        list->Append(std::make_unique<QORPolyClashInterf>(QORPolyClashInterf::Contact, a.identifier, b.identifier,
                                                          std::vector<QORGeomPolyline>()));
      } else if (inclusion_ && !a.facets.empty() && !b.facets.empty()) {
        // With the watertightness check off, facets are taken as closed without being examined.
        const bool aClosed = !waterTightness_ || IsWaterTight(a.facets, tolerance_);
        const bool bClosed = !waterTightness_ || IsWaterTight(b.facets, tolerance_);
        // Either element may enclose the other, so both directions are tried. One vertex is enough
        // for a connected element, since its facets neither cut nor touch the other's.
        if ((bClosed && IsInside(a.facets.front().a, b.facets)) || (aClosed && IsInside(b.facets.front().a, a.facets)))
          list->Append(std::make_unique<QORPolyClashInterf>(QORPolyClashInterf::Inclusion, a.identifier, b.identifier,
                                                            std::vector<QORGeomPolyline>()));
      }
    }
  }
  // Callers who got the former list from GetResult hold their own reference to it.
  if (result_) result_->Release();
  result_ = list;
  ++RunCount();
  return S_OK;
}

HRESULT QORPolyVisuSimpleClashOper::GetResult(QORPolyInterferenceList** oList) const {
  if (!oList) return E_POINTER;
  *oList = result_;
  // Before the first successful run the caller gets a null list along with the failure.
  if (!result_) return E_FAIL;
  result_->AddRef();
  return S_OK;
}

int QORPolyVisuSimpleClashOper::GetRunCount() { return RunCount(); }
void QORPolyVisuSimpleClashOper::ResetRunCount() { RunCount() = 0; }
