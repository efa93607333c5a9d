// The annotation model's attribute key names of dimensions (read through
// QORISpecAttrAccess).
#pragma once

// Gives each attribute key one shared spelling: the text is the constant's own name without the
// TPSAttrModelCste_ prefix. Being inline, each is a single pointer program-wide, so several
// sources can include the header without duplicate definitions.
inline constexpr const char* TPSAttrModelCste_DimensionMainType = "DimensionMainType";
inline constexpr const char* TPSAttrModelCste_DimensionSubType = "DimensionSubType";
inline constexpr const char* TPSAttrModelCste_DimensionValueType = "DimensionValueType";
inline constexpr const char* TPSAttrModelCste_ThreadDimensionPitch = "ThreadDimensionPitch";
inline constexpr const char* TPSAttrModelCste_ControlRadiusDimension = "ControlRadiusDimension";
inline constexpr const char* TPSAttrModelCste_DimensionSingleLimitValue = "DimensionSingleLimitValue";
inline constexpr const char* TPSAttrModelCste_DimensionTabulatedValue = "DimensionTabulatedValue";
inline constexpr const char* TPSAttrModelCste_MetricThreadDimension = "MetricThreadDimension";
// "Envelop" has no final e in the text as well as in the name; altering the text would make it a
// different key.
inline constexpr const char* TPSAttrModelCste_EnvelopConditionDimension = "EnvelopConditionDimension";
inline constexpr const char* TPSAttrModelCste_StatisticalDimension = "StatisticalDimension";
