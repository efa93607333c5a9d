// The advisor tolerancing engine: its state, its interface operations and the
// readings of the annotation set that the rules need.
#include "QORETPSAdvTolerancingEngine.h"

#include <new>

#include "DRFElementLists.h"
#include "QORComponentFactory.h"
#include "QORILinkableObject.h"
#include "QORIPLMLinkable.h"
#include "QORIPLMNavRepReference.h"
#include "QORITPS.h"
#include "QORITPSList.h"
#include "QORITPSSet.h"
#include "QORITTRS.h"
#include "QORITTRSFeatureType.h"
#include "QORITTRSList.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKDocument.h"
#include "QORTPSSetObject.h"

QOR_DEFINE_CLASS(QORETPSAdvTolerancingEngine, QORDataExtension, QORITPSAdvisorTolerancingEngine::MetaObject(),
                 QORTracked, "QORMmrTTRS")
QOR_DEFINE_BOA(QORITPSAdvisorTolerancingEngine, QORETPSAdvTolerancingEngine)

QORETPSAdvTolerancingEngine::QORETPSAdvTolerancingEngine() = default;

// Both contexts carry a reference of their own, taken in SetContext, so each is released here; the
// records and cells are plain heap objects owned by the engine.
QORETPSAdvTolerancingEngine::~QORETPSAdvTolerancingEngine() {
  delete standardMode_;
  delete asme2018_;
  delete versioning_;
  if (context_) context_->Release();
  if (previousContext_) previousContext_->Release();
  delete first_;
  delete second_;
  delete third_;
  FreeDRFElementLists();
}

HRESULT QORETPSAdvTolerancingEngine::SetStandardMode(int iMode) {
  // The mode of a running computation stays as it is.
  if (computing_) return E_FAIL;
  // The cell must exist before the ASME branch, because ReadAsme2018Applied does nothing without
  // it. Its initial -1 means that no mode is set.
  if (!standardMode_) {
    standardMode_ = new (std::nothrow) int(-1);
    if (!standardMode_) return E_OUTOFMEMORY;
  }
  if (iMode == 0) {
    *standardMode_ = 0;
  } else if (iMode == 1) {
    // The result is not checked: when no annotation set is found the mode is still accepted, the
    // ASME-2018 cell stays absent, and the next call with mode 1 tries again.
    ReadAsme2018Applied();
    *standardMode_ = 1;
  } else {
    *standardMode_ = -1;
    // A refused mode also clears the one set before, so ComputeTolerances fails until a valid mode
    // is given.
    return E_INVALIDARG;
  }
  return S_OK;
}

HRESULT QORETPSAdvTolerancingEngine::SetContext(QORBaseUnknown* iReferenceFrame) {
  // The context of a running computation stays as it is.
  if (computing_) return E_FAIL;
  // One earlier context is kept, and its reference moves along with the pointer. After frames A, B
  // and C are set in turn, C is current, B is kept aside and A has been released. A null frame
  // also moves the current one aside, which makes the next computation run without a frame.
  if (context_) {
    if (previousContext_) previousContext_->Release();
    previousContext_ = context_;
    context_ = nullptr;
  }
  if (iReferenceFrame) {
    iReferenceFrame->AddRef();
    context_ = iReferenceFrame;
  }
  return S_OK;
}

