/*
 * Reads and writes an annotation's visual properties, mostly by forwarding to its drawing
 * component, with the base class or a fixed table as fallback when there is none. A write also
 * refreshes the view after a show change and is then repeated on the related objects that
 * CollectRelatedVisualizations gathers. Geometry type 5 stands for a note's ditto; while
 * QORZEKNoColorOnDitto is set, requests on it are translated before they reach the component. The
 * slides take part in reads and writes only while QORZEKRVQSlide is set.
 */
#include "QOREVisPropertiesTPS.h"

#include <cstring>
#include <new>

#include "QORCommandHeader.h"
#include "QORComponentFactory.h"
#include "QORIDftDitto.h"
#include "QORIDrwTextProperties.h"
#include "QORITPSAssociatedDimVisu.h"
#include "QORITPSAssociatedTextVisu.h"
#include "QORITPSComponent.h"
#include "QORITPSDrawable.h"
#include "QORITPSDrawableAdvanced.h"
#include "QORITPSList.h"
#include "QORITPSNoaRepresentation.h"
#include "QORITPSTextVisu.h"
#include "QORITPSViewService.h"
#include "QORITPSVisuUpdate.h"
#include "QORIUnknownListImpl.h"
#include "QORIZEKDimVisu.h"
#include "QORIZEKDrawable.h"
#include "QORTPSModule.h"
#include "QORTPSReturnBodies.h"
#include "QORVisPropertiesPrivateValues.h"
#include "QueryDrawingComponentInterface.h"
#include "VisPropertiesSlides.h"

QOR_DEFINE_CLASS(QOREVisPropertiesTPS, QORDataExtension, QORIVisProperties::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNoa", "QORTPSNonSemanticDatum",
                 "QORTPSNonSemanticTarget", "QORTPSNonSemanticGDT", "QORTPSNonSemanticDimension", "QORTPSDatum",
                 "QORTPSTarget", "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF", "QORTPSDimension",
                 "QORTPSBasicDim", "QORTPSCoordDim", "QORTPSCapture", "QORTPSUndefinedEdgeSymbol", "QORTPSBalloon",
                 "QORTPSTable", "QORTPSNonSemanticGroupOfDims", "QORTPSTransitionSpecification", "QORTPSLabel")
QOR_DEFINE_BOA(QORIVisProperties, QOREVisPropertiesTPS)

namespace {
// The geometry type under which a note's ditto keeps its properties.
constexpr int DittoGeomType = 5;

// The drafting component's visual properties of an object, through its
// drawable (the object itself is not the lookup's default).
QORVar<QORIVisProperties> ComponentOf(QORBaseUnknown* iObject, QORBaseUnknown* iDefault) {
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(iObject);
  // An object without a drawable has no component, which sends the callers to their fallback.
  if (!drawable) return nullptr;
  return QueryDrawingComponent<QORIVisProperties>(iDefault, drawable.get());
}

QORBaseUnknown_var DittoOf(QORBaseUnknown* iObject) {
  // Null covers both an object that is not a note and a note whose ditto cannot be had, so callers
  // need a single test.
  QORITPSNoaRepresentation_var note = QORQuery<QORITPSNoaRepresentation>(iObject);
  if (!note) return nullptr;
  QORBaseUnknown_var ditto;
  if (FAILED(note->GetDitto(ditto.Out()))) return nullptr;
  return ditto;
}

// Creates the list the first time something is to go into it.
HRESULT EnsureList(QORIUnknownList** ioList) {
  if (*ioList) return S_OK;
  QORIUnknownListImpl* impl = new (std::nothrow) QORIUnknownListImpl();
  if (!impl) return E_OUTOFMEMORY;
  // The query puts its own reference into ioList, and Release then gives up the one from creation.
  // If the query fails, that Release frees the object and the list stays null, which gives E_FAIL.
  impl->QueryInterface(IID_QORIUnknownList, reinterpret_cast<void**>(ioList));
  impl->Release();
  return *ioList ? S_OK : E_FAIL;
}

void AppendTo(QORIUnknownList** ioList, QORBaseUnknown* iObject) {
  // Null is turned away before the list is created, so a missing object never brings an empty list
  // into being.
  if (!iObject || FAILED(EnsureList(ioList))) return;
  // The count serves as the insertion index, which puts the object at the end.
  unsigned count = 0;
  if (FAILED((*ioList)->Count(&count))) return;
  (*ioList)->Add(count, iObject);
}

bool IsTextOrDimensionVisualization(QORBaseUnknown* iEntry) {
  return QORQuery<QORITPSTextVisu>(iEntry) || QORQuery<QORITPSAssociatedTextVisu>(iEntry) ||
         QORQuery<QORIZEKDimVisu>(iEntry) || QORQuery<QORITPSAssociatedDimVisu>(iEntry);
}
}  // namespace

