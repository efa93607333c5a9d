// The structure services of surface sets.
//
// GetComponentsList(ttrs, mode, oList) appends to the list the components of
// the surface set (asked through QORITTRS), in order:
//   mode 0  its simple member surface sets: member sets that are composite
//           (IsComposite 1) are replaced by their own, depth first;
//   mode 1  its own components, as the set gives them;
//   mode 2  its member surface sets (components that answer QORITTRS);
//   mode 3  every reference geometric element below it (components that
//           answer QORIRGE), member sets searched depth first.
// E_POINTER for a null list, E_INVALIDARG for a null set or another mode,
// E_FAIL when the set (or a member) does not answer QORITTRS or cannot give
// its components; nothing is appended then.
#pragma once

#include "QORListValQORBaseUnknown_var.h"

class QORTTRSStructServices {
 public:
  static HRESULT GetComponentsList(QORBaseUnknown* iTTRS, int iMode, QORListValQORBaseUnknown_var* oList);
};