HRESULT QORETPSAdvTolerancingEngine::ComputeTolerances(QORRawCollint* iFeatureTypes) {
  // A computation that leads back to this engine (through the members'
  // engines) would replace the records the running one is filling.
  if (computing_) return E_FAIL;
  // The refusals up to here leave the contexts untouched; past this point there is no early
  // return, so the context swap at the end is reached on failure too.
  if (!standardMode_ || *standardMode_ == -1) return E_FAIL;

  HRESULT result = S_OK;
  QORRawCollint featureTypes;
  if (iFeatureTypes) {
    featureTypes = *iFeatureTypes;
  } else {
    // Without a list from the caller, the surface set itself is asked for its feature types in the
    // current mode. A failed query empties the list, which then counts as a failure below.
    QORITTRSFeatureType* types = nullptr;
    if (SUCCEEDED(QueryInterface(IID_QORITTRSFeatureType, reinterpret_cast<void**>(&types))) && types) {
      if (FAILED(types->GetFeatureTypes(&featureTypes, *standardMode_))) featureTypes.RemoveAll();
      types->Release();
    }
  }
  if (featureTypes.Size() == 0) result = E_FAIL;

  // The records restart for each computation, and the versioning cell is dropped so that it is
  // read afresh. The ASME-2018 cell is not reset here and keeps its value once read.
  if (SUCCEEDED(result)) {
    delete versioning_;
    versioning_ = nullptr;
    delete first_;
    first_ = new (std::nothrow) QORTPSExpertTolerances();
    delete third_;
    third_ = nullptr;
    delete second_;
    second_ = new (std::nothrow) QORTPSExpertTolerances();
    if (!first_ || !second_) result = E_OUTOFMEMORY;
  }

  if (SUCCEEDED(result)) {
    // Marked as computing for the run, whatever way it ends.
    struct Running {
      bool& flag;
      explicit Running(bool& ioFlag) : flag(ioFlag) { flag = true; }
      ~Running() { flag = false; }
    } running(computing_);
    // Feature types are evaluated from the last position to the first, and the first failure ends
    // the run. The mode then becomes -1, so SetStandardMode has to be called again before another
    // computation.
    for (int position = featureTypes.Size(); position >= 1; --position) {
      result = ComputeForFeatureType(featureTypes[position]);
      if (FAILED(result)) {
        *standardMode_ = -1;
        break;
      }
    }
  }

  // Each computation against a frame needs its own SetContext: the context
  // is dropped and the one moved aside comes back.
  if (context_) context_->Release();
  // The reference is handed over with the pointer, so no AddRef is needed. With B current and A
  // aside, this run ends with A current; a further run without SetContext uses A and leaves none.
  context_ = previousContext_;
  previousContext_ = nullptr;
  return result;
}

// Fails until a computation has created the first record. The caller gets a copy, so merging the
// other records into it leaves the engine's own records unchanged.
HRESULT QORETPSAdvTolerancingEngine::GetTolerances(QORTPSExpertTolerances* oTolerances, bool iWithOthers) {
  if (!oTolerances) return E_INVALIDARG;
  if (!first_) return E_FAIL;
  *oTolerances = *first_;
  if (iWithOthers) {
    if (second_) oTolerances->MergeWith(*second_);
    if (third_) oTolerances->MergeWith(*third_);
  }
  return S_OK;
}

// Works on the second record alone. Filter 0 is refused, 1 and 2 each narrow the copy, and any
// other value returns it unfiltered.
HRESULT QORETPSAdvTolerancingEngine::GetFilteredTolerances(QORTPSExpertTolerances* oTolerances, int iFilter) {
  if (!oTolerances || iFilter == 0) return E_INVALIDARG;
  if (!second_) return E_FAIL;
  *oTolerances = *second_;
  if (iFilter == 1)
    oTolerances->KeepSizeOnlySpecifications();
  else if (iFilter == 2)
    oTolerances->KeepGeometricalSpecificationsOnly();
  return S_OK;
}

