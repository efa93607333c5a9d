// Technological results of the part's features, and the bodies behind them.
//
// QORITerTechnoResultServices::GetTechnoResults(path, out results): the
//   results of the features that made the geometry on that path (a new list,
//   from 0, that the caller releases), E_FAIL when none is known.
// QORCreateQORITerTechnoResultServices(out services): the services.
// QORITPSBendlineInfo: a bend-line result (presence).
// QORITerTechResBody::GetBody(out body) and QORITerBody::GetFeature(out
//   feature, out flag): the two interfaces of the technological-result
//   framework, under that framework's own identifiers (the module declares
//   them to the object modeler).
#pragma once

#include "QORIUnknownList.h"
#include "QORInterface.h"

// clang-format off
#define QORITerTechnoResultServices_OPERATIONS(OP) \
  OP(HRESULT, GetTechnoResults, (QORBaseUnknown * iPath, QORIUnknownList** oResults), (iPath, oResults))
QOR_DECLARE_INTERFACE(QORITerTechnoResultServices, QORBaseUnknown, "QORTechResultInterfaces",
                      QORITerTechnoResultServices_OPERATIONS)
#define QORITPSBendlineInfo_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSBendlineInfo, QORBaseUnknown, "QORTPSInterfaces", QORITPSBendlineInfo_OPERATIONS)
// clang-format on

HRESULT QORCreateQORITerTechnoResultServices(QORITerTechnoResultServices** oServices);

// {9B43377C-CAB9-479E-A02F-A9594C4DE5A2}
inline constexpr QORIID IID_QORITerBody{0x9B43377CCAB9479Eull, 0xA02FA9594C4DE5A2ull};
// {BD10A982-7246-45B6-9BE8-8E88B6D40C6C}
inline constexpr QORIID IID_QORITerTechResBody{0xBD10A982724645B6ull, 0x9BE88E88B6D40C6Cull};

class QORITerTechResBody : public QORBaseUnknown {
 public:
  virtual HRESULT GetBody(QORBaseUnknown** oBody) = 0;
};
class QORITerBody : public QORBaseUnknown {
 public:
  virtual HRESULT GetFeature(QORBaseUnknown** oFeature, unsigned char* oFlag) = 0;
};
