// The infrastructure settings of the annotation tree: where annotations are
// shown in the specification tree. Each getter writes a yes/no byte.
//
//   GetSetSubNodeSetting     under the sub-node that their set keeps for them
//   GetViewSubNodeSetting    under the sub-node that their view keeps for them
//   GetFeatureNodeSetting    under the features that carry their geometry
//   GetViewOriginSetting     how the origin of a view is marked (a code, not a
//                            yes/no byte; 1 marks it, default 2)
//
// E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSEditorUIZEKInfraSettingAtt_OPERATIONS(OP)                       \
  OP(HRESULT, GetSetSubNodeSetting, (unsigned char* oValue), (oValue))         \
  OP(HRESULT, GetViewSubNodeSetting, (unsigned char* oValue), (oValue))        \
  OP(HRESULT, GetFeatureNodeSetting, (unsigned char* oValue), (oValue))        \
  OP(HRESULT, GetViewOriginSetting, (unsigned char* oValue), (oValue))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSEditorUIZEKInfraSettingAtt, QORBaseUnknown, "QORTPSSettingInterfaces",
                      QORITPSEditorUIZEKInfraSettingAtt_OPERATIONS)
