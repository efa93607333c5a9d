// The expert advisor's report of the kinds of specification already on its
// surface set: the annotations applied on it (tolerances, datums, dimensions,
// texts, flag notes and roughness symbols) and the basic dimensions on the
// components of a pattern.
#include <initializer_list>
#include <iterator>
#include <memory>

#include "QORComponentFactory.h"
#include "QORETPSTolerancingExpert.h"
#include "QORIRGE.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSBasicDim.h"
#include "QORITPSComponent.h"
#include "QORITPSDefaultAnnotation.h"
#include "QORITPSDimVisu.h"
#include "QORITPSRoughness.h"
#include "QORITPSSemanticValidity.h"
#include "QORITPSTTRSElements.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORIZEKPlane.h"
#include "QORIZEKSemanticGDT.h"
#include "QORTPSExpertAdvisor.h"
#include "QORTPSExpertServices.h"
#include "QORTPSTypeInterfaces.h"
#include "QORTTRSStructServices.h"
#include "QORThreadInterfaces.h"
#include "QORVar.h"

namespace {

// Index given to QORTPSInstantiateComponent for the object that GetExistingTolerances then queries
// for QORITPSTTRSAnnotations.
constexpr int AnnotationModelServicesComponent = 17;

// An inclusive range of flags. A last of 0 marks a single flag, so {9} is flag 9 alone while {136,
// 140} covers the five flags 136 to 140.
struct Span {
  int first;
  int last = 0;
};

// Serves both to set and to clear, by iValue; flags outside the spans keep their state.
void SetSpans(QORTPSExpertTolerances& ioRecord, std::initializer_list<Span> iSpans, unsigned char iValue) {
  for (const Span& span : iSpans)
    for (int flag = span.first; flag <= (span.last ? span.last : span.first); ++flag) ioRecord.Set(flag, iValue);
}

// The flags of a tolerance with a reference frame, by type code 0 to 44.
const std::initializer_list<int> kWithFrame[] = {{33, 202, 227},
                                                 {34, 161},
                                                 {35, 250},
                                                 {37, 203, 230},
                                                 {38, 162},
                                                 {39, 251},
                                                 {41, 204, 231},
                                                 {42, 163},
                                                 {43, 252},
                                                 {45, 235},
                                                 {46, 164},
                                                 {47},
                                                 {49, 138},
                                                 {50, 139, 249},
                                                 {52, 205},
                                                 {53, 165},
                                                 {54, 214, 234},
                                                 {55, 172},
                                                 {56, 173, 253},
                                                 {57, 206, 208, 232},
                                                 {58, 59, 166, 167, 207},
                                                 {62, 209, 211, 233},
                                                 {63, 65, 168, 169, 210},
                                                 {68, 212},
                                                 {69, 170},
                                                 {70, 213},
                                                 {71, 171},
                                                 {40},
                                                 {44},
                                                 {48},
                                                 {51, 140},
                                                 {36},
                                                 {61, 67},
                                                 {60},
                                                 {64},
                                                 {165},
                                                 {172},
                                                 {173},
                                                 {59, 207, 208},
                                                 {167},
                                                 {},
                                                 {65, 210, 211},
                                                 {169},
                                                 {},
                                                 {66}};

// The flags of a tolerance without a reference frame, by type code 0 to 33.
const std::initializer_list<int> kWithoutFrame[] = {{6, 195, 215},
                                                    {7, 152},
                                                    {8, 9, 228, 243},
                                                    {10, 196, 216},
                                                    {11, 153},
                                                    {},
                                                    {12, 197, 217},
                                                    {13, 154},
                                                    {14, 15, 229, 244},
                                                    {16, 198, 218},
                                                    {17, 155},
                                                    {18, 199, 219},
                                                    {19, 156},
                                                    {20, 23, 200, 220, 222},
                                                    {21, 23, 157, 158, 221},
                                                    {25, 201, 223, 225},
                                                    {26, 28, 159, 160, 224},
                                                    {30, 130, 181},
                                                    {31, 136, 181},
                                                    {},
                                                    {32, 137},
                                                    {24, 226},
                                                    {22},
                                                    {27},
                                                    {15},
                                                    {9},
                                                    {23, 221},
                                                    {},
                                                    {158},
                                                    {},
                                                    {28, 224, 225},
                                                    {160},
                                                    {},
                                                    {29}};

// The clearing of a tolerance's flags by its secondary code.
void ClearBySecondaryCode(QORTPSExpertTolerances& ioRecord, int iCode, int iAdvancedClass) {
  // Has to run after the flags of the type code are set, because it takes away from them; a code
  // other than 1, 2 or 3 leaves the record as it is. For type code 1 with a frame, which sets 34
  // and 161, code 1 leaves 34, code 2 leaves 161 and code 3 leaves neither.
  if (iCode == 1) {
    SetSpans(ioRecord,
             {{9}, {15}, {136, 140}, {152, 157}, {159}, {161, 173}, {181}, {195, 225}, {227, 234}, {249, 253}}, 0);
  } else if (iCode == 2) {
    SetSpans(ioRecord,
             {{6},
              {7},
              {10, 13},
              {16, 21},
              {25},
              {26},
              {30, 35},
              {37},
              {38},
              {39},
              {41, 47},
              {49, 58},
              {62},
              {63},
              {68, 71},
              {195, 225},
              {227, 234},
              {249, 253}},
             0);
    // Flags 8 and 14 outlive code 2 for the classes 10, 11 and 14. Type code 2 without a frame
    // sets 8, 9, 228 and 243: class 10 keeps 8, 9 and 243, while class 5 keeps 9 and 243.
    if (iAdvancedClass != 10 && iAdvancedClass != 11 && iAdvancedClass != 14) SetSpans(ioRecord, {{8}, {14}}, 0);
    // The exception is narrower here: 36, 40 and 48 stay for class 14 alone, so classes 10 and 11
    // lose them although they keep 8 and 14.
    if (iAdvancedClass != 14) SetSpans(ioRecord, {{36}, {40}, {48}}, 0);
  } else if (iCode == 3) {
    // The advanced class plays no part for this code. The flags from 195 up are left standing, so
    // type code 0 with a frame, which sets 33, 202 and 227, keeps 202 and 227.
    SetSpans(ioRecord, {{6, 21}, {23}, {25}, {26}, {28}, {30, 58}, {62}, {63}, {68, 71}, {136, 140}, {152, 173}, {181}},
             0);
  }
}

// The clearing after a dimension or a text: the flags a default annotation
// (QORITPSDefaultAnnotation) cannot stand for, else those only a default one can.
void ApplyDefaultClearing(QORBaseUnknown* iAnnotation, QORTPSExpertTolerances& ioRecord) {
  // Must follow the filling of the record, since it picks between flags that were set side by
  // side. Of 245 and 247 a default annotation keeps 247 and another one keeps 245. Flag 187 is in
  // neither list, so the plane flag outlives both branches.
  if (QORQuery<QORITPSDefaultAnnotation>(iAnnotation))
    SetSpans(ioRecord, {{100}, {103}, {108}, {124, 128}, {131, 135}, {142}, {143}, {146, 151}, {245}, {246}}, 0);
  else
    SetSpans(ioRecord, {{182, 186}, {189, 194}, {236, 242}, {247}, {248}}, 0);
}

// What the tolerancing expert admits on the surface set, or false.
bool ExpertAnswer(QORBaseUnknown* iTTRS, QORTPSExpertTolerances& oAnswer) {
  // A new expert is set up for each call, so nothing carries over from an earlier surface set.
  // Both the computation and the reading must succeed; on false the callers make no use of
  // oAnswer.
  QORETPSTolerancingExpert expert;
  expert.SetTolerancedFeature(QORITTRS_var::FromQuery(iTTRS).get());
  return SUCCEEDED(expert.ComputeTolerances()) && SUCCEEDED(expert.GetTolerances(&oAnswer));
}

void SetEachHeld(QORTPSExpertTolerances& ioRecord, const QORTPSExpertTolerances& iAnswer,
                 std::initializer_list<int> iFlags) {
  // Adds to the record the listed flags that the answer also holds. A flag missing from the answer
  // is not cleared, so what the record held before remains.
  for (int flag : iFlags)
    if (iAnswer.Get(flag)) ioRecord.Set(flag);
}

// The flags a dimension of a pattern cannot stand for.
void ClearPatternFlags(QORTPSExpertTolerances& ioRecord) {
  // Flag 79 is spared between the spans that end at 78 and start again at 80;
  // AddDimensionPatternPlaneFlag depends on it when a later pattern is handled with the same
  // record.
  SetSpans(ioRecord, {{72, 75}, {77, 78}, {80, 83}, {89}, {90}, {95}, {97}}, 0);
}

// The dimension patterns applied on a surface set, into the working record.
// The plane flag is looked for after each fill, or only after a fill that
// succeeded.
void AddDimensionPatternsOf(QORITPSTTRSAnnotations* iServices, QORBaseUnknown* iTTRS, QORTPSExpertTolerances& ioRecord,
                            bool iPlaneFlagOnlyAfterFill) {
  QORListValQORBaseUnknown_var annotations;
  iServices->GetAnnotationsOfTTRS(iTTRS, &annotations);
  for (int position = 1; position <= annotations.Size(); ++position) {
    QORBaseUnknown* annotation = annotations[position].get();
    // Annotations other than dimension patterns are passed over before the clearing below, so they
    // leave the record unchanged.
    if (!annotation || !QORQuery<QORITPSDimensionPattern>(annotation)) continue;
    if (!QORQuery<QORITPSDimVisu>(annotation)) {
      QORTPSExpertServices services;
      // The fill stands first in the condition, so it runs whatever the switch says. With the
      // switch off, a failed fill still goes on to the plane flag, which then depends on a flag 79
      // already in the record.
      if (SUCCEEDED(services.FillTolerancesOfDimension(annotation, ioRecord)) || !iPlaneFlagOnlyAfterFill)
        QORTPSExpertAdvisor::AddDimensionPatternPlaneFlag(annotation, ioRecord);
    }
    // The clearing acts on the whole record handed in, so flags from patterns handled before this
    // one pass through it as well. It also runs when the fill was skipped or failed.
    ClearPatternFlags(ioRecord);
    ApplyDefaultClearing(annotation, ioRecord);
  }
}

bool Contains(const QORListValQORBaseUnknown_var& iList, QORBaseUnknown* iObject) {
  // Linear search over a list that counts from 1. Objects are compared through QORComCmp, not by
  // their pointers, so keep that call when changing the search.
  for (int position = 1; position <= iList.Size(); ++position)
    if (QORComCmp(iList[position].get(), iObject)) return true;
  return false;
}

// The plane an element's geometry stands for: the geometry itself, or the
// object that a connector's virtual-object descriptor designates.
QORIZEKPlane_var PlaneOfGeometry(QORBaseUnknown* iGeometry) {
  // Geometry that answers as a plane itself is taken at once; the way through the connector is the
  // fallback. The result may be null, which the caller tests before asking for a support.
  if (QORIZEKPlane_var plane = QORQuery<QORIZEKPlane>(iGeometry)) return plane;
  QORIAnnBaseConnectorModel_var connector = QORQuery<QORIAnnBaseConnectorModel>(iGeometry);
  if (!connector) return QORIZEKPlane_var();
  QORBaseUnknown_var descriptorObject, designated;
  connector->GetObjectDescriptor(descriptorObject.Out());
  if (QORIAnnObjectDescriptor_var descriptor = QORQuery<QORIAnnObjectDescriptor>(descriptorObject.get()))
    descriptor->GetObject(designated.Out());
  return QORQuery<QORIZEKPlane>(designated.get());
}

// The default annotations on the first component of a composite set whose
// surface sets are exactly the set's components: they stand on the set too.
void AppendDefaultAnnotationsOfComponents(QORBaseUnknown* iTTRS, QORListValQORBaseUnknown_var& ioAnnotations) {
  // Looking at the first component is enough to find candidates, because an annotation standing on
  // the whole set must also stand on that one. With components A, B and C, an annotation on A and
  // B fails on the count, and one on A, B and D fails on the membership test.
  QORListValQORBaseUnknown_var components;
  if (QORITTRS_var ttrs = QORITTRS_var::FromQuery(iTTRS)) ttrs->GetComponents(&components);
  if (components.Size() == 0) return;
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(components[1].get());
  if (!access) return;
  // The returned list belongs to this function; the unique_ptr deletes it on each way out.
  std::unique_ptr<QORListValQORBaseUnknown_var> pointing(
      access->ListPointingObjects(IID_QORIZEKDefaultAnnotation, 0, 0));
  if (!pointing) return;
  for (int position = 1; position <= pointing->Size(); ++position) {
    QORBaseUnknown* candidate = (*pointing)[position].get();
    if (!candidate || !QORQuery<QORITPSComponent>(candidate)) continue;
    QORITPS_var tps = QORQuery<QORITPS>(candidate);
    QORITTRSList_var sets;
    int count = 0;
    // A candidate whose surface sets cannot be read is skipped, and the search goes on with the
    // next one.
    if (!tps || FAILED(tps->GetTTRS(sets.Out())) || !sets || FAILED(sets->Count(&count))) continue;
    if (count != components.Size()) continue;
    bool all = true;
    // This list is read from index 0, unlike the QORListVal lists around it, which count from 1.
    for (int index = 0; all && index < count; ++index) {
      QORITTRS_var set;
      all = SUCCEEDED(sets->GetTTRS(index, set.Out())) && set && Contains(components, set.get());
    }
    if (all) ioAnnotations.Append(QORBaseUnknown_var(candidate));
  }
}

}  // namespace

