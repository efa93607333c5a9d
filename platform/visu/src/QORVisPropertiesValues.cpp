#include "QORVisPropertiesValues.h"

QORVisPropertiesValues::~QORVisPropertiesValues() = default;

void QORVisPropertiesValues::SetColor(int iRed, int iGreen, int iBlue, int iAlpha) {
  red_ = iRed;
  green_ = iGreen;
  blue_ = iBlue;
  alpha_ = iAlpha;
}

void QORVisPropertiesValues::GetColor(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const {
  oRed = red_;
  oGreen = green_;
  oBlue = blue_;
  oAlpha = alpha_;
}
