// The annotation model's service that component 23 of
// QORZEKInstantiateComponent gives.
//
//   AcceptsDraftingAnnotation(component)   1 when the annotation lets its
//                                          drafting annotation go with a
//                                          removed leader, or when the
//                                          drawing component takes
//                                          a 2D drafting annotation in place of
//                                          an object it is given, else 0 (also
//                                          for an object that is not one of the
//                                          drafting model's components).
//   IsToolboxPresentation(object)          1 when the host's annotation toolbox
//                                          presents the annotation (builds its
//                                          3D representation), else 0.
//   GetStandardElement(document, kind, oElement, flags)
//                                          the standard element of a document
//                                          (a reference for the caller; it answers
//                                          QORIZEKStandardElement); E_FAIL and null
//                                          for a document without a standard.
//   RefreshLinkedObject(iLink)             brings what a drafting link (a
//                                          DrwLinkA or DrwLinkB) designates up
//                                          to date; E_INVALIDARG for null.
#pragma once

#include "QORInterface.h"

// The standard element of a document: its standard's name, a wide string
// allocated for the caller (QORFreeWideString).
#define QORIZEKStandardElement_OPERATIONS(OP) OP(HRESULT, GetStandardName, (char16_t** oName), (oName))
QOR_DECLARE_INTERFACE(QORIZEKStandardElement, QORBaseUnknown, "QORTPSInterfaces", QORIZEKStandardElement_OPERATIONS)

#define QORIZEKModelServices_OPERATIONS(OP)                                                                       \
  OP(unsigned char, AcceptsDraftingAnnotation, (QORBaseUnknown * iComponent), (iComponent))                       \
  OP(unsigned char, IsToolboxPresentation, (QORBaseUnknown * iObject), (iObject))                                 \
  OP(HRESULT, GetStandardElement, (QORBaseUnknown * iDocument, int iKind, QORBaseUnknown** oElement, int iFlags), \
     (iDocument, iKind, oElement, iFlags))                                                                        \
  OP(HRESULT, ReplacedFeature, (QORBaseUnknown * iFeature), (iFeature))                                           \
  OP(HRESULT, Operation41, (QORBaseUnknown * iText), (iText))                                                     \
  OP(HRESULT, RefreshLinkedObject, (QORBaseUnknown * iLink), (iLink))
QOR_DECLARE_INTERFACE(QORIZEKModelServices, QORBaseUnknown, "QORTPSInterfaces", QORIZEKModelServices_OPERATIONS)
