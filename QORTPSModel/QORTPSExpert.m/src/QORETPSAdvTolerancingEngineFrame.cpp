// The reference-frame analysis of the advisor engine: how the surface set is
// associated with the datums of the context, which datum surface sets
// constrain location and which orientation, and which reference-frame
// variants the frame admits. Frames without modifiers take the plain path;
// the others are read through the frame's table of datums and modifiers, by
// degrees of freedom (ASME) or by datum modifiers (ISO).
#include <memory>

#include "DRFElementLists.h"
#include "QORComponentFactory.h"
#include "QORETPSAdvTolerancingEngine.h"
#include "QORITPSDatumSimple.h"
#include "QORITPSOrientationCstOnly.h"
#include "QORITPSReferenceFrame.h"
#include "QORITPSSituationFeatures.h"
#include "QORITTRS.h"
#include "QORIUnknownList.h"
#include "QORIZEKDRFServices.h"
#include "QORIZEKReferenceFrame.h"
#include "QORMathComputeRGE.h"
#include "QORTPSDRFHashComp.h"

namespace {
// Positions run from 1 to Size(). The result can be null, so callers test it before use; GroupEnd
// relies on its caller having done so for the head. The cast is unchecked: the table must hold
// QORTPSDRFHashComp entries.
const QORTPSDRFHashComp* EntryAt(const QORSysSimpleHashTable& iTable, int iPosition) {
  return static_cast<const QORTPSDRFHashComp*>(iTable.Get(iPosition));
}

bool Holds(const QORListValQORUnicodeString& iModifiers, const char* iModifier) {
  // Locate answers with a position counted from 1, so 0 means that the modifier is absent.
  return iModifiers.Locate(QORUnicodeString(iModifier)) != 0;
}

bool HoldsAny(const QORListValQORUnicodeString& iModifiers, std::initializer_list<const char*> iNames) {
  for (const char* name : iNames)
    if (Holds(iModifiers, name)) return true;
  return false;
}

// The part may stand anywhere in the key, and index 0 counts as found, hence the comparison with
// -1's side of zero and not with zero itself.
bool Contains(const QORUnicodeString& iKey, const QORUnicodeString& iPart) { return iKey.SearchSubString(iPart) >= 0; }

// The analysis starts with no code, no datum and no variant.
void ClearAnalysis(int* oAssociationCase, QORListValQORBaseUnknown_var& oLocation,
                   QORListValQORBaseUnknown_var& oOrientation, QORRawCollint& oVariants) {
  *oAssociationCase = 0;
  oLocation.RemoveAll();
  oOrientation.RemoveAll();
  oVariants.RemoveAll();
}

void AppendVariants(QORRawCollint& ioVariants, std::initializer_list<int> iVariants) {
  for (int variant : iVariants) ioVariants.Append(variant);
}

// The last position of the group that the entry at iPosition heads: the
// entries that follow and whose key contains its key (null entries inside
// the group are passed over).
int GroupEnd(const QORSysSimpleHashTable& iTable, int iPosition) {
  // Example: with a head of key "1" at position 2, a null entry at 3, "1A" at 4 and "2" at 5, the
  // result is 4. Null entries do not move the end by themselves, and a head that nothing follows
  // gives its own position.
  const QORUnicodeString& key = EntryAt(iTable, iPosition)->GetKey();
  int last = iPosition;
  for (int position = iPosition + 1; position <= iTable.Size(); ++position) {
    const QORTPSDRFHashComp* entry = EntryAt(iTable, position);
    if (!entry) continue;
    if (!Contains(entry->GetKey(), key)) break;
    last = position;
  }
  return last;
}

// Frees the entries of the service's table and the table.
struct TableOwner {
  // Filled by GetDRFHashTable. The entries are deleted before the table because they are reached
  // through it.
  QORSysSimpleHashTable* table = nullptr;
  ~TableOwner() {
    if (!table) return;
    for (int position = 1; position <= table->Size(); ++position) delete EntryAt(*table, position);
    delete table;
  }
};

// The elements that ComputeAssociationCase receives, deleted on every path.
struct ElementOwner {
  // The collection stores untyped pointers, so the cast back to QORMathRGE is what makes the
  // delete run the right destructor.
  QORRawCollPV elements;
  ~ElementOwner() {
    for (int position = 1; position <= elements.Size(); ++position) delete static_cast<QORMathRGE*>(elements[position]);
  }
};
}  // namespace

