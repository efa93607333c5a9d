// The host's visualization settings, as far as sections go.
//
//   GetSectionCurveColor(oRed, oGreen, oBlue)   the colour of section curves,
//                                               three ints from 0 to 255.
#pragma once
#include "QORInterface.h"
// clang-format off
#define QORIVizVisualizationSettingAtt_OPERATIONS(OP) \
  OP(HRESULT, GetSectionCurveColor, (int* oRed, int* oGreen, int* oBlue), (oRed, oGreen, oBlue))
// clang-format on
QOR_DECLARE_INTERFACE(QORIVizVisualizationSettingAtt, QORBaseUnknown, "QORVisualizationInterfaces",
                      QORIVizVisualizationSettingAtt_OPERATIONS)
