// The tolerancing expert's rule on tolerancing-schema instances of user
// features: a surface set whose elements all lie in one instance of a named
// schema, of the scale the schema was made in, admits the schema's tolerances
// (111 for a single element, 112 or 188 for several).
#include <memory>

#include "QORComponentFactory.h"
#include "QORETPSTolerancingExpert.h"
#include "QORGlobalFunctions2.h"
#include "QORIRGE.h"
#include "QORITPSTTRSElements.h"
#include "QORITPSUdfSchemaServices.h"
#include "QORITTRS.h"
#include "QORITTRSGeometry.h"
#include "QORIZEKGeometryResolution.h"
#include "QORIZEKTolerancingSchema.h"
#include "QOROmbLifeCycleRootsBag.h"

namespace {
constexpr const char* SchemaServicesName = "QORETPSUdfSchemaServices";
constexpr int GeometryResolutionComponent = 0;
constexpr int ElementsComponent = 1;
constexpr int ElementsOfKindRGE = 3;

// Whether the element's geometry resolves to a geometric object of the model.
bool IsGeometric(QORIRGE* iRGE, QORIZEKGeometryResolution* iResolution) {
  QORBaseUnknown_var geometry;
  // A null resolution component gives false here, so without it no element counts as geometric.
  // The single-element rule can still pass then, since it does not look at that count.
  if (FAILED(iRGE->GetGeometry(geometry.Out())) || !geometry || !iResolution) return false;
  QORBaseUnknown_var resolved;
  if (FAILED(iResolution->ResolveGeometry(geometry.get(), resolved.Out())) || !resolved) return false;
  return static_cast<bool>(QORQuery<QORITTRSGeometry>(resolved.get()));
}

// The user-feature instance of an element: the one it belongs to directly,
// else the one found through a companion element.
struct Instance {
  QORBaseUnknown_var instance;
  QORBaseUnknown_var companion;
};
Instance InstanceOf(QORITPSUdfSchemaServices* iServices, QORIRGE* iRGE) {
  Instance found;
  if (SUCCEEDED(iServices->GetElementInstance(iRGE, found.instance.Out())) && found.instance) return found;
  // The failed direct look-up may have left something in the handle, so it is emptied before it
  // serves as an out parameter again. A failed second look-up gives an empty Instance, and callers
  // test the instance handle rather than a result code.
  found.instance = nullptr;
  if (FAILED(iServices->FindElementInstance(iRGE, found.companion.Out(), found.instance.Out()))) return Instance();
  return found;
}

// The schema name of an instance, or null (the service's string is the caller's).
std::unique_ptr<QORUnicodeString> SchemaNameOf(QORITPSUdfSchemaServices* iServices, const Instance& iInstance,
                                               HRESULT* oResult = nullptr) {
  QORUnicodeString* name = nullptr;
  const HRESULT result = iServices->GetInstanceSchemaName(iInstance.instance.get(), &name, iInstance.companion.get());
  if (oResult) *oResult = result;
  // Ownership is taken before the result is looked at, so a string handed out by a failing call is
  // freed too.
  std::unique_ptr<QORUnicodeString> owned(name);
  if (FAILED(result)) owned.reset();
  return owned;
}
}  // namespace