// Chooses between the plain path and the detailed one. Each failure after the outputs are cleared
// leaves the code at 0, but the lists may already hold datums, so the result must be tested before
// they are taken as complete.
HRESULT QORETPSAdvTolerancingEngine::AnalyseReferenceFrame(QORIZEKTTRS* iTTRS, int* oAssociationCase,
                                                           QORListValQORBaseUnknown_var& oLocation,
                                                           QORListValQORBaseUnknown_var& oOrientation,
                                                           QORRawCollint& oVariants) {
  // The code pointer is checked first because ClearAnalysis writes through it. On E_INVALIDARG the
  // outputs keep their old content.
  if (!iTTRS || !context_ || !standardMode_ || !oAssociationCase) return E_INVALIDARG;
  ClearAnalysis(oAssociationCase, oLocation, oOrientation, oVariants);

  // The first compartment that carries a modifier sends the analysis on
  // its detailed path.
  QORITPSReferenceFrame_var frame = QORITPSReferenceFrame_var::FromQuery(context_);
  bool qualifies = false;
  // Stops at the first compartment that qualifies. A compartment whose datums cannot be read ends
  // the search without an error, and the plain path follows; so it does when neither standard
  // applies.
  for (int compartment = 1; frame && compartment <= 3 && !qualifies; ++compartment) {
    QORListValQORBaseUnknown_var datums;
    if (FAILED(frame->GetCompartmentDatums(compartment, &datums))) break;
    if (Iso()) {
      for (int position = 1; position <= datums.Size() && !qualifies; ++position) {
        QORITPSDatumSimple_var datum = QORITPSDatumSimple_var::FromQuery(datums[position].get());
        if (!datum) return E_FAIL;
        int qualifying = 0;
        // A failing question counts as a plain datum, while a datum that lacks the interface
        // altogether ends the analysis with E_FAIL.
        qualifies = SUCCEEDED(datum->IsQualifyingDatum(&qualifying)) && qualifying;
      }
      if (!qualifies) {
        QORITPSSituationFeatures_var features = QORITPSSituationFeatures_var::FromQuery(context_);
        if (!features) return E_FAIL;
        int count = 0;
        qualifies = SUCCEEDED(features->GetNumberOfSituationFeatures(0, compartment, &count)) && count > 0;
      }
      if (!qualifies) {
        QORITPSOrientationCstOnly_var orientationOnly = QORITPSOrientationCstOnly_var::FromQuery(context_);
        if (!orientationOnly) return E_FAIL;
        int only = 0;
        qualifies = SUCCEEDED(orientationOnly->IsOrientationConstraintOnly(compartment, &only)) && only;
      }
    } else if (Asme()) {
      int value = 0;
      qualifies = SUCCEEDED(frame->GetCompartmentValue(compartment, &value)) && value != 0;
    }
  }
  if (qualifies) return AnalyseDegreesOfFreedom(iTTRS, oAssociationCase, oLocation, oOrientation, oVariants);

  // Plain path: every datum of the frame constrains location.
  if (!frame) return E_FAIL;
  QORIUnknownList* datumList = nullptr;
  if (FAILED(frame->GetDatums(&datumList)) || !datumList) return E_FAIL;
  QORIUnknownList_var datums = QORIUnknownList_var::Adopt(datumList);
  unsigned count = 0;
  if (FAILED(datums->Count(&count))) return E_FAIL;
  // This list counts from 0, unlike the QORListVal lists, which count from 1.
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var datum;
    if (FAILED(datums->Item(index, datum.Out())) || !datum) return E_FAIL;
    QORBaseUnknown_var ttrs;
    if (FAILED(GetDatumTTRS(ttrs.Out(), datum))) return E_FAIL;
    // The plain path fills only the location list; the orientation list stays empty.
    oLocation.Append(ttrs);
  }
  QORBaseUnknown_var frameTTRS;
  // Without a datum argument the call gives the surface set for the frame as a whole, and the code
  // is asked of the surface set itself instead of going through ComputeAssociationCase.
  if (FAILED(GetDatumTTRS(frameTTRS.Out()))) return E_FAIL;
  int code = 0;
  const HRESULT result = iTTRS->GetAssociationCase(frameTTRS.get(), &code);
  // A code of 0 is a failure even when the call succeeded, so callers that get a success can count
  // on a real code.
  if (FAILED(result) || code == 0) return E_FAIL;
  *oAssociationCase = code;
  // All nine variants are listed. HandlePlanarGroup restricts its record only for fewer than nine,
  // so this list leaves it unrestricted there.
  AppendVariants(oVariants, {4, 5, 6, 8, 7, 3, 2, 1, 9});
  return result;
}

