// The annotation editor's settings as its setting controller
// ("QORTPSEditorUIZEKSettingCtrl", created by name) answers them.
//
//   GetNonSemanticMarking(oMarking)   1 when non-semantic annotations are
//                                     marked (a wavy underline), else 0.
//   Operation45(oValue)               a boolean setting read before the
//                                     one-time drafting step of oriented
//                                     dimensions (true at start).
//   GetAttributeValue(name, oValue)   a double setting by name (read from the
//                                     repository "QORTPSEditor"; E_FAIL when
//                                     it has none).
#pragma once

#include "QORInterface.h"

#define QORITPSEditorUIZEKSettingAtt_OPERATIONS(OP)                         \
  OP(HRESULT, GetNonSemanticMarking, (unsigned char* oMarking), (oMarking)) \
  OP(HRESULT, Operation45, (bool* oValue), (oValue)) \
  OP(HRESULT, GetAttributeValue, (const char* iName, double* oValue), (iName, oValue))
QOR_DECLARE_INTERFACE(QORITPSEditorUIZEKSettingAtt, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSEditorUIZEKSettingAtt_OPERATIONS)
