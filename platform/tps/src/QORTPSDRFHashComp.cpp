#include "QORTPSDRFHashComp.h"

namespace {
int live = 0;
}  // namespace

QORTPSDRFHashComp::QORTPSDRFHashComp(const QORUnicodeString& iKey, QORBaseUnknown* iDatum,
                                     const QORListValQORUnicodeString& iModifiers)
    : key_(iKey), datum_(iDatum), modifiers_(iModifiers) {
  ++live;
}

QORTPSDRFHashComp::QORTPSDRFHashComp(const QORTPSDRFHashComp& iOther)
    : key_(iOther.key_), datum_(iOther.datum_), modifiers_(iOther.modifiers_) {
  ++live;
}

QORTPSDRFHashComp::~QORTPSDRFHashComp() { --live; }

int QORTPSDRFHashComp::LiveCount() { return live; }