// Follows a chain from the dimension to its pattern's surface set, to the first element there, to
// that element's geometry, its plane and the plane's support. A link that is missing ends the
// search with S_OK and no flag, so S_OK alone does not tell that 187 was set.
HRESULT QORTPSExpertAdvisor::AddDimensionPatternPlaneFlag(QORBaseUnknown* iDimension,
                                                          QORTPSExpertTolerances& ioRecord) {
  if (!iDimension) return E_INVALIDARG;
  // Flag 79 must already be in the record, so the dimension has to be filled in before this call.
  if (!ioRecord.Get(79)) return S_FALSE;
  QORITPSDimensionPattern_var pattern = QORQuery<QORITPSDimensionPattern>(iDimension);
  QORBaseUnknown_var patternTTRS;
  if (!pattern || FAILED(pattern->GetTTRS(patternTTRS.Out())) || !patternTTRS) return S_OK;
  QORListValQORBaseUnknown_var elements;
  if (FAILED(QORTTRSStructServices::GetComponentsList(patternTTRS.get(), 3, &elements)) || elements.Size() == 0)
    return S_OK;
  QORIRGE_var element = QORQuery<QORIRGE>(elements[1].get());
  QORBaseUnknown_var geometry;
  if (!element || FAILED(element->GetGeometry(geometry.Out())) || !geometry) return S_OK;
  QORIZEKPlane_var plane = PlaneOfGeometry(geometry.get());
  QORBaseUnknown_var support;
  // Being a plane is not enough: the support must be read successfully and be non-null before the
  // flag is set.
  if (plane && SUCCEEDED(plane->GetSupport(support.Out())) && support) ioRecord.Set(187);
  return S_OK;
}

