// Notifications and graphic attributes of the annotation visu base: how line
// and mesh attributes set on an annotation's representation are spread over
// the parts of its 2D-in-3D representation, by kind of annotation.
#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineRep.h"
#include "QOR2DTo3DRep.h"
#include "QORAnn3DLeaderRep.h"
#include "QORAnnIndicatorSetRep.h"
#include "QORDftKindInterfaces.h"
#include "QORDrwAnnFrameRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwLeaderRep.h"
#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORIDrwGDT.h"
#include "QORIDrwPrivateText.h"
#include "QORIDrwText.h"
#include "QORIDrwTextProperties.h"
#include "QORIVisProperties.h"
#include "QORIZEKDrawable.h"
#include "QORModifyVisProperties.h"
#include "QORTPSModule.h"
#include "QORZEKNonSemanticUnderline2DRep.h"

namespace {

// Returns the children as a separate vector, so callers can add reps while looping without
// disturbing the loop.
std::vector<QORRep*> ChildList(const QORRep* iRep) { return QORE3DGeoVisuTPSAdapt::ChildrenOf(iRep); }

// False for a null rep as well, since dynamic_cast of a null pointer gives null. Callers can
// therefore test the result of GetChildRepAt directly.
template <class Rep>
bool Is(const QORRep* iRep) {
  return dynamic_cast<const Rep*>(iRep) != nullptr;
}

// The frame code of the annotation's drafting annotation, without its sign.
int FrameCodeOf(QORBaseUnknown* iObject) {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iObject);
  QORIDftAnnotation_var drafting;
  if (drawable) drawable->GetDraftingAnnotation(drafting.Out());
  // Stays 0 when no text properties are obtained, and 0 matches none of the frame codes tested in
  // ApplyAttributesToTwoDPart.
  int code = 0;
  if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(drafting.get()))
    properties->GetFrameType(&code);
  // Folds the sign away, so -15 and 15 both select the same case in the caller.
  return code < 0 ? -code : code;
}

// The annotation's own colour, line type and thickness of its lines (its
// visual properties of line geometry), read over the values given.
void ReadOwnLineProperties(QORBaseUnknown* iObject, QORVisPropertiesValues& ioValues) {
  QORIVisProperties_var properties = QORQuery<QORIVisProperties>(iObject);
  // Without visual properties the values passed in stay as they were, so the caller goes on with
  // the ones it was given.
  if (!properties) return;
  for (QORVisPropertyType type : {QORVPColor, QORVPLineType, QORVPWidth})
    properties->GetPropertiesAtt(ioValues, type, QORVPLine, 4, 0);
}

}  // namespace

int QORE3DGeoVisuTPSAdapt::ModifyRep(QORNotification* iNotification) {
  // The highlight representations no longer match what is shown.
  DestroyHighlightReps();
  // A change of colour, of low intensity or of all the line properties at
  // once is answered by the next GetRep, which recolours the representation
  // by the annotation's status. Any other visual property is spread over the
  // parts of the representation kept. A change of the show state alone has
  // nothing to spread.
  if (iNotification && !iNotification->IsAKindOf("QORTPSShowAttributWithoutModify") &&
      iNotification->IsAKindOf("QORModifyVisProperties")) {
    if (auto* modify = dynamic_cast<QORModifyVisProperties*>(iNotification)) {
      const QORVisPropertyType type = modify->GetVisPropertyType();
      // Returning here skips both the spreading and the base ModifyRep. The highlight reps have
      // already been destroyed by then.
      if (type == QORVPColor || type == QORVPLowInt || type == QORVPColorToWidth) return 0;
      // The spreading needs an existing 3D bag. With no rep, or one of another kind, only the base
      // call below takes place.
      QORRep* rep = QORExtIVisu::GiveRep();
      if (rep && rep->IsAKindOf("QOR3DBagRep"))
        QORE3DGeoVisuTPSAdapt::SetLineGraphicAttribute(rep, type, modify->GetVisPropertiesValues());
    }
  }
  // Reached for a null notification, for a show state change and after a spread, so the base class
  // handles all of these.
  return QORExtIVisu::ModifyRep(iNotification);
}

// A null rep or an index outside 0 to count - 1 gives null instead of reaching GetChild.
QORRep* QORE3DGeoVisuTPSAdapt::GetChildRepAt(QORRep* iRep, int iIndex) {
  if (!iRep || iIndex < 0 || iIndex >= iRep->GetChildCount()) return nullptr;
  return iRep->GetChild(iIndex);
}

