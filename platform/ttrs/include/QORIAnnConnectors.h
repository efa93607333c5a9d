// How an annotated element leads to the model element it stands for.
//
//   QORIAnnAnnotable                      an element annotations can rest on.
//   QORIAnnApplicativeConnectorBase::GetConnectedElement(oElement)
//       the model element the connector leads to (a reference for the
//       caller); E_FAIL and null when none; E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"

#define QORIAnnAnnotable_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIAnnAnnotable, QORBaseUnknown, "QORAnnInterfaces", QORIAnnAnnotable_OPERATIONS)

#define QORIAnnApplicativeConnectorBase_OPERATIONS(OP) \
  OP(HRESULT, GetConnectedElement, (QORBaseUnknown * *oElement), (oElement))
QOR_DECLARE_INTERFACE(QORIAnnApplicativeConnectorBase, QORBaseUnknown, "QORAnnInterfaces",
                      QORIAnnApplicativeConnectorBase_OPERATIONS)
