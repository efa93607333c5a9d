// One sub-request of the drawing generator: a generation request and the
// absolute path of product instances in which it applies. The record holds a
// reference on its request and on each element of its path; records are
// copyable and assignable. Arrays of records handed between requests and the
// generator are allocated with array new and freed with array delete.
#pragma once

#include "QORIDftGenRequest.h"
#include "QORListValQORBaseUnknown_var.h"

class QORDftGenRequestWithMatrix {
 public:
  // The request (null: none).
  void SetGenRequest(QORIDftGenRequest* iRequest) { request_ = iRequest; }
  QORIDftGenRequest* GetGenRequest() const { return request_.get(); }
  // The instance path, root first (empty: none).
  void SetAbsolutePathOfInstances(const QORListValQORBaseUnknown_var& iPath) { path_ = iPath; }
  const QORListValQORBaseUnknown_var& GetAbsolutePathOfInstances() const { return path_; }

 private:
  QORIDftGenRequest_var request_;
  QORListValQORBaseUnknown_var path_;
};
