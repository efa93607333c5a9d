// The geometric element of a surface set: a point, an axis line and a plane
// that describe it, with the class of the surface set it was taken from.
// A surface set's GetGeometry hands out a new one that the caller deletes.
#pragma once

#include <vector>

#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORTypes.h"

class QORMathRGE {
 public:
  // An element with no part set yet.
  QORMathRGE();
  // An element with all three parts.
  QORMathRGE(int iTTRSClass, const QORMathPoint& iPoint, const QORMathLine& iLine, const QORMathPlane& iPlane);
  QORMathRGE(const QORMathRGE& iOther);
  QORMathRGE& operator=(const QORMathRGE& iOther) = default;
  virtual ~QORMathRGE();

  // The elements alive now, so that a test can see every element it was
  // handed deleted (counted by the platform, wherever they are made or freed).
  static int LiveCount();
  // The digit of a surface-set class in an association code: 1 spherical,
  // 2 planar, 3 cylindrical, 5 revolute, 6 prismatic, 7 complex; 0 for no class.
  static int AssociationDigit(int iClass);

  // The point, axis line and plane of the element; E_FAIL when the element has
  // no such part (a plane has no axis, a cylinder no plane).
  HRESULT GetMathPoint(QORMathPoint& oPoint) const;
  HRESULT GetMathLine(QORMathLine& oLine) const;
  HRESULT GetMathPlane(QORMathPlane& oPlane) const;
  // The same queries under their other names.
  HRESULT GetPoint(QORMathPoint& oPoint) const { return GetMathPoint(oPoint); }
  HRESULT GetLine(QORMathLine& oLine) const { return GetMathLine(oLine); }
  HRESULT GetPlane(QORMathPlane& oPlane) const { return GetMathPlane(oPlane); }
  // The class of the surface set the element describes (0 spherical ... 5 complex).
  int GetTTRSclass() const { return class_; }

  void SetPoint(const QORMathPoint& iPoint) {
    point_ = iPoint;
    hasPoint_ = true;
  }
  void SetLine(const QORMathLine& iLine) {
    line_ = iLine;
    hasLine_ = true;
  }
  void SetPlane(const QORMathPlane& iPlane) {
    plane_ = iPlane;
    hasPlane_ = true;
  }
  void SetTTRSclass(int iClass) { class_ = iClass; }
  // The identity of the surface set the element was taken from (null when
  // none): combined elements use it to find codes set per pair of sets.
  const void* GetSource() const { return source_; }
  void SetSource(const void* iSource) { source_ = iSource; }
  // The surface sets an element stands for: those of the elements a combined
  // element was made of, else its own source (none when it has none).
  std::vector<const void*> GetSources() const;
  void SetCombinedSources(std::vector<const void*> iSources) { combinedSources_ = std::move(iSources); }

 private:
  int class_ = 6;
  QORMathPoint point_;
  QORMathLine line_;
  QORMathPlane plane_;
  bool hasPoint_ = false;
  bool hasLine_ = false;
  bool hasPlane_ = false;
  const void* source_ = nullptr;
  std::vector<const void*> combinedSources_;
};
