// Objects the drafting tests build their models with: the sample model of the
// platform, a surface set answering QORITTRS, and small helpers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORComponentFactory.h"
#include "QORIMBDView.h"
#include "QORITTRS.h"
#include "QORObject.h"
#include "QORTPSSampleModel.h"

// A surface set of the test model: answers QORITTRS, nothing else.
class QORTestTTRS : public QORObject {
 public:
  QORTestTTRS() : QORObject("QORTestTTRS") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITTRS) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORITTRS, QORTestTTRS> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetClass(int* oClass) override { return Set(oClass, 2); }
    HRESULT IsComposite(int* oComposite) override { return Set(oComposite, 0); }
    HRESULT GetComponents(QORListValQORBaseUnknown_var* oComponents) override {
      if (!oComponents) return E_POINTER;
      oComponents->RemoveAll();
      return S_OK;
    }
    HRESULT GetGeometry(QORMathRGE** oGeometry) override {
      if (!oGeometry) return E_POINTER;
      *oGeometry = nullptr;
      return E_FAIL;
    }
    HRESULT GetRelatedTTRS(QORBaseUnknown** oRelated) override { return None(oRelated); }
    HRESULT GetLinkState(int* oState) override { return Set(oState, -1); }
    HRESULT GetLinkedTTRS(QORBaseUnknown** oLinked) override { return None(oLinked); }
    HRESULT RemoveComponent(QORBaseUnknown*) override { return E_FAIL; }
    HRESULT GetFeatureBits(int* oBits) override { return Set(oBits, 0); }
    HRESULT GetKindBits(int* oBits) override { return Set(oBits, 0); }

   private:
    static HRESULT Set(int* oValue, int iValue) {
      if (!oValue) return E_POINTER;
      *oValue = iValue;
      return S_OK;
    }
    static HRESULT None(QORBaseUnknown** oObject) {
      if (!oObject) return E_POINTER;
      *oObject = nullptr;
      return S_FALSE;
    }
  };
};

// A view of the model-based definition: answers QORIMBDView, nothing else.
class QORTestMBDView : public QORObject {
 public:
  QORTestMBDView() : QORObject("QORTestMBDView") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIMBDView) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORIMBDView, QORTestMBDView> {
   public:
    using QORFacet::QORFacet;
  };
};

template <class T>
QORVar<T> Ask(QORBaseUnknown* iObject) {
  return QORQuery<T>(iObject);
}

// The identities of a list's items, in order.
inline std::vector<const void*> Identities(const QORListValQORBaseUnknown_var& iList) {
  std::vector<const void*> identities;
  for (const QORBaseUnknown_var& item : iList) identities.push_back(QORQuery<QORBaseUnknown>(item.get()).get());
  return identities;
}

// A module test over a sample model; the platform is reset around each test (ModuleTest).
class DraftingTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    model_ = std::make_unique<QORTPSSampleModel>();
  }
  void TearDown() override {
    model_.reset();
    ModuleTest::TearDown();
  }
  QORTPSSampleModel& Model() { return *model_; }

 private:
  std::unique_ptr<QORTPSSampleModel> model_;
};
