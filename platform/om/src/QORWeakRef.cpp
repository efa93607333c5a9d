#include "QORWeakRef.h"

#include "QORObjectModeler.h"
#include "QORObjectRecord.h"

QORWeakRefBase::QORWeakRefBase(QORBaseUnknown* iObject) {
  if (!iObject) return;
  QORObjectRecord& record = QORObjectModeler::Record(iObject);
  if (!record.weak) record.weak = new QORWeakBlock{iObject, 0};
  block_ = record.weak;
  ++block_->weakRefs;
}

QORWeakRefBase::QORWeakRefBase(const QORWeakRefBase& iOther) : block_(iOther.block_) {
  if (block_) ++block_->weakRefs;
}

QORWeakRefBase& QORWeakRefBase::operator=(const QORWeakRefBase& iOther) {
  if (this != &iOther) {
    QORWeakRefBase copy(iOther);
    std::swap(block_, copy.block_);
  }
  return *this;
}

QORWeakRefBase::~QORWeakRefBase() {
  if (block_ && --block_->weakRefs == 0 && !block_->target) delete block_;
}

QORBaseUnknown* QORWeakRefBase::Target() const { return block_ ? block_->target : nullptr; }
