// The slide capture of annotation visibility: what a slide remembers of an
// object is its show state, kept as one property of the slide object named by
// the decimal text of the object's unique identifier and holding one 32-bit
// integer (0 shown, 1 hidden). Traces go to standard error while the
// environment variable QOR_TPS_SLIDE_TRACES is present.
#pragma once

#include "QORListValQORBaseUnknown_var.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

class QORUSMOverload;

class QORZEKUSMToolbox {
 public:
  static bool IsTraceOn();
  // Whether QOR_ZEK_RVQ_SLIDE is present (read at each call).
  static bool IsSlideOn();
  static HRESULT GetObjName(const QORBaseUnknown_var& iObject, QORUnicodeString& oName);
  static HRESULT GetObjUUID(const QORBaseUnknown_var& iObject, QORUnicodeString& oName);
  static HRESULT GetAllTPSFromContext(const QORBaseUnknown_var& iContext, QORListValQORBaseUnknown_var& oList);
  static HRESULT GrabFeat(QORUSMOverload* iSlideObject);
  static HRESULT UpdateFeat(QORUSMOverload* iSlideObject);
  static HRESULT CreateUSMProperty(QORUSMOverload* iSlideObject, const QORUnicodeString& iName, int iValue);
  static HRESULT GetObjUSMVis(const QORBaseUnknown_var& iObject, QORUSMOverload* iSlideObject, int& oValue);
  static HRESULT NotifyChange(QORBaseUnknown_var iObject);
  // Prints the five lines about an object (its name, the base class name,
  // its class, then the same for its implementation object) after iPrefix.
  static void TraceObject(const char* iPrefix, const QORBaseUnknown_var& iObject);
};