// Goes from the surface set to its PLM object, then to the representation reference and its
// document, whose annotation sets are listed. On success the caller owns a reference to the set
// and must release it.
HRESULT QORETPSAdvTolerancingEngine::FindAnnotationSet(QORBaseUnknown** oSet) {
  *oSet = nullptr;
  QORILinkableObject_var linkable = QORILinkableObject_var::FromQuery(this);
  if (!linkable) return E_FAIL;
  QORIPLMLinkable* plmLinkable = nullptr;
  HRESULT result =
      QORInstantiateComponent("QORPLMLinkable", IID_QORIPLMLinkable, reinterpret_cast<void**>(&plmLinkable));
  if (FAILED(result) || !plmLinkable) return E_FAIL;
  QORBaseUnknown* plmObject = nullptr;
  result = plmLinkable->GetPLMObject(linkable.get(), &plmObject);
  plmLinkable->Release();
  QORBaseUnknown_var plm = QORBaseUnknown_var::Adopt(plmObject);
  if (FAILED(result) || !plm) return E_FAIL;

  QORIPLMNavRepReference_var reference = QORIPLMNavRepReference_var::FromQuery(plm.get());
  if (!reference) return E_FAIL;
  QORIZEKDocument_var document = QORIZEKDocument_var::FromQuery(reference.get());
  if (!document) {
    // A reference without a document: the document of its first instance's reference.
    QORListPtrQORIPLMNavRepInstance instances;
    reference->GetRepInstances(&instances);
    if (instances.Size() > 0 && instances[1]) {
      QORIPLMNavRepReference* instanceReference = nullptr;
      if (SUCCEEDED(instances[1]->GetReference(&instanceReference)) && instanceReference) {
        document = QORIZEKDocument_var::FromQuery(instanceReference);
        instanceReference->Release();
      }
    }
    // Every instance in the list is released here, found document or not, which is why the failure
    // test comes only after the loop.
    for (int position = 1; position <= instances.Size(); ++position)
      if (instances[position]) instances[position]->Release();
    if (!document) return E_FAIL;
  }

  QORITPSList* sets = nullptr;
  if (FAILED(document->GetAnnotationSets(&sets, 1, 0, 0, 0)) || !sets) return E_FAIL;
  QORITPSList_var setList = QORITPSList_var::Adopt(sets);
  int count = 0;
  setList->Count(&count);
  // A single set is taken whether or not it is active. With several, the first active one wins,
  // and its reference passes to the caller while the inactive ones passed over are released.
  if (count == 1) return setList->Item(0, oSet);
  for (int index = 0; index < count; ++index) {
    QORBaseUnknown* item = nullptr;
    if (FAILED(setList->Item(index, &item)) || !item) continue;
    QORITPSSet_var set = QORITPSSet_var::FromQuery(item);
    int active = 0;
    if (set && SUCCEEDED(set->IsActive(&active)) && active == 1) {
      *oSet = item;
      return S_OK;
    }
    item->Release();
  }
  return E_FAIL;
}

void QORETPSAdvTolerancingEngine::ReadAsme2018Applied() {
  if (!standardMode_ || asme2018_) return;
  QORBaseUnknown* set = nullptr;
  if (FAILED(FindAnnotationSet(&set)) || !set) return;
  const int applied = QORTPSConditionIsASME_14Dot5_2018Rev_Applied(set);
  set->Release();
  asme2018_ = new (std::nothrow) int(applied);
}

// A failure at any step leaves the cell absent rather than 0, so the level stays unknown and a
// later call tries again.
void QORETPSAdvTolerancingEngine::ReadTTRSVersioning() {
  if (versioning_) return;
  QORBaseUnknown* set = nullptr;
  if (FAILED(FindAnnotationSet(&set)) || !set) return;
  QORBaseUnknown_var setHandle = QORBaseUnknown_var::Adopt(set);
  QORITTRSVersionningServices* services = nullptr;
  if (FAILED(CreateQORITTRSVersionningServices(&services)) || !services) return;
  int first = 0, level = 0;
  const HRESULT result = services->GetVersioningLevels(set, &first, &level);
  services->Release();
  if (FAILED(result)) return;
  versioning_ = new (std::nothrow) int(level >= 25 ? 1 : 0);
}