// The detailed path. It checks its arguments and clears the outputs itself, so it does not depend
// on AnalyseReferenceFrame having done so.
HRESULT QORETPSAdvTolerancingEngine::AnalyseDegreesOfFreedom(QORIZEKTTRS* iTTRS, int* oAssociationCase,
                                                             QORListValQORBaseUnknown_var& oLocation,
                                                             QORListValQORBaseUnknown_var& oOrientation,
                                                             QORRawCollint& oVariants) {
  if (!iTTRS || !context_ || !standardMode_ || !oAssociationCase) return E_INVALIDARG;
  ClearAnalysis(oAssociationCase, oLocation, oOrientation, oVariants);

  QORIZEKDRFServices_var services;
  if (FAILED(QORZEKInstantiateComponent(72, IID_QORIZEKDRFServices, services.OutPointer())) || !services) return E_FAIL;
  QORIZEKReferenceFrame_var frame = QORIZEKReferenceFrame_var::FromQuery(context_);
  if (!frame) return E_FAIL;
  // Declared before the table is fetched, so each return below frees the table and its entries.
  TableOwner owner;
  if (FAILED(services->GetDRFHashTable(frame.get(), &owner.table, "SSS")) || !owner.table) return E_FAIL;
  const QORSysSimpleHashTable& table = *owner.table;

  if (Iso()) {
    // A failing reading of the modifiers leaves the lists with what it read.
    AnalyseDatumModifiers(table, oLocation, oOrientation);
  } else if (Asme()) {
    bool ended = false;
    for (int position = 1; position <= table.Size() && !ended; ++position) {
      const QORTPSDRFHashComp* entry = EntryAt(table, position);
      if (!entry) continue;
      // An empty key ends the ASME reading but keeps the datums gathered so far;
      // AnalyseDatumModifiers returns a failure for the same key.
      if (entry->GetKey().IsEmpty()) break;
      const QORListValQORUnicodeString& modifiers = entry->GetModifiers();
      const bool translation = HoldsAny(modifiers, {"degree_of_freedom_constraint_x", "degree_of_freedom_constraint_y",
                                                    "degree_of_freedom_constraint_z"});
      const bool rotation = HoldsAny(modifiers, {"degree_of_freedom_constraint_u", "degree_of_freedom_constraint_v",
                                                 "degree_of_freedom_constraint_w"});
      // An entry without any of the six constraints goes to both lists. With only the z constraint
      // it goes to location, with only u to orientation, with z and u to both.
      const bool neither = !translation && !rotation;
      // Returns false for a missing datum or one without a surface set. That ends the scan of the
      // table but not the analysis, which continues with what the lists hold.
      auto append = [&](const QORBaseUnknown_var& iDatum) {
        QORBaseUnknown_var ttrs;
        if (!iDatum || FAILED(GetDatumTTRS(ttrs.Out(), iDatum))) return false;
        if (neither || translation) oLocation.Append(ttrs);
        if (neither || rotation) oOrientation.Append(ttrs);
        return true;
      };
      const int last = GroupEnd(table, position);
      if (entry->GetDatum()) {
        // An entry with a datum of its own adds just that one; the rest of its group is skipped by
        // the jump below.
        ended = !append(entry->GetDatum());
      } else {
        // A group head: its entries take its constraints.
        for (int member = position + 1; member <= last && !ended; ++member) {
          const QORTPSDRFHashComp* grouped = EntryAt(table, member);
          if (grouped) ended = !append(grouped->GetDatum());
        }
      }
      // The loop's increment then moves to the first entry after the group, so grouped entries are
      // not read again as heads.
      position = last;
    }
  } else {
    return E_FAIL;
  }

  int code = 0;
  // An empty location list fails here, since ComputeAssociationCase needs at least one datum. The
  // code is then 0 while the orientation list may be filled, which is the state
  // ApplyAssociationFallback handles.
  if (FAILED(ComputeAssociationCase(iTTRS, oLocation, &code)) || code == 0) return E_FAIL;
  *oAssociationCase = code;
  // With location datums but no orientation datums the list becomes 8, 7, 4, 5, 6, 9: six
  // variants, few enough for HandlePlanarGroup to restrict its record. With both lists filled it
  // reaches nine.
  AppendVariants(oVariants, {8, 7});
  if (oLocation.Size() > 0) AppendVariants(oVariants, {4, 5, 6, 9});
  if (oOrientation.Size() > 0) AppendVariants(oVariants, {3, 2, 1});
  return S_OK;
}

