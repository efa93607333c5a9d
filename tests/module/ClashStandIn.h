// A recording clash operator that tests bind as TPS component 5: every call
// is recorded in the platform-wide order (Calls), the annotation given is
// kept, Compute answers what the test set and GetPoints hands out a new set
// of the count of points set (each point (i, 0, 0)).
#pragma once

#include <new>

#include "QORComponentFactory.h"
#include "QORITPSOperatorClash.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

// The factory creates the operator, so a test has no pointer to it. Settings and recorded calls
// are therefore static, shared by every instance, and reached through Bind and Calls.
class ClashStandIn : public QORObject {
 public:
  struct Settings {
    HRESULT compute = S_OK;
    int points = 4;
    QORStandInCalls calls;
  };
  static Settings& Configured() {
    static Settings settings;
    return settings;
  }
  // Replaces the settings as a whole before applying the arguments, so neither results nor
  // recorded calls carry over from an earlier test. Bind has to run before the code that asks the
  // factory for the operator.
  static void Bind(int iPoints = 4, HRESULT iCompute = S_OK) {
    Configured() = Settings();
    Configured().points = iPoints;
    Configured().compute = iCompute;
    QORComponentFactory::BindFunction(QORFactory::TPS, 5, &Create);
  }
  static const QORStandInCalls& Calls() { return Configured().calls; }
  static QORBaseUnknown* Create() { return new (std::nothrow) ClashStandIn(); }

  ClashStandIn() : QORObject("QORTestClash") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSOperatorClash) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORITPSOperatorClash, ClashStandIn> {
   public:
    using QORFacet::QORFacet;
    static constexpr const char* kInterface = "QORITPSOperatorClash";
    HRESULT SetAnnotation(QORITPS* iAnnotation) override {
      Configured().calls.Record(kInterface, "SetAnnotation", QORIdentityOf(iAnnotation));
      // The call is recorded before the null check, so a refused annotation still shows up in the
      // record.
      return iAnnotation ? S_OK : E_FAIL;
    }
    HRESULT SetTTRS(QORITTRS* iTTRS) override {
      Configured().calls.Record(kInterface, "SetTTRS", iTTRS);
      return S_OK;
    }
    HRESULT SetPlane(const QORMathPlane* iPlane) override {
      Configured().calls.Record(kInterface, "SetPlane", iPlane);
      return S_OK;
    }
    HRESULT SetSketch(QORBaseUnknown* iSketch) override {
      Configured().calls.Record(kInterface, "SetSketch", iSketch);
      return S_OK;
    }
    // These two setters succeed without being recorded, so a test cannot tell from Calls whether
    // they were used.
    HRESULT SetSketchOffset(const double*) override { return S_OK; }
    HRESULT SetTraceWanted(unsigned char) override { return S_OK; }
    HRESULT Compute() override {
      Configured().calls.Record(kInterface, "Compute");
      return Configured().compute;
    }
    HRESULT GetPoints(QORMathSetOfPoints** oPoints) override {
      Configured().calls.Record(kInterface, "GetPoints");
      if (!oPoints) return E_FAIL;
      *oPoints = new QORMathSetOfPoints();
      // With points = 3 the set holds x = 0, 1 and 2; a count of zero gives an empty set and still
      // S_OK. The pointer is not kept here, so disposing of the set falls to the caller.
      for (int index = 0; index < Configured().points; ++index) (*oPoints)->AddPoint(QORMathPoint(index, 0, 0));
      return S_OK;
    }
    HRESULT GetLineReps(QOR3DBagRep** oReps) override {
      // Clears the output before failing, so the caller is not left with an old pointer.
      if (oReps) *oReps = nullptr;
      return E_FAIL;
    }
    HRESULT GetTraceReps(QOR3DBagRep** oReps) override {
      if (oReps) *oReps = nullptr;
      return E_FAIL;
    }
    HRESULT ComputePlaneIntersectionKind(int* oKind) override {
      if (oKind) *oKind = 0;
      return E_FAIL;
    }
  };
};
