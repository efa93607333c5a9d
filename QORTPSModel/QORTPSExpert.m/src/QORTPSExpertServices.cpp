#include "QORTPSExpertServices.h"

#include <initializer_list>

#include "QORISpecAttrAccess.h"
#include "QORTPSAttrModelCste.h"
#include "QORVar.h"

QORTPSExpertServices::~QORTPSExpertServices() = default;

// ---- dimension section -----------------------------------------------------

namespace {

// The flags of a dimension by main type and sub-type (sub-type -1: any).
struct DimensionTypeRow {
  int mainType;
  int subType;
  std::initializer_list<int> flags;
};

const DimensionTypeRow kDimensionTypeRows[] = {
    {1, 0, {78, 80, 81, 82, 83, 122, 123, 133, 146, 147, 184, 189, 190}},
    {1, 1, {72, 73, 74, 95, 96, 131, 150, 182, 193}},
    {1, 2, {75, 76, 77, 97, 132, 151, 183, 194}},
    {1, 3, {89, 90, 135, 186}},
    {2, -1, {84, 85, 86, 88, 134, 185}},
    {3, 1, {91, 92, 148, 191}},
    {3, 2, {93, 149, 192}},
    {4, -1, {113}},
    {5, -1, {79}},
    {6, -1, {87}},
};

// The integer attribute's value, 0 when the annotation has none.
int IntegerAttribute(QORISpecAttrAccess* iAttributes, const char* iName) {
  int key = 0, value = 0;
  if (FAILED(iAttributes->GetAttrKey(iName, &key)) || FAILED(iAttributes->GetIntegerByKey(key, &value))) return 0;
  return value;
}

}  // namespace

HRESULT QORTPSExpertServices::FillTolerancesOfDimension(QORBaseUnknown* iAnnotation,
                                                        QORTPSExpertTolerances& ioTolerances) {
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  if (!attributes) return E_FAIL;
  return FillTolerancesOfDimensionType(IntegerAttribute(attributes.get(), TPSAttrModelCste_DimensionMainType),
                                       IntegerAttribute(attributes.get(), TPSAttrModelCste_DimensionSubType),
                                       ioTolerances);
}

HRESULT QORTPSExpertServices::FillTolerancesOfDimensionType(int iMainType, int iSubType,
                                                            QORTPSExpertTolerances& ioTolerances) {
  for (const DimensionTypeRow& row : kDimensionTypeRows) {
    if (row.mainType != iMainType || (row.subType != -1 && row.subType != iSubType)) continue;
    for (int flag : row.flags) ioTolerances.Set(flag);
  }
  return S_OK;
}
