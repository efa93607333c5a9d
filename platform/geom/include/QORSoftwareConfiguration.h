// The software configuration of a modeler computation (reference-counted),
// and the topological data that a topological operator takes: the
// configuration and an optional journal (neither held).
#pragma once

#include "QORBaseUnknown.h"

class QORSoftwareConfiguration : public QORBaseUnknown {
 public:
  QORSoftwareConfiguration() = default;
  static constexpr const char* ClassName() { return "QORSoftwareConfiguration"; }
  const char* IsA() const override { return ClassName(); }
};

class QORTopData {
 public:
  QORTopData(QORSoftwareConfiguration* iConfiguration = nullptr, void* iJournal = nullptr)
      : configuration_(iConfiguration), journal_(iJournal) {}
  QORSoftwareConfiguration* GetSoftwareConfiguration() const { return configuration_; }
  void* GetJournal() const { return journal_; }

 private:
  QORSoftwareConfiguration* configuration_;
  void* journal_;
};