HRESULT QORTPSExpertAdvisor::AddPatternDimensionsOfComponents(QORITPSTTRSAnnotations* iServices,
                                                              QORTPSExpertTolerances& ioRecord) {
  if (!iServices || !IsComposite()) return E_FAIL;
  QORListValQORBaseUnknown_var components;
  if (QORITTRS_var ttrs = QORITTRS_var::FromQuery(ttrs_)) ttrs->GetComponents(&components);
  // Repeated components are dropped, so the test below asks for each one once. Components A, A and
  // B become A and B.
  QORListValQORBaseUnknown_var distinct;
  for (int position = 1; position <= components.Size(); ++position)
    if (!Contains(distinct, components[position].get())) distinct.Append(components[position]);
  QORListValQORBaseUnknown_var kept;
  for (int position = 1; position <= distinct.Size(); ++position) {
    QORListValQORBaseUnknown_var containing;
    iServices->GetContainingTTRS(distinct[position].get(), &containing);
    for (int index = 1; index <= containing.Size(); ++index) {
      QORListValQORBaseUnknown_var ofContaining;
      if (QORITTRS_var container = QORITTRS_var::FromQuery(containing[index].get()))
        container->GetComponents(&ofContaining);
      bool all = true;
      // This tests containment, not equality: for A and B, a container with A, B and C passes and
      // one with A and C does not.
      for (int c = 1; all && c <= distinct.Size(); ++c) all = Contains(ofContaining, distinct[c].get());
      if (all) kept.Append(containing[index]);
    }
  }
  // A container is reached from each distinct component it holds, so one with both A and B stands
  // in the list twice and is handled twice. The last argument lets the plane flag be looked for
  // even after a fill that failed.
  for (int position = 1; position <= kept.Size(); ++position)
    AddDimensionPatternsOf(iServices, kept[position].get(), ioRecord, false);
  return S_OK;
}

