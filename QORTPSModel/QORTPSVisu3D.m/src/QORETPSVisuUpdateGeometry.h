// The visu update of construction geometry: its fathers by kind of geometry
// (the objects it is placed on, or its set's sub-node), its graph father and
// display path, its dispatcher; it tells no related feature of a change.
#pragma once

#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateGeometry : public QORETPSVisuUpdateAdapt {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateGeometry)
 public:
  QORETPSVisuUpdateGeometry() = default;
  ~QORETPSVisuUpdateGeometry() override = default;

  // The object's own model events.
  HRESULT GetDispatcher(QORIModelEvents** oDispatcher) override;
  // The first of the fathers.
  HRESULT GetGraphFather(QORBaseUnknown** oFather) override;
  // One path: the set's path, the fathers, the geometry.
  HRESULT GetAllPaths(QORRawCollPV** oPaths) override;

 protected:
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;
  HRESULT ModifyVisuOfRelatedFeatures(QORIModelEvents* iEvents) override;
  // The geometry's set, whose node is refreshed with the geometry's.
  HRESULT SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) override;
};
