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

// A planar surface set of the test model that answers QORITTRS, nothing else:
// the platform's stand-in, as QORTPSSampleModel::AddSurfaceSet(2, false,
// QORMmrTTRSObject::RoleTTRS) builds it.
class QORTestTTRS : public QORMmrTTRSObject {
 public:
  QORTestTTRS() : QORMmrTTRSObject(2) { SetAnswers(RoleTTRS); }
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