// Collects in three stages: the annotations on the set itself, basic dimensions on its components,
// and dimension patterns on containing sets. Results are merged into the caller's record, which is
// not emptied here, so flags already in it take part in the merge. When the annotation services
// cannot be had, the answer is S_OK with the record untouched.
HRESULT QORTPSExpertAdvisor::GetExistingTolerances(QORTPSExpertTolerances* oTolerances) {
  if (!ttrs_ || !oTolerances) return E_FAIL;
  QORBaseUnknown_var created;
  if (FAILED(QORTPSInstantiateComponent(AnnotationModelServicesComponent, IID_QORBaseUnknown, created.OutPointer())))
    return S_OK;
  QORITPSTTRSAnnotations_var services = QORITPSTTRSAnnotations_var::FromQuery(created.get());
  if (!services) return S_OK;

  int advancedClass = 0, bits = 0;
  if (QORITTRSAdvanced_var advanced = QORITTRSAdvanced_var::FromQuery(ttrs_)) {
    advanced->GetAdvancedClass(&advancedClass);
    advanced->GetFlags(&bits);
  }

  QORListValQORBaseUnknown_var annotations;
  services->GetAnnotationsOfTTRS(ttrs_, &annotations);
  // Must come before the loop below, so that the added annotations go through the same filling and
  // clearing as the set's own.
  if (IsComposite()) AppendDefaultAnnotationsOfComponents(ttrs_, annotations);
  // Holds the flags of one annotation at a time. The clearing steps would otherwise also strike
  // flags that other annotations have put in the result.
  QORTPSExpertTolerances working;
  for (int position = 1; position <= annotations.Size(); ++position) {
    QORBaseUnknown* annotation = annotations[position].get();
    if (!annotation || QORQuery<QORITPSDimVisu>(annotation)) continue;
    QORITPSSemanticValidity_var validity = QORITPSSemanticValidity_var::FromQuery(annotation);
    QORIID type;
    // The attribute interface is required here because the datum branch reads its type through it.
    // An annotation failing one of these tests adds no flags.
    if (validity && SUCCEEDED(validity->GetSemanticType(&type)) && QORQuery<QORISpecAttrAccess>(annotation)) {
      if (QORIZEKSemanticGDT_var tolerance = QORIZEKSemanticGDT_var::FromQuery(annotation)) {
        // The start value -1 lies outside both tables, so a type code that is not delivered sets
        // no flag; a secondary code left at 0 clears none.
        int code = -1, secondary = 0;
        tolerance->GetToleranceType(&code);
        // The frame decides which table the code indexes: code 0 sets 33, 202 and 227 with a
        // frame, and 6, 195 and 215 without. The bounds differ too, 0 to 44 against 0 to 33, and a
        // code beyond them sets nothing.
        if (tolerance->IsWithDRF()) {
          if (code >= 0 && code < static_cast<int>(std::size(kWithFrame)))
            for (int flag : kWithFrame[code]) working.Set(flag);
        } else if (code >= 0 && code < static_cast<int>(std::size(kWithoutFrame))) {
          for (int flag : kWithoutFrame[code]) working.Set(flag);
        }
        tolerance->GetSecondaryTypeCode(&secondary);
        ClearBySecondaryCode(working, secondary, advancedClass);
      } else if (type == IID_QORITPSDatum) {
        QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(annotation);
        // When the "Type" attribute has no key, the datum type stays 0, and AddDatumFlags then
        // treats the datum as one of type 0.
        int key = 0, datumType = 0;
        if (SUCCEEDED(attributes->GetAttrKey("Type", &key))) attributes->GetIntegerByKey(key, &datumType);
        AddDatumFlags(working, datumType);
      } else if (type == IID_QORITPSDimension) {
        QORTPSExpertServices servicesOfDimensions;
        // The plane flag is looked for just after a successful fill of a dimension pattern, since
        // the fill is what can bring in flag 79.
        if (SUCCEEDED(servicesOfDimensions.FillTolerancesOfDimension(annotation, working)) &&
            QORQuery<QORITPSDimensionPattern>(annotation))
          AddDimensionPatternPlaneFlag(annotation, working);
        ApplyDefaultClearing(annotation, working);
      } else {
        // An annotation that answers QORITPSTextVisu gets no text flags, but the clearing below
        // still runs on the record.
        if (!QORQuery<QORITPSTextVisu>(annotation)) AddTextKindFlags(working, type);
        ApplyDefaultClearing(annotation, working);
      }
    }
    oTolerances->MergeWith(working);
    // Emptied for the next annotation; after the last one it is also the empty start for the
    // dimension patterns further down.
    working.Reset();
  }

  // Basic dimensions on the components of a pattern.
  if (IsComposite() && (advancedClass == 15 || advancedClass == 16 || advancedClass == 17 || (bits & 0x20000))) {
    QORListValQORBaseUnknown_var components;
    if (QORITTRS_var ttrs = QORITTRS_var::FromQuery(ttrs_)) ttrs->GetComponents(&components);
    // This bit outranks the advanced class in the choices below: a set of class 15 that has it
    // gets 122 and 146 for its first component, not 82.
    const bool patternBits = (bits & 0x20000) != 0;
    // At least two components are needed, and no more than the first three are looked at. The
    // position matters: class 15 gives 82 for the first and 80 for the second, class 17 gives 81,
    // 82 and 77 in turn, and class 16 gives nothing for the third.
    for (int i = 1; components.Size() >= 2 && i <= components.Size() && i <= 3; ++i) {
      QORListValQORBaseUnknown_var onComponent;
      services->GetAnnotationsOfTTRS(components[i].get(), &onComponent);
      for (int position = 1; position <= onComponent.Size(); ++position) {
        QORBaseUnknown* annotation = onComponent[position].get();
        if (!annotation || QORQuery<QORITPSDimVisu>(annotation) || !QORQuery<QORITPSBasicDim>(annotation)) continue;
        QORITPSSemanticValidity_var validity = QORITPSSemanticValidity_var::FromQuery(annotation);
        QORIID type;
        // Being a basic dimension is not enough; the semantic type must be readable and be exactly
        // that of a dimension.
        if (!validity || FAILED(validity->GetSemanticType(&type)) || type != IID_QORITPSDimension) continue;
        // These flags go straight into the result, not through the working record, so neither the
        // default clearing nor the pattern clearing touches them.
        if (i == 1)
          SetSpans(*oTolerances,
                   patternBits           ? std::initializer_list<Span>{{122}, {146}}
                   : advancedClass == 15 ? std::initializer_list<Span>{{82}}
                                         : std::initializer_list<Span>{{81}},
                   1);
        else if (i == 2)
          SetSpans(*oTolerances,
                   patternBits           ? std::initializer_list<Span>{{123}, {147}}
                   : advancedClass == 15 ? std::initializer_list<Span>{{80}}
                                         : std::initializer_list<Span>{{82}},
                   1);
        else if (patternBits)
          SetSpans(*oTolerances, {{132}, {183}}, 1);
        else if (advancedClass == 17)
          oTolerances->Set(77);
      }
    }
  }

  // Dimension patterns on the surface sets that contain this one, and on
  // those that contain all of its components.
  QORListValQORBaseUnknown_var containing;
  services->GetContainingTTRS(ttrs_, &containing);
  // Here the working record is shared by the containers and merged once at the end, so the flags
  // of their patterns are set and cleared together.
  for (int position = 1; position <= containing.Size(); ++position)
    AddDimensionPatternsOf(services.get(), containing[position].get(), working, true);
  // The result is left aside: the E_FAIL of a simple surface set means there is nothing to add,
  // and the flags gathered above are still merged.
  AddPatternDimensionsOfComponents(services.get(), working);
  oTolerances->MergeWith(working);
  return S_OK;
}

