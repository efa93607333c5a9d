/*
 * Stores colour components exactly as given, while the show state is held to 0 or 1 on writing and
 * checked again on reading.
 */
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

HRESULT QORVisPropertiesValues::GetShow(int& oShow) const {
  // On failure oShow keeps the caller's value, so test the result before using it.
  if (show_ != 0 && show_ != 1) return E_FAIL;
  oShow = show_;
  return S_OK;
}

HRESULT QORVisPropertiesValues::SetShow(int iShow) {
  if (iShow != 0 && iShow != 1) return E_INVALIDARG;
  show_ = iShow;
  return S_OK;
}
