// The host's visual-property adapter: the base of the classes that answer
// QORIVisProperties on model objects.
//
// The adapter keeps the values written to it, by property type and geometry
// type (SetPropertiesAtt; property type 12 writes colour, opacity, symbol,
// line type and thickness at once), answers them back (GetPropertiesAtt:
// E_FAIL for a pair never written) and forgets them on reset. The path forms
// find the geometry type through GetSubTypeFromPath first. Geometry types 0 to
// 4 are defined (IsGeomTypeDefined). Every request received through the
// fourteen operations is recorded (operation, property type, geometry type),
// so that a test can tell what reached the object.
//
// The store keeps each set as a private set of values: the inheritance flags
// of a QORVisPropertiesPrivateValues written to it are kept and read back
// (into a private set; a plain set receives the values only).
//
// The values can live outside the adapter (a platform object that keeps them
// while its adapter comes and goes): build the adapter on that store.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "QORIVisProperties.h"
#include "QORVisPropertiesPrivateValues.h"

struct QORVisPropertiesStore {
  struct Request {
    std::string operation;
    QORVisPropertyType propertyType = 0;
    int geomType = 0;
  };
  std::map<std::pair<QORVisPropertyType, int>, QORVisPropertiesPrivateValues> values;
  std::vector<Request> requests;

  // How many requests of an operation were received; the last one, or null.
  int Count(const char* iOperation) const;
  const Request* Last(const char* iOperation) const;
};

class QORExtIVisProperties : public QORIVisProperties {
 public:
  QORExtIVisProperties();
  explicit QORExtIVisProperties(QORVisPropertiesStore& iStore);
  ~QORExtIVisProperties() override;

  HRESULT SetProperties(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType, QORPathElement& iPath,
                        int iFlag) override;
  HRESULT ResetProperties(QORVisPropertyType iPropertyType, QORPathElement& iPath, int iFlag) override;
  HRESULT GetProperties(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                        QORPathElement& iPath) override;
  HRESULT SetPropertiesAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT ResetPropertiesAtt(QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType, int iFlag) override;
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT GetStandardProperties(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType, int iFlag) override;
  HRESULT GetSubTypeFromPath(QORPathElement& iPath, QORVisPropertyType iPropertyType, int& oGeomType,
                             unsigned& oSubType) override;
  HRESULT IsGeomTypeDefined(int& iGeomType) override;
  QORIVisPropertiesAbstract* GetPropertyOwner(int iAction, int iGeomType, unsigned iSubType) override;
  QORIModelEvents* FindSender(QORPathElement& iPath) override;
  unsigned GetPropertyNumber(int iGeomType) override;
  HRESULT GetGraphicAttributSet(QORGraphicAttributeSet& oAttributes, int iGeomType, unsigned iSubType) override;
  HRESULT IsEditableBy(int iEditorType) override;

  const QORVisPropertiesStore& Store() const { return *store_; }

 protected:
  virtual HRESULT SetOneProperty(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                                 QORPathElement& iPath, int iFlag);
  virtual HRESULT ResetOneProperty(QORVisPropertyType iPropertyType, QORPathElement& iPath, int iFlag);
  virtual HRESULT GetOneProperty(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                 QORPathElement& iPath);
  virtual HRESULT GetOneStandardProperty(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType, int iFlag);
  virtual HRESULT SetOnePropertyAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                                    int iGeomType, unsigned iSubType, int iFlag);
  virtual HRESULT ResetOnePropertyAtt(QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType, int iFlag);
  virtual HRESULT GetOnePropertyAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType, int iGeomType,
                                    unsigned iSubType, int iFlag);
  virtual const char* GetPropertyName(QORVisPropertyType iPropertyType);
  virtual int IsPropertyOwnerActivated();
  virtual HRESULT IsPropertyDefined(int iGeomType, QORVisPropertyType iPropertyType);

  void RecordRequest(const char* iOperation, QORVisPropertyType iPropertyType, int iGeomType);
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  QORVisPropertiesStore ownStore_;
  QORVisPropertiesStore* store_;
};
