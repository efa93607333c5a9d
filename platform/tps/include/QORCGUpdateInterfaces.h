// What the rebuild of construction geometry uses.
//
// QORIGPSUpdateBehavior::AllowsUpdate(): whether the object (an annotation
//   set) lets its content be updated.
// QORIBuild::Build(): rebuilds the object's geometry.
// QORITPSLine: a construction line (presence).
// QORIZEKThread: GetElement1, GetElement2, GetElement3 (out object each), the
//   elements a thread is made of.
// QORIZEKSemanticStatusCacheManagement::ClearCache(): forgets the semantic
//   status the object keeps.
// QORIZEKViewsObservable::NotifyViewsChanged(): tells the observers of a
//   set's views that they changed.
// QORIAnnWeldAnnotable: a feature that a weld annotates (presence).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIGPSUpdateBehavior_OPERATIONS(OP) OP(bool, AllowsUpdate, (), ())
QOR_DECLARE_INTERFACE(QORIGPSUpdateBehavior, QORBaseUnknown, "QORTPSInterfaces", QORIGPSUpdateBehavior_OPERATIONS)
#define QORIBuild_OPERATIONS(OP) OP(HRESULT, Build, (), ())
QOR_DECLARE_INTERFACE(QORIBuild, QORBaseUnknown, "QORSpecInterfaces", QORIBuild_OPERATIONS)
#define QORITPSLine_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSLine, QORBaseUnknown, "QORTPSInterfaces", QORITPSLine_OPERATIONS)
#define QORIZEKThread_OPERATIONS(OP)                                      \
  OP(HRESULT, GetElement1, (QORBaseUnknown** oElement), (oElement))       \
  OP(HRESULT, GetElement2, (QORBaseUnknown** oElement), (oElement))       \
  OP(HRESULT, GetElement3, (QORBaseUnknown** oElement), (oElement))
QOR_DECLARE_INTERFACE(QORIZEKThread, QORBaseUnknown, "QORTPSInterfaces", QORIZEKThread_OPERATIONS)
#define QORIZEKSemanticStatusCacheManagement_OPERATIONS(OP) OP(HRESULT, ClearCache, (), ())
QOR_DECLARE_INTERFACE(QORIZEKSemanticStatusCacheManagement, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKSemanticStatusCacheManagement_OPERATIONS)
#define QORIZEKViewsObservable_OPERATIONS(OP) OP(HRESULT, NotifyViewsChanged, (), ())
QOR_DECLARE_INTERFACE(QORIZEKViewsObservable, QORBaseUnknown, "QORTPSInterfaces", QORIZEKViewsObservable_OPERATIONS)
#define QORIAnnWeldAnnotable_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIAnnWeldAnnotable, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnnWeldAnnotable_OPERATIONS)
// clang-format on

// Whether a container is a clipboard source (1) or a container of the model
// (0): what a test marked (QORSpecSetClipSource; by identity, forgotten
// when the container goes; reset by QORResetPlatform).
int QORSpecIsClipSource(QORBaseUnknown* iContainer);
void QORSpecSetClipSource(QORBaseUnknown* iContainer, bool iClipSource);
void QORSpecResetClipSources();
