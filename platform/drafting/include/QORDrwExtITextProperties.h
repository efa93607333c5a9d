// The platform's base implementation of QORIDrwTextProperties for extensions
// of host objects that have a drawing component (annotations of the
// annotation model). Extension classes derive it and override what they
// answer themselves.
//
// Six operations have an answer of their own here: GetColor, SetColor,
// GetOrderedSupportedFrameNames, GetFrameFillColor, SetFrameFillColor and
// SetValue. Each is handed to the same operation of the text properties of
// the extended object's drawing component (QORITPSDrawable::GetDrawingComponent),
// looked up anew at every call; E_FAIL when the extended object has no drawing
// component with text properties. Every other operation answers E_NOTIMPL.
#pragma once

#include <string_view>

#include "QORClassMacros.h"
#include "QORIDrwTextProperties.h"

// The operations the base answers itself, by forwarding.
inline constexpr std::string_view QORDrwExtITextPropertiesForwarded[] = {
    "GetColor", "SetColor", "GetOrderedSupportedFrameNames", "GetFrameFillColor", "SetFrameFillColor", "SetValue"};
static_assert(QOROperationsOf<QORIDrwTextProperties>(QORDrwExtITextPropertiesForwarded));

class QORDrwExtITextProperties
    : public QORDelegation<QORIDrwTextProperties, QORDrwExtITextProperties, QORIDrwTextProperties> {
  QOR_DECLARE_CLASS(QORDrwExtITextProperties)
 public:
  QORDrwExtITextProperties();
  ~QORDrwExtITextProperties() override;

  // The six forwarded operations to the drawing component's text properties
  // (E_FAIL without them); every other operation answers E_NOTIMPL.
  template <class Ret, bool IsResult, QOROperationName Name, class Call, class CallBase>
  Ret QORDelegate(Call&& iCall, CallBase&&) {
    if constexpr (QOROperationIn(Name.View(), QORDrwExtITextPropertiesForwarded))
      return QORForwardOrAnswer<Ret, IsResult>(DrawingComponentTextProperties(), iCall, E_FAIL);
    else
      return E_NOTIMPL;
  }

 protected:
  // The text properties of the extended object's drawing component, with a
  // reference, or null.
  QORIDrwTextProperties_var DrawingComponentTextProperties() const;
};
