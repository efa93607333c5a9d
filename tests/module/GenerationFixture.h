// Fixture of the generation-request tests: the linked module, a work
// container of the modeler, a 10 x 10 x 5 box body whose faces back
// reference elements, restricted areas on surface sets of them, and a
// generation context whose generated view projects along a normal. Every
// object the fixture makes is released at the end and the container closed;
// the module's live objects come back (ModuleTest).
#pragma once

#include <vector>

#include "ModuleFixture.h"
#include "QORBody.h"
#include "QORDftGenContext.h"
#include "QORDftGenResult.h"
#include "QORDftGenViewStandIn.h"
#include "QORIDftGenRequest.h"
#include "QORMmrTTRSObject.h"
#include "QORRGEObject.h"
#include "QORTPSModelNode.h"
#include "QORWQZContainer.h"

class GenerationTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    factory_ = QORCreateWQZContainer(0.001);
    box_ = Keep(factory_->CreateBody(QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 10, 10, 5)));
  }
  void TearDown() override {
    context_.Clear();
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) (*it)->Release();
    owned_.clear();
    QORCloseWQZContainer(factory_);
    ModuleTest::TearDown();
  }

  template <class T>
  T* Keep(T* iObject) {
    owned_.push_back(iObject);
    return iObject;
  }

  // The face of the box whose outward normal is the direction.
  QORGeomShape BoxFace(const QORMathVector& iNormal) const { return box_->GetShape().PlanarFaceAlong(iNormal); }
  // An element on a face of a body, placed by the transformation.
  QORRGEObject* ElementOn(QORBody* iBody, const QORGeomShape& iFace,
                          const QORMathTransformation& iPlacement = QORMathTransformation()) {
    QORRGEObject* element = Keep(QORRGEObject::CreateOnBodyFace(iBody, iFace));
    element->SetTransformation(iPlacement);
    return element;
  }
  QORRGEObject* BoxElement(const QORMathVector& iNormal,
                           const QORMathTransformation& iPlacement = QORMathTransformation()) {
    return ElementOn(box_, BoxFace(iNormal), iPlacement);
  }
  // A surface set of the elements.
  QORMmrTTRSObject* SetOf(const std::vector<QORBaseUnknown*>& iElements) {
    QORMmrTTRSObject* ttrs = Keep(new QORMmrTTRSObject(2));
    for (QORBaseUnknown* element : iElements) ttrs->AddComponent(element);
    return ttrs;
  }
  // A restricted area on the surface sets (in order), with a thickness.
  QORTPSModelNode* Area(const std::vector<QORBaseUnknown*>& iSets, double iThickness = 0.2,
                        const char* iLateType = "QORTPSRestrictedArea") {
    QORTPSModelNode* area = Keep(new QORTPSModelNode(iLateType, QORTPSNodeRole::SpecObject));
    for (QORBaseUnknown* set : iSets) area->AddTPSTTRS(set);
    if (!iSets.empty()) area->SetTTRS(iSets.front());
    area->SetAreaThickness(iThickness);
    return area;
  }
  // The generated view of the context: a drawing view whose first view (the
  // hidden-line view) projects onto the plane of the normal.
  QORDftGenViewStandIn* GenerateAlong(const QORMathVector& iNormal) {
    auto* drawing = Keep(new QORDftGenViewStandIn());
    hlr_ = Keep(new QORDftGenViewStandIn());
    hlr_->SetProjectionPlane(QORMathPlane(QORMathPoint(0, 0, 0), iNormal));
    hlr_->SetHlr(true);
    drawing->AddSubView(hlr_);
    context_.SetView(drawing);
    context_.AcceptMode("ViewFromTPSView");
    return hlr_;
  }
  static QORIDftGenRequest_var RequestOf(QORBaseUnknown* iObject) { return QORQuery<QORIDftGenRequest>(iObject); }

  QORGeoFactory* factory_ = nullptr;
  QORBody* box_ = nullptr;
  QORDftGenViewStandIn* hlr_ = nullptr;
  QORDftGenContext context_;

 private:
  std::vector<QORBaseUnknown*> owned_;
};
