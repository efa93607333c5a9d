// A specification object of the host's feature model.
//
//   GetContainer(oContainer)   the object's container (reference for the
//                              caller), null when none.
//   SetUpToDate(iUpToDate)     marks the object up to date (1) or out of date (0).
//   Update(iContext)           brings the object up to date; the host's
//                              update may throw a QORError (callers run it
//                              in the exception frame).
//   GetFather(oFather)         the object the object belongs to in the
//                              feature tree (reference for the caller), null
//                              when none.
//   IsUpToDate(oUpToDate)      1 when the object is up to date, else 0.
//   GetStampForView(oStamp)    the object's modification stamp as the views
//                              of the model count them.
//   IsOfType(iType)            whether the object is of that feature type:
//                              its late type, or a type a test added
//                              (QORSpecObjectData).
//   GetTimeStamp()             the object's update stamp (QORSpecObjectData:
//                              what a test set, 0 otherwise).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORISpecObject_OPERATIONS(OP)                                      \
  OP(HRESULT, GetContainer, (QORBaseUnknown * *oContainer), (oContainer)) \
  OP(HRESULT, SetUpToDate, (int iUpToDate), (iUpToDate))                   \
  OP(HRESULT, Update, (QORBaseUnknown * iContext), (iContext))           \
  OP(HRESULT, GetFather, (QORBaseUnknown * *oFather), (oFather))          \
  OP(HRESULT, IsUpToDate, (int* oUpToDate), (oUpToDate))                   \
  OP(HRESULT, GetStampForView, (int* oStamp), (oStamp))                    \
  OP(bool, IsOfType, (const char* iType), (iType))                         \
  OP(int, GetTimeStamp, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORISpecObject, QORBaseUnknown, "QORSpecInterfaces", QORISpecObject_OPERATIONS)