HRESULT QORTPSExpertAdvisor::AddTextKindFlags(QORTPSExpertTolerances& ioRecord, const QORIID& iType) {
  QORTPSExpertTolerances answer;
  // Without an answer from the expert no flag is set at all, not even 103 or 108, and the call
  // still succeeds.
  if (!ExpertAnswer(ttrs_, answer)) return S_OK;
  if (iType == IID_QORITPSText) {
    // Set whatever the expert admits, as is 108 for a flag note; the others in the list need its
    // consent. A roughness symbol has no such unconditional flag.
    ioRecord.Set(103);
    SetEachHeld(ioRecord, answer, {101, 102, 104, 105, 115, 116, 124, 125, 174, 175, 236, 237, 238, 245, 247});
  } else if (iType == IID_QORITPSFlagNote) {
    ioRecord.Set(108);
    SetEachHeld(ioRecord, answer, {106, 107, 109, 110, 117, 118, 126, 127, 176, 177, 239, 240, 241, 246, 248});
  } else if (iType == IID_QORITPSRoughness) {
    SetEachHeld(ioRecord, answer, {99, 100, 128, 242});
  }
  return S_OK;
}

HRESULT QORTPSExpertAdvisor::AddDatumFlags(QORTPSExpertTolerances& ioRecord, int iDatumType) {
  if (!ttrs_) return E_FAIL;
  // Comes before the expert is asked, so a simple surface set gets flag 0 for each datum type,
  // even when the expert gives no answer. A composite set gets it just for type 0, and if the
  // expert admits it.
  if (!IsComposite()) ioRecord.Set(0);
  QORTPSExpertTolerances answer;
  if (!ExpertAnswer(ttrs_, answer)) return S_OK;
  // The tests below overlap, so one type can gather flags from several lines: type 2 may get 1, 3,
  // 129 and 144, type 5 the last three, and type 3 may get 5, 178, 179 and 180. Types 1 and 2 are
  // crossed, type 1 giving flag 2 and type 2 flag 1. Types outside 0 to 6 add nothing here.
  const int t = iDatumType;
  if (t == 0) SetEachHeld(ioRecord, answer, {0});
  if (t == 2) SetEachHeld(ioRecord, answer, {1});
  if (t == 1) SetEachHeld(ioRecord, answer, {2});
  if (t == 2 || t == 5) SetEachHeld(ioRecord, answer, {3, 129, 144});
  if (t == 3 || t == 6) SetEachHeld(ioRecord, answer, {179});
  if (t == 3) SetEachHeld(ioRecord, answer, {5, 178, 180});
  if (t == 0 || t == 4) SetEachHeld(ioRecord, answer, {4});
  return S_OK;
}
