// Text properties of notes with attributes. A note may be shown in the
// drawing by a ditto (a drafting detail instance) instead of a text of its
// own; its text properties are then the ditto's and cannot be read or changed
// through the note: most operations answer E_NOTIMPL while the note has a
// ditto, and behave as on the other annotations otherwise. The frame and
// colour operations, the operations answered without work, Operation86 to
// Operation90 and Operation101 to SetValue (the refresh among them) are never
// refused; Operation65, Operation66 and InsertSymbol always are.
#pragma once

#include "QOREDrwTextPropertiesTPS.h"

class QOREDrwTextPropertiesNOA
    : public QORDelegation<QORIDrwTextProperties, QOREDrwTextPropertiesNOA, QOREDrwTextPropertiesTPS> {
  QOR_DECLARE_CLASS(QOREDrwTextPropertiesNOA)
 public:
  // E_NOTIMPL while the note has a ditto; as on the other annotations otherwise.
  static constexpr std::string_view kRefusedWithDitto[] = {
      "Operation16",          "Operation17",       "GetTextHeight", "SetTextHeight",  "GetTextColor",
      "SetTextColor",         "GetAnchorPosition", "Operation25",   "GetTextInFront", "Operation27",
      "GetBlankingMode",      "Operation29",       "Operation30",   "SetTextMode",    "Operation32",
      "SetPlacementCode",     "Operation34",       "Operation35",   "Operation36",    "Operation37",
      "Operation38",          "Operation39",       "Operation40",   "Operation41",    "GetWidthMode",
      "SetWidthModeAndValue", "GetWidthValue",     "Operation70",   "Operation71",    "Operation72",
      "Operation73",          "Operation76",       "Operation77",   "Operation78",    "Operation79",
      "Operation80",          "Operation81",       "Operation82",   "Operation83",    "Operation84",
      "Operation85",          "Operation91",       "Operation92",   "Operation93",    "Operation94",
      "Operation95",          "Operation96",       "Operation97",   "Operation98",    "Operation99",
      "Operation100"};
  // E_NOTIMPL on every note with attributes, ditto or not.
  static constexpr std::string_view kAlwaysRefused[] = {"Operation65", "Operation66", "InsertSymbol"};

  template <class Ret, bool IsResult, QOROperationName Name, class Call, class CallBase>
  Ret QORDelegate(Call&&, CallBase&& iCallBase) {
    if constexpr (QOROperationIn(Name.View(), kAlwaysRefused))
      return ReturnNotImplemented();
    else if constexpr (QOROperationIn(Name.View(), kRefusedWithDitto))
      return HasDitto() ? E_NOTIMPL : iCallBase();
    else
      return iCallBase();
  }

 private:
  // Whether a ditto represents the note now (looked up at every call).
  bool HasDitto() const;
};

static_assert(QOROperationsOf<QORIDrwTextProperties>(QOREDrwTextPropertiesNOA::kRefusedWithDitto) &&
                  QOROperationsOf<QORIDrwTextProperties>(QOREDrwTextPropertiesNOA::kAlwaysRefused),
              "the ditto tables name operations of QORIDrwTextProperties");