QOREVisPropertiesTPS::QOREVisPropertiesTPS() = default;
QOREVisPropertiesTPS::~QOREVisPropertiesTPS() = default;

QORVar<QORIVisProperties> QOREVisPropertiesTPS::Component() { return ComponentOf(GetImpl(), &defaultObject_); }

QORBaseUnknown_var QOREVisPropertiesTPS::RedirectingDitto() {
  // With the flag off there is no redirection, and a request on type 5 goes to the component
  // unchanged.
  if (!QORZEKNoColorOnDitto) return nullptr;
  return DittoOf(GetImpl());
}

// Width on type 5 becomes a line request and opacity on type 5 a mesh request. Show on type 5
// stays 5, and a type other than 5 is returned as it came.
int QOREVisPropertiesTPS::RedirectedGeomType(QORVisPropertyType iPropertyType, int iGeomType) {
  if (iGeomType != DittoGeomType) return iGeomType;
  if (iPropertyType == QORVPLineType || iPropertyType == QORVPWidth) return QORVPLine;
  if (iPropertyType == QORVPColor || iPropertyType == QORVPOpacity) return QORVPMesh;
  return iGeomType;
}

HRESULT QOREVisPropertiesTPS::GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                               int iGeomType, unsigned iSubType, int iFlag) {
  if (QORZEKRVQSlide) {
    // A failed slide read is not an error: the live values below are read instead.
    const HRESULT answered = ReadFromSlides(this, oValues, iPropertyType, iGeomType, iSubType, iFlag);
    if (SUCCEEDED(answered)) return answered;
  }
  QORVar<QORIVisProperties> component = Component();
  if (!component) return QORExtIVisProperties::GetPropertiesAtt(oValues, iPropertyType, iGeomType, iSubType, iFlag);
  int geomType = iGeomType;
  if (iGeomType == DittoGeomType) {
    if (QORBaseUnknown_var ditto = RedirectingDitto()) {
      // Inheritance is kept by the ditto itself, so the component is not asked, and a ditto
      // without visual properties fails instead of falling back to the component.
      if (iPropertyType == QORVPInheritance) {
        QORVar<QORIVisProperties> dittoProperties = QORQuery<QORIVisProperties>(ditto);
        if (!dittoProperties) return E_FAIL;
        return dittoProperties->GetPropertiesAtt(oValues, QORVPInheritance, DittoGeomType, iSubType, iFlag);
      }
      geomType = RedirectedGeomType(iPropertyType, iGeomType);
    }
  }
  return component->GetPropertiesAtt(oValues, iPropertyType, geomType, iSubType, iFlag);
}

