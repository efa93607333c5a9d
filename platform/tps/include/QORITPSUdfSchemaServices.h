// The host's services of tolerancing-schema instances of user features,
// created by name ("QORETPSUdfSchemaServices").
//
//   GetElementInstance(rge, oInstance)
//       the user-feature instance a reference geometric element belongs to
//       directly (a reference for the caller); E_FAIL (null) when none.
//   FindElementInstance(rge, oCompanion, oInstance)
//       the instance found through a companion element (both references for
//       the caller); E_FAIL (nulls) when none.
//   GetInstanceSchemaName(instance, oName, companion)
//       the schema the instance was made from: a new string the caller
//       deletes; S_FALSE (null) for an instance of no schema, E_FAIL for an
//       object that is no instance.
//   GetSchemaContainer(oContainer, bag, option)
//       the container of the schemas (a reference for the caller, also put in
//       the bag); option 0 only. E_FAIL (null) when there is none.
//   ListSchemaObjects(container, name, bag, oObjects, oNames)
//       appends the objects of the named schema in the container, and their
//       names; each object is put in the bag. E_FAIL for another container.
//
// Null out-pointers give E_POINTER, null inputs E_INVALIDARG.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORListValQORUnicodeString.h"
#include "QOROmbLifeCycleRootsBag.h"
#include "QORUnicodeString.h"

#define QORITPSUdfSchemaServices_OPERATIONS(OP)                                                                        \
  OP(HRESULT, GetElementInstance, (QORBaseUnknown * iRGE, QORBaseUnknown * *oInstance), (iRGE, oInstance))             \
  OP(HRESULT, FindElementInstance, (QORBaseUnknown * iRGE, QORBaseUnknown * *oCompanion, QORBaseUnknown * *oInstance), \
     (iRGE, oCompanion, oInstance))                                                                                    \
  OP(HRESULT, GetInstanceSchemaName,                                                                                   \
     (QORBaseUnknown * iInstance, QORUnicodeString * *oName, QORBaseUnknown * iCompanion),                             \
     (iInstance, oName, iCompanion))                                                                                   \
  OP(HRESULT, GetSchemaContainer, (QORBaseUnknown * *oContainer, QOROmbLifeCycleRootsBag * ioBag, int iOption),        \
     (oContainer, ioBag, iOption))                                                                                     \
  OP(HRESULT, ListSchemaObjects,                                                                                       \
     (QORBaseUnknown * iContainer, const QORUnicodeString& iName, QOROmbLifeCycleRootsBag* ioBag,                      \
      QORListValQORBaseUnknown_var* oObjects, QORListValQORUnicodeString* oNames),                                     \
     (iContainer, iName, ioBag, oObjects, oNames))
QOR_DECLARE_INTERFACE(QORITPSUdfSchemaServices, QORBaseUnknown, "QORTPSInterfaces", QORITPSUdfSchemaServices_OPERATIONS)
