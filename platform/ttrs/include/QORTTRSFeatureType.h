// A feature type of a surface set (values 1 to 81), as the feature-type
// readings (QORITTRSFeatureType) and the advisors give it.
#pragma once

using QORTTRSFeatureType = int;
// The wording of the platform's surface-set advisor: 0 the ISO words, 1 the ASME ones.
using QORTTRSFeatureTypeWording = int;