HRESULT QOREVisPropertiesTPS::SetPropertiesAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                                               int iGeomType, unsigned iSubType, int iFlag) {
  // Recording comes on top of the real write below; its outcome is not used.
  if (QORZEKRVQSlide) RecordInSlides(this, iValues, iPropertyType, iGeomType, iSubType, iFlag);
  HRESULT result = S_OK;
  if (QORVar<QORIVisProperties> component = Component()) {
    int geomType = iGeomType;
    // Unlike the read, a write of inheritance is not sent to the ditto here: it goes to the
    // component with type 5, and the ditto gets it as a related object in the loop below.
    if (iGeomType == DittoGeomType && RedirectingDitto()) geomType = RedirectedGeomType(iPropertyType, iGeomType);
    result = component->SetPropertiesAtt(iValues, iPropertyType, geomType, iSubType, iFlag);
  } else {
    // Without a component, the drafting text is coloured directly, in addition to the base class
    // keeping the value.
    if (iPropertyType == QORVPColor) {
      if (QORIDrwTextProperties_var text = QORQuery<QORIDrwTextProperties>(GetImpl())) {
        int red = 0, green = 0, blue = 0, alpha = 255;
        iValues.GetColor(red, green, blue, alpha);
        // The alpha read from the values is overwritten, so a request with alpha 100 still sets
        // the text colour with 255.
        alpha = 255;
        text->SetTextColor(&red, &green, &blue, &alpha);
      }
    }
    result = QORExtIVisProperties::SetPropertiesAtt(iValues, iPropertyType, iGeomType, iSubType, iFlag);
  }
  // Comes after the write, so that the view is rebuilt with the new show state. Its result is
  // ignored, since an annotation without a view can still be shown or hidden.
  if (iPropertyType == QORVPShow) RefreshViewAfterShow(GetImpl());

  QORIUnknownList* related = nullptr;
  // From here on the result is settled: neither a missing list nor a failing related object
  // changes what the caller gets.
  if (FAILED(CollectRelatedVisualizations(GetImpl(), &related)) || !related) return result;
  QORVar<QORIUnknownList> list = QORVar<QORIUnknownList>::Adopt(related);
  unsigned count = 0;
  // A failed count is read as zero, so the loop does not run on an unset number.
  if (FAILED(list->Count(&count))) count = 0;
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var entry;
    if (FAILED(list->Item(index, entry.Out())) || !entry) continue;
    if (QORVar<QORIVisProperties> properties = QORQuery<QORIVisProperties>(entry)) {
      // Text and dimension entries are written through their drawing component. Their own
      // SetPropertiesAtt, where this class serves them, would collect and write related objects in
      // turn. Notes are kept out of this branch and take one of the two below.
      if (IsTextOrDimensionVisualization(entry.get()) && !QORQuery<QORITPSNoaRepresentation>(properties)) {
        if (QORVar<QORIVisProperties> component = ComponentOf(entry.get(), &defaultObject_))
          component->SetPropertiesAtt(iValues, iPropertyType, iGeomType, iSubType, iFlag);
      } else if (QORQuery<QORIDftDitto>(entry)) {
        // The ditto keeps its values under type 5, so the type of the request is replaced. A
        // colour request on the line type writes the colour under 5 and then switches inheritance
        // on; a request made on type 5 itself stops after the first write.
        properties->SetPropertiesAtt(iValues, iPropertyType, DittoGeomType, iSubType, iFlag);
        if (iGeomType != DittoGeomType) {
          // The ditto inherits colour, line type and thickness, whatever
          // property the request wrote.
          QORVisPropertiesPrivateValues copy(iValues);
          // The flags are set on a copy because iValues is const and is used again for the entries
          // that follow.
          for (QORVisPropertyType inherited : {QORVPColor, QORVPLineType, QORVPWidth})
            copy.SetInheritance(inherited, 1);
          properties->SetPropertiesAtt(copy, QORVPInheritance, DittoGeomType, iSubType, iFlag);
        }
      } else {
        properties->SetPropertiesAtt(iValues, iPropertyType, iGeomType, iSubType, iFlag);
      }
    }
    // Stands outside the test for visual properties, so an entry without them is rebuilt as well.
    if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(entry)) update->ModifyVisu();
  }
  return result;
}

