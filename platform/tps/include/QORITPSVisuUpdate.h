// The visu-update interface of the objects of the annotation model: their 3D
// visualization, 2D visualization and tree node are created, rebuilt, shown
// or hidden and removed through it, and it connects the object's model
// events to its visualization.
#pragma once

#include "QORInterface.h"
#include "QORRawCollPV.h"
#include "QORShowAttribut.h"

class QORIModelEvents;

// clang-format off
#define QORITPSVisuUpdate_OPERATIONS(OP)                                                          \
  OP(HRESULT, CreateVisu, (unsigned char iMode, QORBaseUnknown* iContext), (iMode, iContext))     \
  OP(HRESULT, ModifyVisu, (), ())                                                                 \
  OP(HRESULT, ModifyVisuShowNoShow, (QORShowAttribut iShow), (iShow))                             \
  OP(HRESULT, DeleteVisu, (unsigned char iMode), (iMode))                                         \
  OP(HRESULT, Connect, (QORBaseUnknown* iObject), (iObject))                                      \
  OP(HRESULT, Deconnect, (QORBaseUnknown* iObject), (iObject))                                    \
  OP(HRESULT, GetDispatcher, (QORIModelEvents** oDispatcher), (oDispatcher))                      \
  OP(HRESULT, CreateVisu2D, (unsigned char iMode, QORBaseUnknown* iContext), (iMode, iContext))   \
  OP(HRESULT, ModifyVisu2D, (), ())                                                               \
  OP(HRESULT, DeleteVisu2D, (), ())                                                               \
  OP(HRESULT, CreateNode, (), ())                                                                 \
  OP(HRESULT, RedrawNode, (unsigned char iMode), (iMode))                                         \
  OP(HRESULT, DeleteNode, (), ())                                                                 \
  OP(HRESULT, GetGraphFather, (QORBaseUnknown** oFather), (oFather))                              \
  OP(HRESULT, GetAllPaths, (QORRawCollPV** oPaths), (oPaths))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSVisuUpdate, QORBaseUnknown, "QORTPSInterfaces", QORITPSVisuUpdate_OPERATIONS)