// Adds the same rep objects to the target without cloning them or removing them from the source,
// so both reps then refer to the same underlines.
void QORE3DGeoVisuTPSAdapt::CopyUnderlineReps(QORRep* iSource, QORRep* iTarget) {
  if (!iSource || !iTarget) return;
  for (QORRep* child : ChildList(iSource))
    if (child->IsAKindOf("QORZEKNonSemanticUnderline2DRep")) iTarget->AddChild(child);
}

// Goes down one level from the 3D bag: the parts under each 2D-in-3D child are handled by kind of
// annotation, while 3D leaders take the values directly. The bag itself is passed along because it
// is the fallback target for kinds that have no rule of their own.
HRESULT QORE3DGeoVisuTPSAdapt::SetLineGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                       const QORVisPropertiesValues& iValues) {
  if (!iRep) return E_INVALIDARG;
  for (QORRep* child : ChildList(iRep)) {
    if (Is<QOR2DTo3DRep>(child))
      for (QORRep* part : ChildList(child)) ApplyAttributesToTwoDPart(part, iPropertyType, iValues, iRep);
    else if (auto* leader = dynamic_cast<QORAnn3DLeaderRep*>(child))
      leader->ApplyVisProperties(iValues);
  }
  // A dimension's second part draws its custom lines white, dashed and wide.
  if (QORQuery<QORIDrwDimDimension>(GetImpl())) {
    QORRep* secondPart = GetChildRepAt(iRep, 1);
    if (iRep->GetChildCount() > 1 && Is<QOR2DTo3DRep>(secondPart)) {
      // Works on a copy because the caller's values are const and the overrides concern this
      // second part alone.
      QORVisPropertiesValues dimension = iValues;
      dimension.SetColor(255, 255, 255, 0);
      dimension.SetLineType(4);
      dimension.SetWidth(2);
      for (QORRep* child : ChildList(secondPart)) {
        if (Is<QOR2DCustomRep>(child)) QORExtIVisu::SetLineGraphicAttribute(child, iPropertyType, dimension);
        // Custom reps are looked for directly under the second part and one bag deeper, no
        // further.
        if (Is<QOR2DBagRep>(child))
          for (QORRep* grandChild : ChildList(child))
            if (Is<QOR2DCustomRep>(grandChild))
              QORExtIVisu::SetLineGraphicAttribute(grandChild, iPropertyType, dimension);
      }
    }
  }
  return S_OK;
}

// Mesh values reach only annotation frames, found three levels down: bag, 2D-in-3D child, part,
// frame. The property type is ignored, so the frame gets the whole set of values.
HRESULT QORE3DGeoVisuTPSAdapt::SetMeshGraphicAttribute(QORRep* iRep, QORVisPropertyType,
                                                       const QORVisPropertiesValues& iValues) {
  if (!iRep) return E_INVALIDARG;
  for (QORRep* child : ChildList(iRep)) {
    if (!Is<QOR2DTo3DRep>(child)) continue;
    for (QORRep* part : ChildList(child)) {
      // A part with a single child is passed over even if that child is a frame.
      if (part->GetChildCount() <= 1) continue;
      for (QORRep* grandChild : ChildList(part))
        if (auto* frame = dynamic_cast<QORDrwAnnFrameRep*>(grandChild)) frame->ApplyMeshVisProperties(iValues);
    }
  }
  return S_OK;
}