HRESULT QOREVisPropertiesTPS::ResetPropertiesAtt(QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType,
                                                 int iFlag) {
  return ReturnOk(iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT QOREVisPropertiesTPS::GetSubTypeFromPath(QORPathElement& iPath, QORVisPropertyType iPropertyType,
                                                 int& oGeomType, unsigned& oSubType) {
  // The component can use the path to find the element that was picked; the fixed table ignores
  // it.
  if (QORVar<QORIVisProperties> component = Component())
    return component->GetSubTypeFromPath(iPath, iPropertyType, oGeomType, oSubType);
  return FixedGeomType(iPropertyType, oGeomType, oSubType);
}

// Static and independent of the object, so that QOREVisPropertiesSetView can use the same table.
// The subtype is set to 0 even on failure, while the geometry type is then left alone. Opacity and
// symbol have no entry and give E_FAIL.
HRESULT QOREVisPropertiesTPS::FixedGeomType(QORVisPropertyType iPropertyType, int& oGeomType, unsigned& oSubType) {
  oSubType = 0;
  switch (iPropertyType) {
    case QORVPColor:
    case QORVPLineType:
    case QORVPWidth:
      oGeomType = QORVPLine;
      return S_OK;
    case 6:
    case QORVPShow:
    case 8:
      oGeomType = QORVPGlobalType;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT QOREVisPropertiesTPS::IsGeomTypeDefined(int& iGeomType) {
  if (QORVar<QORIVisProperties> component = Component()) {
    const HRESULT answer = component->IsGeomTypeDefined(iGeomType);
    // The component's yes is final; its no can still be overruled for type 5.
    if (SUCCEEDED(answer)) return answer;
    // Reads and writes translate type 5 while a redirecting ditto exists, so the type has to count
    // as defined even though the component does not know it.
    if (iGeomType == DittoGeomType && RedirectingDitto()) return S_OK;
    return answer;
  }
  return iGeomType == QORVPGlobalType || iGeomType == QORVPLine ? S_OK : E_FAIL;
}

HRESULT QOREVisPropertiesTPS::RefreshViewAfterShow(QORBaseUnknown* iAnnotation) {
  const QORString command = QORCommandHeader::LastCommandName();
  // When one of these two commands was the last, a show change leaves the view alone and still
  // counts as success.
  if (command == QORString("QORTPSDisplayCaptureHdr") || command == QORString("TPSFilter")) return S_OK;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  if (!drawable) return E_FAIL;
  QORBaseUnknown_var view;
  if (FAILED(drawable->GetView(view.Out())) || !view) return E_FAIL;
  // The view is rebuilt first, then the object the service ties to it. The second part is
  // optional: without a service or a tied object the answer is still S_OK.
  if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(view)) update->ModifyVisu();
  QORVar<QORITPSViewService> service;
  if (SUCCEEDED(QORTPSInstantiateComponentBase(45, IID_QORITPSViewService, service.OutPointer())) && service) {
    QORBaseUnknown_var tied;
    if (SUCCEEDED(service->GetViewObject(view.get(), tied.Out())) && tied) {
      if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(tied)) update->ModifyVisu();
    }
  }
  return S_OK;
}

HRESULT QOREVisPropertiesTPS::CollectRelatedVisualizations(QORBaseUnknown* iAnnotation, QORIUnknownList** oList) {
  // The list is built from several independent sources, and a failure in one leaves the others to
  // add their share. On S_OK the caller owns the list and must release it.
  if (!oList) return E_FAIL;
  *oList = nullptr;
  // Drawing components.
  if (QORITPSDrawableAdvanced_var advanced = QORQuery<QORITPSDrawableAdvanced>(iAnnotation)) {
    QORITPSList_var components;
    if (SUCCEEDED(advanced->GetDrawingComponents(components.Out())) && components) {
      int count = 0;
      if (FAILED(components->Count(&count))) count = 0;
      for (int index = 0; index < count; ++index) {
        QORBaseUnknown_var component;
        if (SUCCEEDED(components->Item(index, component.Out()))) AppendTo(oList, component.get());
      }
      // A component list that exists but adds nothing still yields an empty list, so the answer is
      // S_OK with no entries and not E_FAIL.
      if (!*oList) EnsureList(oList);
    }
  }
  // Dimension components.
  QORITPSList_var dimensions;
  // The associated interface goes first, and the single dimension is read only when it is absent.
  // That one dimension is wrapped in a list of its own, so that the loop below serves both cases.
  if (QORITPSAssociatedDimVisu_var associated = QORQuery<QORITPSAssociatedDimVisu>(iAnnotation)) {
    // Reset to null so that the loop below is skipped after a failed call.
    if (FAILED(associated->GetDimensionComponents(dimensions.Out()))) dimensions = nullptr;
  } else if (QORIZEKDimVisu_var dimensionVisu = QORQuery<QORIZEKDimVisu>(iAnnotation)) {
    QORBaseUnknown_var dimension;
    // The dimension must be a component before a list is created for it; otherwise dimensions
    // stays null and nothing is added.
    if (SUCCEEDED(dimensionVisu->GetDimension(dimension.Out())) && QORQuery<QORITPSComponent>(dimension) &&
        SUCCEEDED(QORCreateQORITPSList(dimensions.Out())) && dimensions)
      dimensions->AddTPS(0, dimension.get());
  }
  if (dimensions) {
    int count = 0;
    if (FAILED(dimensions->Count(&count))) count = 0;
    for (int index = 0; index < count; ++index) {
      QORBaseUnknown_var component;
      if (SUCCEEDED(dimensions->Item(index, component.Out()))) AppendTo(oList, component.get());
    }
  }
  // Associated text and object.
  if (QORITPSAssociatedTextVisu_var associated = QORQuery<QORITPSAssociatedTextVisu>(iAnnotation)) {
    // Created up front, so an annotation with this interface gets a list even when neither its
    // text nor its object can be had.
    EnsureList(oList);
    QORBaseUnknown_var text;
    QORUnicodeString string;
    if (SUCCEEDED(associated->GetAssociatedText(text.Out(), &string))) AppendTo(oList, text.get());
    QORBaseUnknown_var object;
    if (SUCCEEDED(associated->GetAssociatedObject(object.Out()))) AppendTo(oList, object.get());
  }
  // Text visualization.
  if (QORITPSTextVisu_var textVisu = QORQuery<QORITPSTextVisu>(iAnnotation)) {
    QORBaseUnknown_var text;
    if (SUCCEEDED(textVisu->GetText(text.Out()))) AppendTo(oList, text.get());
  }
  // The ditto of a note.
  if (QORBaseUnknown_var ditto = DittoOf(iAnnotation)) AppendTo(oList, ditto.get());
  // A null list means that no source applied, which SetPropertiesAtt takes as nothing more to
  // write.
  return *oList ? S_OK : E_FAIL;
}
