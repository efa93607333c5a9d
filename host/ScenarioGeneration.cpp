// The drawing-generation scenario of the host program: an annotation view
// whose set holds a restricted area on the top face and a side face of a
// 10 x 10 x 5 box is generated along z. It prints the view's sub-requests,
// then the temporary geometry of each restricted area: the filled face, or
// the line type 7 with the volume of the thickened body.
#include <cstdio>
#include <string>
#include <vector>

#include "QORBody.h"
#include "QORDftGenDriver.h"
#include "QORDftGenRequestStandIn.h"
#include "QORDftGenViewStandIn.h"
#include "QORFace.h"
#include "QORMmrTTRSObject.h"
#include "QORRGEObject.h"
#include "QORTPSModelNode.h"
#include "QORWQZContainer.h"
#include "Scenarios.h"

// Builds a box with two of its faces in one restricted area, wraps the area in a set and a view,
// and runs the generation driver on that view. Results reach the callback one by one and are
// turned into text there, to be printed after the summary of sub-requests. The inner block ends
// the context before the objects it refers to are released, and the container is closed last.
void RunGenerationScenario() {
  std::printf("== drawing generation of an annotation view\n");
  QORGeoFactory* factory = QORCreateWQZContainer(0.001);
  QORBody* box = factory->CreateBody(QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 10, 10, 5));
  // Faces are picked by normal direction: +z gives the top of the box and +x one of its sides.
  QORRGEObject* top = QORRGEObject::CreateOnBodyFace(box, box->GetShape().PlanarFaceAlong(QORMathVector(0, 0, 1)));
  QORRGEObject* side = QORRGEObject::CreateOnBodyFace(box, box->GetShape().PlanarFaceAlong(QORMathVector(1, 0, 0)));
  top->SetTransformation(QORMathTransformation());
  side->SetTransformation(QORMathTransformation());
  auto* ttrs = new QORMmrTTRSObject(2);
  ttrs->AddComponent(top);
  ttrs->AddComponent(side);

  auto* area = new QORTPSModelNode("QORTPSRestrictedArea", QORTPSNodeRole::SpecObject);
  // The same surface set is given to the area in both ways, so either route leads to the two
  // faces.
  area->AddTPSTTRS(ttrs);
  area->SetTTRS(ttrs);
  area->SetAreaThickness(0.2);
  auto* set = new QORTPSModelNode("QORTPSSet");
  set->AddSetAnnotation(area);
  set->SetContextFlags(1, 0);
  auto* view = new QORTPSModelNode("QORTPSView");
  view->SetSet(set);
  auto* root = new QORDftGenRequestStandIn("QORTPSProductRoot");

  auto* drawing = new QORDftGenViewStandIn();
  auto* hlr = new QORDftGenViewStandIn();
  // The projection normal is z, so the top face is seen in full and the side face edge-on. One
  // area thus exercises both kinds of result.
  hlr->SetProjectionPlane(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)));
  hlr->SetHlr(true);
  drawing->AddSubView(hlr);
  {
    QORDftGenContext context;
    context.SetView(drawing);
    context.SetRootObject(root);
    context.AcceptMode("ViewFromTPSView");

    // Text is gathered instead of pointers, because the geometry is temporary and must be read
    // while the callback runs.
    std::vector<std::string> geometry;
    const QORDftGenRun run = QORDftGenDriver::Run(view, context, [&](int iSub, const QORDftGenResult& iResult) {
      char line[160];
      if (iResult.GetFilled() == 1) {
        // Compared by face identity with the top. Any other face would be named "side", which
        // suffices as the area has just these two.
        const char* which = iResult.GetFilledFace() == top->Face() ? "top" : "side";
        std::snprintf(line, sizeof line, "    sub-request %d, viewed along z: filled %s face", iSub + 1, which);
      } else {
        // The cast gives null when the result has no body or one of another type, and the volume
        // then prints as 0.
        auto* body = dynamic_cast<QORBody*>(iResult.GetBody());
        std::snprintf(line, sizeof line, "    sub-request %d, viewed along z: line type %d, body volume %.3f", iSub + 1,
                      iResult.GetLineType(), body ? body->GetShape().Volume() : 0.0);
      }
      geometry.emplace_back(line);
    });
    std::printf("  GetGenRequests 0x%08X, %d sub-requests\n", static_cast<unsigned>(run.genRequests),
                static_cast<int>(run.subRequests.size()));
    for (std::size_t i = 0; i < run.subRequests.size(); ++i)
      std::printf("    sub-request %d: %s, temporary geometry 0x%08X, %d results\n", static_cast<int>(i + 1),
                  run.subRequests[i].hasRequest ? "request" : "no request",
                  static_cast<unsigned>(run.subRequests[i].temporaryGeometry), run.subRequests[i].count);
    std::printf("  temporary geometry of the restricted areas:\n");
    for (const std::string& line : geometry) std::printf("%s\n", line.c_str());
    // The input box is itself a body of this container and is released only further down, so it
    // still exists when this count is taken.
    std::printf("  bodies left in the container after release: %d\n", factory->GetBodyCount());
  }
  // Released from the outside in: views and nodes go before the sets, faces and box they refer to.
  // The container follows once the box has been released.
  for (QORBaseUnknown* object :
       std::initializer_list<QORBaseUnknown*>{drawing, hlr, root, view, set, area, ttrs, side, top, box})
    object->Release();
  QORCloseWQZContainer(factory);
}