// The kinds are tested in order and each matching branch returns, so an annotation answering to
// several interfaces follows the first rule only. In the symbol branches a child's role is told by
// its position, so reordering the children of a part changes which attributes they receive.
void QORE3DGeoVisuTPSAdapt::ApplyAttributesToTwoDPart(QORRep* iPart, QORVisPropertyType iPropertyType,
                                                      const QORVisPropertiesValues& iValues, QORRep* iParentRep) {
  if (!iPart || iPart->GetChildCount() == 0) return;
  QORBaseUnknown* object = GetImpl();
  auto line = [&](QORRep* iChild, QORVisPropertyType iType) {
    QORExtIVisu::SetLineGraphicAttribute(iChild, iType, iValues);
  };
  // Applies the values as a side effect and reports whether the child was a leader, so a call
  // inside a condition both does the work and ends the chain.
  auto leader = [&](QORRep* iChild) {
    if (auto* drwLeader = dynamic_cast<QORDrwLeaderRep*>(iChild)) {
      drwLeader->ApplyVisProperties(iValues);
      return true;
    }
    return false;
  };
  const std::vector<QORRep*> children = ChildList(iPart);

  if (QORQuery<QORIDrwText>(object) || QORQuery<QORIDftDatumFeature>(object) || QORQuery<QORIDftDatumTarget>(object) ||
      QORQuery<QORIDftCoordDimension>(object) || QORQuery<QORIDftBalloon>(object)) {
    // Remains 0 without a private text interface, which counts as an old text in the test below.
    int version = 0;
    if (QORIDrwPrivateText_var privateText = QORQuery<QORIDrwPrivateText>(object))
      privateText->GetTextVersion(&version);
    for (QORRep* child : children) {
      if (Is<QORDrwAnnFrameRep>(child)) {
        QORVisPropertiesValues copy = iValues;
        // With QOR_DTLDL_LA or a text newer than version 26 the frame takes
        // the annotation's own line properties.
        if (QORDTLDLLA || version > 26) ReadOwnLineProperties(object, copy);
        // Comes after the own properties are read, so the frame code has the last word on line
        // type. With code -18 and a line type change, FrameCodeOf gives 18 and the frame gets line
        // type 3, whatever was read. For a width change the code is not consulted.
        if (iPropertyType == QORVPLineType || iPropertyType == QORVPColorToWidth) {
          const int code = FrameCodeOf(object);
          if (code == 15 || code == 65) copy.SetLineType(1);
          if (code == 18 || code == 19 || code == 68 || code == 69) copy.SetLineType(3);
        }
        QORExtIVisu::SetLineGraphicAttribute(child, iPropertyType, copy);
      } else if (!leader(child) &&
                 (Is<QORDrwComplexTextRep>(child) || child->IsAKindOf("QORZEKNonSemanticUnderline2DRep"))) {
        line(child, iPropertyType);
      }
    }
    return;
  }
  if (QORQuery<QORIDrwGDT>(object)) {
    for (int position = 0; position < static_cast<int>(children.size()); ++position) {
      QORRep* child = children[static_cast<std::size_t>(position)];
      // Position is tested before type, so a complex text in this place gets width as well as
      // colour. Both are sent whatever property type was asked for.
      if (position == 1) {
        line(child, QORVPColor);
        line(child, QORVPWidth);
      } else if (position == 2 || Is<QORDrwComplexTextRep>(child)) {
        line(child, QORVPColor);
      } else if (leader(child)) {
      } else if (Is<QORAnnIndicatorSetRep>(child)) {
        const std::vector<QORRep*> parts = ChildList(child);
        // The signed cast matters: an empty set starts at -1 and the loop is skipped. With four
        // parts, 3 and 1 get colour, plus width unless they are complex texts, 2 gets colour only,
        // and part 0 is left for the requested property after the loop.
        for (int i = static_cast<int>(parts.size()) - 1; i >= 1; --i) {
          QORRep* part = parts[static_cast<std::size_t>(i)];
          line(part, QORVPColor);
          if (i != 2 && !Is<QORDrwComplexTextRep>(part)) line(part, QORVPWidth);
        }
        if (!parts.empty()) line(parts.front(), iPropertyType);
      } else if (Is<QOR2DLineRep>(child)) {
        line(child, iPropertyType);
      }
    }
    return;
  }
  if (QORQuery<QORIDftWelding>(object) || QORQuery<QORIDftRough>(object)) {
    // An object that answers to both interfaces is treated as a welding.
    const bool welding = QORQuery<QORIDftWelding>(object) != nullptr;
    for (int position = 0; position < static_cast<int>(children.size()); ++position) {
      QORRep* child = children[static_cast<std::size_t>(position)];
      if (welding && (position == 1 || Is<QORDrwComplexTextRep>(child))) continue;
      // For a welding only position 2 takes colour and width, position 1 and texts having been
      // skipped above. For a roughness, positions 0 and 1 take both, and position 2 and texts take
      // colour alone. The remaining children count only as leaders or line reps.
      if ((welding && position == 2) || (!welding && position <= 1)) {
        line(child, QORVPColor);
        line(child, QORVPWidth);
      } else if (!welding && (position == 2 || Is<QORDrwComplexTextRep>(child))) {
        line(child, QORVPColor);
      } else if (!leader(child) && Is<QOR2DLineRep>(child)) {
        line(child, iPropertyType);
      }
    }
    return;
  }
  if (QORQuery<QORIAnnIndicatorEdge>(object)) {
    // Here position plays no part: every child except leaders, which are served by the call
    // itself, and underlines gets the requested property.
    for (QORRep* child : children)
      if (!leader(child) && !child->IsAKindOf("QORZEKNonSemanticUnderline2DRep")) line(child, iPropertyType);
    return;
  }
  // Kinds without a rule above have the attribute set on the whole parent rep rather than on this
  // part, once for each part that has children.
  if (iParentRep) QORExtIVisu::SetLineGraphicAttribute(iParentRep, iPropertyType, iValues);
}
