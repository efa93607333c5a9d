// The expert advisor, created by name "QORTPSExpertAdvisor" and answering
// QORITPSExpertAdvisor: the advice of the platform's surface-set advisor on
// one surface set, rewritten by this module's rules for a pattern or a
// reference annotation (QORTPSExpertAdvisor.cpp); the kinds of specification
// already on the surface set (QORTPSExpertAdvisorExisting.cpp); and the
// restriction of a record to what a feature type admits
// (QORTPSExpertAdvisorFilter.cpp).
#pragma once

#include "QORExtensionMacros.h"
#include "QORITPSExpertAdvisor.h"
#include "QORTPSExpertTolerances.h"
#include "QORUnicodeString.h"

class QORTPSExpertAdvisor : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSExpertAdvisor)
 public:
  QORTPSExpertAdvisor();
  ~QORTPSExpertAdvisor() override;
  QORTPSExpertAdvisor(const QORTPSExpertAdvisor&) = delete;
  QORTPSExpertAdvisor& operator=(const QORTPSExpertAdvisor&) = delete;

  HRESULT SetTTRS(QORBaseUnknown* iTTRS);
  HRESULT SetReferenceFrameTTRS(QORBaseUnknown* iTTRS);
  HRESULT SetReferenceAnnotation(QORBaseUnknown* iAnnotation);
  HRESULT GetExistingTolerances(QORTPSExpertTolerances* oTolerances);
  HRESULT FilterByFeatureType(const QORTTRSFeatureType* iType, QORTPSExpertTolerances* ioTolerances);
  HRESULT ComputeAdvice(void* iIn, int* oAdviceCode, void* oOut, int iUnused);

  // Whether the platform's advice is rewritten by this module's rules.
  bool NeedsAdviceRewrite();
  // The rules of standard versions before 4 (codes 1 to 4) and from 4 on
  // (feature types). E_FAIL when no rule applies: the code is left alone.
  HRESULT RewriteAdviceOlder(int* ioAdviceCode);
  HRESULT RewriteAdviceNewer(int* ioAdviceCode);

  // The flags of a text, flag note or roughness symbol, and of a datum of the
  // type, that the tolerancing expert admits on the surface set.
  HRESULT AddTextKindFlags(QORTPSExpertTolerances& ioRecord, const QORIID& iType);
  HRESULT AddDatumFlags(QORTPSExpertTolerances& ioRecord, int iDatumType);
  // The dimension patterns on the surface sets that contain every component
  // of the surface set. E_FAIL for a simple surface set.
  HRESULT AddPatternDimensionsOfComponents(class QORITPSTTRSAnnotations* iServices, QORTPSExpertTolerances& ioRecord);
  // Flag 187 when the record holds 79 and the first element of the pattern's
  // surface set lies on a plane that has a support. E_INVALIDARG for a null
  // dimension, S_FALSE without flag 79.
  static HRESULT AddDimensionPatternPlaneFlag(QORBaseUnknown* iDimension, QORTPSExpertTolerances& ioRecord);

  const QORUnicodeString& StandardName() const { return standardName_; }
  int StandardVersion() const { return version_; }
  unsigned char IsoFlag() const { return isoFlag_; }

 private:
  // The older and the newer rules differ in the flags of a dimension they test
  // and in the codes they give.
  HRESULT RewriteAdvice(bool iNewer, int* ioAdviceCode);
  // The feature type of the pattern by the platform's stack advisor.
  int PatternFeatureType();
  // The first reference feature type of the surface set, else 45 for a
  // composite set and 41 for a simple one.
  int FirstFeatureTypeOr4541();
  bool IsComposite();
  // The number of components of the surface set (0 without one).
  int ComponentCount();

  QORBaseUnknown* ttrs_ = nullptr;
  QORBaseUnknown* referenceFrame_ = nullptr;
  QORBaseUnknown* referenceAnnotation_ = nullptr;
  QORUnicodeString standardName_;
  int version_ = 0;
  unsigned char isoFlag_ = 0;
};