void QORETPSTolerancingExpert::ApplyToleranceSchemaRules() {
  // This return comes before the clearing, so the three flags keep their values when there is no
  // toleranced set or when there is a reference frame. The early returns after clear() leave them
  // at 0.
  if (!toleranced_ || referenceFrame_) return;
  auto clear = [this] {
    for (int flag : {111, 112, 188}) result_.Set(flag, 0);
  };
  clear();
  QORITPSUdfSchemaServices_var services;
  if (FAILED(QORInstantiateComponent(SchemaServicesName, IID_QORITPSUdfSchemaServices, services.OutPointer())) ||
      !services)
    return;
  QORIZEKGeometryResolution_var resolution;
  QORZEKInstantiateComponentBase(GeometryResolutionComponent, IID_QORIZEKGeometryResolution, resolution.OutPointer());
  QORITPSTTRSElements_var elementLists;
  QORTPSInstantiateComponent(ElementsComponent, IID_QORITPSTTRSElements, elementLists.OutPointer());

  QORListValQORBaseUnknown_var elements;
  int count = 0;
  if (elementLists && SUCCEEDED(elementLists->GetElements(toleranced_, ElementsOfKindRGE, &elements, 0)))
    count = elements.Size();

  bool named = false;
  int geometric = 0;
  int distinct = 0;
  std::unique_ptr<QORUnicodeString> schemaName;
  if (count > 0) {
    QORIRGE_var first = QORQuery<QORIRGE>(elements[1].get());
    Instance firstInstance;
    if (first) {
      geometric = IsGeometric(first.get(), resolution.get()) ? 1 : 0;
      firstInstance = InstanceOf(services.get(), first.get());
    }
    if (firstInstance.instance) {
      schemaName = SchemaNameOf(services.get(), firstInstance);
      named = static_cast<bool>(schemaName);
    }
    // The list counts from 1 and the first element is handled above. If the first element has no
    // schema name the loop does not run, and distinct stays 0.
    for (int position = 2; named && position <= count; ++position) {
      QORIRGE_var rge = QORQuery<QORIRGE>(elements[position].get());
      if (!rge) continue;
      if (IsGeometric(rge.get(), resolution.get())) ++geometric;
      Instance instance = InstanceOf(services.get(), rge.get());
      if (!instance.instance) break;
      HRESULT result = S_OK;
      std::unique_ptr<QORUnicodeString> name = SchemaNameOf(services.get(), instance, &result);
      // S_FALSE is a success code that FAILED does not catch, hence the separate test of the
      // result.
      if (result == S_FALSE || !name) break;
      if (instance.companion || firstInstance.instance->IsEqual(instance.instance.get()) == 0) ++distinct;
    }
  }

  if (count == 1 && named) result_.Set(111);
  // With four elements, geometric must be 4 and distinct 3, because the first element is not
  // compared with itself. An element skipped in the loop, or a loop broken off early, leaves
  // distinct short and the rule does not apply.
  if (count >= 2 && count == geometric && count == distinct + 1) SetByOption({112}, {188});
  if (!result_.Get(111) && !result_.Get(112) && !result_.Get(188)) return;
  // The dereference of schemaName further down rests on this test.
  if (!schemaName) {
    clear();
    return;
  }

  // The schema's objects must be there, of the surface set's scale.
  bool found = false;
  // The flags set above are provisional. Without a container or a tolerancing schema in it, found
  // stays false and they are cleared at the end; a single object of another scale also clears
  // them, even when others agree.
  bool scalesDiffer = false;
  QOROmbLifeCycleRootsBag bag;
  QORBaseUnknown_var container;
  if (SUCCEEDED(services->GetSchemaContainer(container.Out(), &bag, 0)) && container) {
    QORListValQORBaseUnknown_var objects;
    QORListValQORUnicodeString names;
    services->ListSchemaObjects(container.get(), *schemaName, &bag, &objects, &names);
    for (int position = 1; position <= objects.Size(); ++position) {
      if (!QORQuery<QORIZEKTolerancingSchema>(objects[position].get())) continue;
      found = true;
      QORIJvdScalesServices_var scales;
      if (SUCCEEDED(QORGlobalFunctions2::GetScalesServices(scales.Out())) && scales) {
        // Both start at 1, so a scale that no call writes is compared as 1. Without the scales
        // service nothing is compared and the object just counts as found.
        int tolerancedScale = 1, schemaScale = 1;
        scales->GetObjectScale(toleranced_, &tolerancedScale);
        scales->GetObjectScale(objects[position]->GetImpl(0), &schemaScale);
        if (tolerancedScale != schemaScale) scalesDiffer = true;
      }
    }
  }
  // The bag served both service calls and is emptied only here, once the loop has finished with
  // the objects.
  bag.RemoveAll();
  if (!found || scalesDiffer) clear();
}