// Adds each surface set it finds to the orientation list, and to the location list as well unless
// the entry holds the modifier "orientation". It appends without clearing, so the caller must pass
// lists in the state it wants, and a failure leaves the sets found before it.
HRESULT QORETPSAdvTolerancingEngine::AnalyseDatumModifiers(const QORSysSimpleHashTable& iTable,
                                                           QORListValQORBaseUnknown_var& ioLocation,
                                                           QORListValQORBaseUnknown_var& ioOrientation) {
  static const struct {
    int kind;
    const char* name;
  } kinds[] = {{1, "point"}, {2, "line"}, {3, "plane"}};

  for (int position = 1; position <= iTable.Size(); ++position) {
    const QORTPSDRFHashComp* entry = EntryAt(iTable, position);
    if (!entry) continue;
    const QORUnicodeString& key = entry->GetKey();
    if (key.IsEmpty()) return E_FAIL;
    const QORListValQORUnicodeString& modifiers = entry->GetModifiers();
    // An entry with neither modifiers nor a datum contributes nothing and is passed over; its
    // group is still read entry by entry.
    if (modifiers.Size() == 0 && !entry->GetDatum()) continue;
    const bool location = !Holds(modifiers, "orientation");

    if (HoldsAny(modifiers, {"point", "line", "plane"})) {
      // Situation features of the compartment, by kind.
      QORITPSSituationFeatures_var features = QORITPSSituationFeatures_var::FromQuery(context_);
      if (!features) return E_FAIL;
      const int last = GroupEnd(iTable, position);
      // The first character of the key is the compartment. It is checked before the subtraction,
      // so that u'2' becomes 2 and other characters never reach the services as a compartment
      // number.
      const char16_t digit = key[0];
      if (digit != u'1' && digit != u'2' && digit != u'3') return E_FAIL;
      const int compartment = digit - u'0';
      // An entry may name more than one kind; each gives its own surface set.
      for (const auto& kind : kinds) {
        if (!Holds(modifiers, kind.name)) continue;
        int count = 0;
        if (FAILED(features->GetNumberOfSituationFeatures(kind.kind, compartment, &count)) || count == 0) return E_FAIL;
        // Which of the compartment's features of this kind the entry names:
        // the entries of this kind back to the start of the compartment (or
        // of the sub-group, for a longer key).
        int index = 1;
        if (count != 1) {
          index = 0;
          // Counts back from the end of the group, so the entry itself is included. With two
          // planes in compartment 1 and entries "1A" and "1B" that both hold "plane", "1A" gets
          // index 1 and "1B" gets index 2.
          for (int back = last; back >= 1; --back) {
            const QORTPSDRFHashComp* earlier = EntryAt(iTable, back);
            if (!earlier || earlier->GetKey().IsEmpty()) continue;
            if (earlier->GetKey()[0] != digit) break;
            // For a longer key the count stops at a key of one character and leaves that entry
            // out.
            if (key.GetLengthInChar() > 1 && earlier->GetKey().GetLengthInChar() == 1) break;
            if (Holds(earlier->GetModifiers(), kind.name)) ++index;
          }
        }
        // More entries of a kind than the compartment has features would ask for one that does not
        // exist.
        if (index < 1 || index > count) return E_FAIL;
        QORBaseUnknown_var ttrs;
        if (FAILED(features->GetSituationFeatureTTRS(kind.kind, compartment, index, ttrs.Out())) || !ttrs)
          return E_FAIL;
        if (location) ioLocation.Append(ttrs);
        ioOrientation.Append(ttrs);
      }
      // The group's entries were taken into account with their head, so they are not read again.
      position = last;
    } else if (Holds(modifiers, "contacting_feature")) {
      QORITPSDatumSimple_var datum = QORITPSDatumSimple_var::FromQuery(entry->GetDatum().get());
      // An entry whose datum is not a QORITPSDatumSimple is passed over, but one that cannot give
      // its parent datum fails the reading.
      if (!datum) continue;
      QORITTRS_var parent;
      if (FAILED(datum->GetParentDatum(&parent)) || !parent) return E_FAIL;
      QORBaseUnknown_var ttrs(parent.get());
      if (location) ioLocation.Append(ttrs);
      ioOrientation.Append(ttrs);
    } else {
      if (!entry->GetDatum()) continue;
      QORBaseUnknown_var ttrs;
      if (FAILED(GetDatumTTRS(ttrs.Out(), entry->GetDatum())) || !ttrs) return E_FAIL;
      if (location) ioLocation.Append(ttrs);
      ioOrientation.Append(ttrs);
    }
  }
  return S_OK;
}

