/*
 * Expands the .def list twice, first into declarations and then into table slots, so one entry
 * there both declares and registers a function.
 */
#include "QORTPSRegistrationList.h"

#include "QORExtensionMacros.h"

#define QOR_REGISTRATION(Function) QOR_REGISTRATION_DECLARE(Function)
#include "QORTPSRegistrationList.def"
#undef QOR_REGISTRATION

// Source modules alphabetically, the source files of each alphabetically.
__attribute__((section("vbrom"))) const QORRegistrationFunction QORTPSRegistrationList[] = {
    nullptr,
#define QOR_REGISTRATION(Function) QOR_REGISTRATION_SLOT(Function)
#include "QORTPSRegistrationList.def"
#undef QOR_REGISTRATION
    nullptr,
};

// Counts both null slots, so an empty list gives 2.
const int QORTPSRegistrationSlots = sizeof(QORTPSRegistrationList) / sizeof(QORTPSRegistrationList[0]);