// The context is required even when a datum is given. The reference obtained from the list's Item
// goes straight to the caller, without an extra AddRef.
HRESULT QORETPSAdvTolerancingEngine::GetDatumTTRS(QORBaseUnknown** oTTRS, const QORBaseUnknown_var& iDatum) {
  if (!context_ || !oTTRS) return E_FAIL;
  *oTTRS = nullptr;
  QORBaseUnknown* annotation = iDatum ? iDatum.get() : context_;
  QORITPS_var tps = QORITPS_var::FromQuery(annotation);
  if (!tps) return E_FAIL;
  QORITTRSList* list = nullptr;
  if (FAILED(tps->GetTTRS(&list)) || !list) return E_FAIL;
  QORITTRSList_var ttrsList = QORITTRSList_var::Adopt(list);
  QORITTRS* ttrs = nullptr;
  if (FAILED(ttrsList->Item(0, &ttrs)) || !ttrs) return E_FAIL;
  *oTTRS = ttrs;
  return S_OK;
}

// Each member's own engine is run in this engine's mode and context, the resulting first records
// are intersected, and the common flags are translated into flags of this engine's first record.
// Any failing member ends the whole step with nothing set.
void QORETPSAdvTolerancingEngine::ComputeForTTRSList(QORListValQORBaseUnknown_var& iTTRSList) {
  if (!first_ || !standardMode_ || !context_) return;
  QORTPSExpertTolerances intersection;
  bool haveBase = false;
  for (int position = 1; position <= iTTRSList.Size(); ++position) {
    QORITTRS_var ttrs = QORITTRS_var::FromQuery(iTTRSList[position].get());
    QORITPSAdvisorTolerancingEngine_var engine =
        ttrs ? QORITPSAdvisorTolerancingEngine_var::FromQuery(ttrs.get()) : QORITPSAdvisorTolerancingEngine_var();
    if (!engine) {
      // A first entry without an engine abandons the list, whereas a later one is skipped and does
      // not restrict the intersection.
      if (position == 1) return;
      continue;
    }
    QORTPSExpertTolerances record;
    // The order matters: ComputeTolerances needs the mode, and it drops the context when it ends,
    // so the context is set for each run. If a member is a set whose engine is already computing,
    // SetStandardMode refuses and the step stops here.
    if (FAILED(engine->SetStandardMode(*standardMode_)) || FAILED(engine->SetContext(context_)) ||
        FAILED(engine->ComputeTolerances(nullptr)) || FAILED(engine->GetTolerances(&record, false)))
      return;
    if (!haveBase) {
      intersection = record;
      haveBase = true;
    } else {
      intersection.IntersectsWith(record);
    }
  }
  if (!haveBase) return;

  struct Row {
    std::initializer_list<int> any;
    int flag;
  };
  // Each row maps several member flags to one flag of the whole list. If 34 is in the
  // intersection, 227 is set, and 33 or 36 would give the same result.
  static const Row rows[] = {{{33, 34, 36}, 227}, {{37, 38, 40}, 230}, {{41, 42, 44}, 231}, {{45, 46, 48}, 235},
                             {{52, 53}, 205},     {{54, 55}, 234},     {{68, 69}, 212},     {{70, 71}, 213},
                             {{61, 66}, 67},      {{57}, 232},         {{58}, 206},         {{62}, 233},
                             {{63}, 209},         {{47}, 249},         {{35}, 250},         {{39}, 251},
                             {{43}, 252},         {{56}, 253}};
  for (const Row& row : rows) {
    for (int flag : row.any) {
      if (intersection.Get(flag)) {
        first_->Set(row.flag);
        break;
      }
    }
  }
  // The composite-dependent rows ask the last surface set of the list; when
  // the last entry is not a surface set, the non-composite flag is set.
  int composite = 0;
  // The list cannot be empty here, since haveBase needs at least one entry with an engine, so the
  // last position is valid.
  QORITTRS_var last = QORITTRS_var::FromQuery(iTTRSList[iTTRSList.Size()].get());
  if (last && FAILED(last->IsComposite(&composite))) composite = 0;
  if (intersection.Get(59)) first_->Set(composite == 1 ? 207 : 208);
  if (intersection.Get(65)) first_->Set(composite == 1 ? 210 : 211);
}
