// Values of the host's visual properties, and their codes.
//
// Property types: 0 colour, 1 opacity, 2 symbol, 3 line type, 4 thickness,
// 5 inheritance, 7 show, 9 low intensity, 12 all of colour to thickness.
// Geometry types: 1 mesh, 2 edge, 3 line, 4 point, 0 the type of the
// property types 6, 7 and 8. Show attribute: 0 shown, 1 hidden.
#pragma once

#include "QORTypes.h"

using QORVisPropertyType = int;
using QORVisGeomType = int;

inline constexpr QORVisPropertyType QORVPColor = 0;
inline constexpr QORVisPropertyType QORVPOpacity = 1;
inline constexpr QORVisPropertyType QORVPSymbol = 2;
inline constexpr QORVisPropertyType QORVPLineType = 3;
inline constexpr QORVisPropertyType QORVPWidth = 4;
inline constexpr QORVisPropertyType QORVPInheritance = 5;
inline constexpr QORVisPropertyType QORVPShow = 7;
inline constexpr QORVisPropertyType QORVPLowInt = 9;
inline constexpr QORVisPropertyType QORVPColorToWidth = 12;

inline constexpr QORVisGeomType QORVPGlobalType = 0;
inline constexpr QORVisGeomType QORVPMesh = 1;
inline constexpr QORVisGeomType QORVPEdge = 2;
inline constexpr QORVisGeomType QORVPLine = 3;
inline constexpr QORVisGeomType QORVPPoint = 4;

class QORVisPropertiesValues {
 public:
  QORVisPropertiesValues() = default;
  QORVisPropertiesValues(const QORVisPropertiesValues&) = default;
  QORVisPropertiesValues& operator=(const QORVisPropertiesValues&) = default;
  // Polymorphic, so that a store can tell a private set (with its inheritance
  // flags) from a plain one.
  virtual ~QORVisPropertiesValues();

  void SetColor(int iRed, int iGreen, int iBlue, int iAlpha = 255);
  void GetColor(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const;
  void SetOpacity(int iOpacity) { opacity_ = iOpacity; }
  int GetOpacity() const { return opacity_; }
  void SetSymbol(int iSymbol) { symbol_ = iSymbol; }
  int GetSymbol() const { return symbol_; }
  void SetLineType(int iType) { lineType_ = iType; }
  int GetLineType() const { return lineType_; }
  void SetWidth(int iWidth) { width_ = iWidth; }
  int GetWidth() const { return width_; }
  void SetInheritance(int iMode) { inheritance_ = iMode; }
  int GetInheritance() const { return inheritance_; }
  void SetShowAttr(int iShow) { show_ = iShow; }
  int GetShowAttr() const { return show_; }
  // The show state as a result: E_FAIL when the attribute holds neither 0 nor
  // 1 (GetShow leaves oShow alone then); SetShow takes only 0 or 1.
  HRESULT GetShow(int& oShow) const;
  HRESULT SetShow(int iShow);
  void SetLowInt(int iLowInt) { lowInt_ = iLowInt; }
  int GetLowInt() const { return lowInt_; }

  bool operator==(const QORVisPropertiesValues&) const = default;

 private:
  int red_ = 0, green_ = 0, blue_ = 0, alpha_ = 255;
  int opacity_ = 255;
  int symbol_ = 0;
  int lineType_ = 1;
  int width_ = 1;
  int inheritance_ = 0;
  int show_ = 0;
  int lowInt_ = 0;
};
