// The extraction-view services of the annotation model (component 45 of
// QORTPSInstantiateComponent, and "QORTPSExtractionViewServices" by name):
// the profile of a sketch and its section planes, and the creation, update
// and deletion of extraction views. The module answers it; the operations,
// in order:
//
//   AnalyzeSketch(sketch, oSuitable, profileType, onlyUnused)
//   ComputeProfile(sketch, extractionView or null, oLines, oPoints or null,
//                  oAPlanes or null, oBPlanes or null)   the sketch's lines
//                  chained into one profile; per segment its end points (new
//                  QORMathPoint blocks) and its two planes (new QORMathPlane
//                  blocks), all owned by the caller.
//   CreateExtractionView(sketch, mode, oView, sketchPath, inverted)
//   DeleteExtractionView(extractionView)
//   UpdateExtractionView(extractionView, computeDirection, oChanged,
//                        oViewsPerSegment or null, viewToLocate or null,
//                        oPlane or null)
//   CreateTTRSFromWireframe(view, sketch, part, mode, oViewList, inverted,
//                           existingViews or null)
//   GetExtractionTransformation(extractionView, oTransformation)   a new
//                  transformation the caller deletes.
//   GetFeatureOfWireframe(geometry, oFeature)
//   ComputeViewAxis(sketch, target)
//   GetExtractionView(object, oView)
//   GetExtractionProfile(extractionView, oInverted, oPoints, oPlane)
#pragma once

#include "QORITPSExtractionView.h"
#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathPlane.h"
#include "QORMathTransformation.h"
#include "QORPathElement.h"
#include "QORRawCollPV.h"

// clang-format off
#define QORITPSExtractionViewServices_OPERATIONS(OP) \
  OP(HRESULT, AnalyzeSketch, (QORBaseUnknown* iSketch, unsigned char* oSuitable, int iProfileType, unsigned char iOnlyUnused), (iSketch, oSuitable, iProfileType, iOnlyUnused)) \
  OP(HRESULT, ComputeProfile, (QORBaseUnknown* iSketch, QORBaseUnknown* iExtractionView, QORListValQORBaseUnknown_var* oLines, QORRawCollPV* oPoints, QORRawCollPV* oAPlanes, QORRawCollPV* oBPlanes), (iSketch, iExtractionView, oLines, oPoints, oAPlanes, oBPlanes)) \
  OP(HRESULT, CreateExtractionView, (QORBaseUnknown* iSketch, int iMode, QORBaseUnknown** oView, const QORPathElement& iSketchPath, unsigned char iInverted), (iSketch, iMode, oView, iSketchPath, iInverted)) \
  OP(HRESULT, DeleteExtractionView, (QORBaseUnknown* iExtractionView), (iExtractionView)) \
  OP(HRESULT, UpdateExtractionView, (QORBaseUnknown* iExtractionView, unsigned char iComputeDirection, unsigned char* oChanged, QORRawCollPV* oViewsPerSegment, QORBaseUnknown* iViewToLocate, QORMathPlane* oPlane), (iExtractionView, iComputeDirection, oChanged, oViewsPerSegment, iViewToLocate, oPlane)) \
  OP(HRESULT, CreateTTRSFromWireframe, (QORBaseUnknown* iView, QORBaseUnknown* iSketch, QORBaseUnknown* iPart, int iMode, QORBaseUnknown** oViewList, unsigned char iInverted, QORRawCollPV* iExistingViews), (iView, iSketch, iPart, iMode, oViewList, iInverted, iExistingViews)) \
  OP(HRESULT, GetExtractionTransformation, (QORBaseUnknown* iExtractionView, QORMathTransformation** oTransformation), (iExtractionView, oTransformation)) \
  OP(HRESULT, GetFeatureOfWireframe, (QORBaseUnknown* iGeometry, QORBaseUnknown_var* oFeature), (iGeometry, oFeature)) \
  OP(HRESULT, ComputeViewAxis, (QORBaseUnknown* iSketch, QORBaseUnknown* iTarget), (iSketch, iTarget)) \
  OP(HRESULT, GetExtractionView, (QORBaseUnknown* iObject, QORITPSExtractionView** oView), (iObject, oView)) \
  OP(HRESULT, GetExtractionProfile, (QORBaseUnknown* iExtractionView, unsigned char* oInverted, QORRawCollPV* oPoints, QORMathPlane* oPlane), (iExtractionView, oInverted, oPoints, oPlane))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSExtractionViewServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSExtractionViewServices_OPERATIONS)
