// The slide object handed to the grabber and the updater of a slide: the
// model object behind it and the slide's properties, by name.
//
//   GetPhysicalObject()            the model object (null when none).
//   GetProperty(name, oProp, mode) mode 1: the property of that name, E_FAIL
//                                  when there is none; mode 0: finds it or
//                                  makes it. The property is handed with a
//                                  reference for the caller.
// A test can make GetProperty fail, or answer S_OK with no property.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QORUSMProperty.h"
#include "QORVar.h"

class QORUSMOverload {
 public:
  explicit QORUSMOverload(QORBaseUnknown* iObject = nullptr) : object_(iObject) {}
  ~QORUSMOverload();
  QORUSMOverload(const QORUSMOverload&) = delete;
  QORUSMOverload& operator=(const QORUSMOverload&) = delete;

  QORBaseUnknown_var GetPhysicalObject() const { return object_; }
  void SetPhysicalObject(QORBaseUnknown* iObject) { object_ = iObject; }
  HRESULT GetProperty(const char* iName, QORUSMProperty*& oProperty, int iMode);

  // The property of that name (no reference), or null.
  QORUSMProperty* Find(const std::string& iName) const;
  int PropertyCount() const { return static_cast<int>(properties_.size()); }
  void SetGetPropertyFails(bool iFails) { getFails_ = iFails; }
  void SetGivesNullProperty(bool iNull) { givesNull_ = iNull; }
  // Every GetProperty asked: the name and the mode.
  struct Request {
    std::string name;
    int mode = 0;
  };
  const std::vector<Request>& Requests() const { return requests_; }

 private:
  QORBaseUnknown_var object_;
  std::map<std::string, QORUSMProperty*> properties_;  // one reference each
  bool getFails_ = false;
  bool givesNull_ = false;
  std::vector<Request> requests_;
};