// Combines the datums' elements into one, then compares the surface set's element with it. Success
// means that the computation ran: the converted code may still be 0, which AnalyseDegreesOfFreedom
// tests for itself.
HRESULT QORETPSAdvTolerancingEngine::ComputeAssociationCase(QORBaseUnknown* iTTRS,
                                                            const QORListValQORBaseUnknown_var& iDatums, int* oCode) {
  if (!iTTRS || !oCode) return E_INVALIDARG;
  if (iDatums.Size() == 0) return E_FAIL;
  QORITTRS_var ttrs = QORITTRS_var::FromQuery(iTTRS);
  if (!ttrs) return E_FAIL;
  QORMathRGE* ownElement = nullptr;
  if (FAILED(ttrs->GetGeometry(&ownElement)) || !ownElement) return E_FAIL;
  std::unique_ptr<QORMathRGE> own(ownElement);

  ElementOwner datums;
  for (int position = 1; position <= iDatums.Size(); ++position) {
    QORITTRS_var datum = QORITTRS_var::FromQuery(iDatums[position].get());
    if (!datum) return E_FAIL;
    QORMathRGE* element = nullptr;
    if (FAILED(datum->GetGeometry(&element)) || !element) return E_FAIL;
    // Handed to the owner at once, so a later datum that fails does not leak the earlier elements.
    datums.elements.Append(element);
  }

  int codes[5] = {0, 0, 0, 0, 0};
  QORMathRGE* combined =
      QORMathComputeRGE::ComputeRGE(datums.elements, &codes[0], &codes[1], &codes[2], &codes[3], &codes[4]);
  // No combined element means no code: a failure, so that no caller reads a
  // code that was never computed.
  if (!combined) return E_FAIL;
  // The result can be the first element of the list itself. ElementOwner deletes that one, so a
  // second owner would delete it twice; a newly made element is owned here.
  std::unique_ptr<QORMathRGE> combinedOwner(combined == datums.elements[1] ? nullptr : combined);
  // The resulting element is held only to be deleted. What counts is the first code, written into
  // the same array that the call for the datums used.
  std::unique_ptr<QORMathRGE> pair(
      QORMathComputeRGE::ComputeRGE(own.get(), combined, &codes[0], &codes[1], &codes[2], &codes[3], &codes[4]));
  *oCode = QORTPSConvertAssocCase(codes[0]);
  return S_OK;
}

bool QORETPSAdvTolerancingEngine::IsInClassSet(int iCode, int iClass) {
  // The rows are in the order of the class numbers, so a row must not be moved. A code can stand
  // in two rows: 130 is in the spherical and the cylindrical one.
  static const std::initializer_list<int> sets[] = {
      // spherical
      {110, 111, 120, 121, 130, 131, 150, 151, 160, 170},
      // cylindrical
      {130, 131, 230, 231, 232, 233, 330, 331, 332, 333, 334, 335, 350, 351, 352, 360, 362, 370},
      // planar
      {120, 121, 220, 221, 222, 223, 230, 231, 232, 233, 250, 253, 260, 262, 263, 270},
      // prismatic
      {160, 260, 262, 263, 360, 362, 560, 562, 660, 662, 670},
      // revolute
      {150, 151, 250, 253, 350, 351, 352, 550, 551, 552, 560, 562, 570},
      // complex
      {170, 270, 370, 570, 670, 770},
  };
  // Checked before the row is indexed; class 6, for example, has no row and gives false.
  if (iClass < 0 || iClass > 5) return false;
  for (int code : sets[iClass])
    if (code == iCode) return true;
  return false;
}

// Tries the orientation datums when the location datums gave no code. A code already found is
// never replaced, and a failed computation leaves it at 0.
void QORETPSAdvTolerancingEngine::ApplyAssociationFallback(QORIZEKTTRS* iTTRS, int& ioAssociationCase,
                                                           const QORListValQORBaseUnknown_var& iOrientation) {
  if (ioAssociationCase != 0 || iOrientation.Size() == 0) return;
  int code = 0;
  if (SUCCEEDED(ComputeAssociationCase(iTTRS, iOrientation, &code))) ioAssociationCase = code;
}
