// The visual properties of the objects of the annotation tree: sets, result
// sets, sub-nodes, views, extraction views and reference frames. They show
// only a show state (on geometry types 0 and 3); the slide services answer
// reads first and record writes; a write on a sub-node records a step of its
// show state in the undo stack of the container of its first item.
#pragma once

#include "QORExtIVisProperties.h"
#include "QORExtensionMacros.h"

class QOREVisPropertiesSetView : public QORExtIVisProperties {
  QOR_DECLARE_CLASS(QOREVisPropertiesSetView)
 public:
  QOREVisPropertiesSetView();
  ~QOREVisPropertiesSetView() override;

  HRESULT SetPropertiesAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT GetSubTypeFromPath(QORPathElement& iPath, QORVisPropertyType iPropertyType, int& oGeomType,
                             unsigned& oSubType) override;
  HRESULT IsGeomTypeDefined(int& iGeomType) override;

 protected:
  HRESULT IsPropertyDefined(int iGeomType, QORVisPropertyType iPropertyType) override;

 private:
  void RecordSubNodeStep(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
};
