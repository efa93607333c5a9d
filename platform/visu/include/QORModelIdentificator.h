// The model identificator of a representation: which model element (by id)
// the representation stands for; 0 means none in particular.
#pragma once

class QORModelIdentificator {
 public:
  QORModelIdentificator() = default;
  explicit QORModelIdentificator(int iId);
  int GetId() const { return id_; }
  void SetId(int iId) { id_ = iId; }
  bool operator==(const QORModelIdentificator&) const = default;

 private:
  int id_ = 0;
};
