/*
 * Packs the drawing attributes of a rep or primitive into two 32-bit words. The first holds the
 * colour index in bits 24 to 31, line type in 18 to 23, line width in 12 to 17, the opacity flag
 * in bit 7 and a two-bit field in 4 and 5; the second holds red, green, blue and alpha from the
 * top byte down.
 */
#include "QORGraphicAttributeSet.h"

#include <algorithm>

namespace {
constexpr std::uint32_t kOpacityBit = 0x80u;

std::uint32_t Clamp8(int iValue) { return static_cast<std::uint32_t>(std::clamp(iValue, 0, 255)); }

// Replaces one field and leaves the other bits alone. Values are masked, not clamped: a line width
// of 65 is stored as 65 & 63 = 1.
std::uint32_t SetField(std::uint32_t iWord, int iShift, std::uint32_t iMask, int iValue) {
  const std::uint32_t value = static_cast<std::uint32_t>(iValue) & iMask;
  return (iWord & ~(iMask << iShift)) | (value << iShift);
}
}  // namespace

QORGraphicAttributeSet::QORGraphicAttributeSet(std::uint32_t iFirstWord, std::uint32_t iSecondWord)
    : first_(iFirstWord), second_(iSecondWord) {}

void QORGraphicAttributeSet::GetWords(std::uint32_t& oFirst, std::uint32_t& oSecond) const {
  oFirst = first_;
  oSecond = second_;
}

void QORGraphicAttributeSet::SetWords(std::uint32_t iFirst, std::uint32_t iSecond) {
  first_ = iFirst;
  second_ = iSecond;
}

int QORGraphicAttributeSet::GetColorIndex() const { return static_cast<int>(first_ >> 24); }
void QORGraphicAttributeSet::SetColorIndex(int iIndex) { first_ = SetField(first_, 24, 0xFFu, iIndex); }

int QORGraphicAttributeSet::GetTwoBitField() const { return static_cast<int>((first_ >> 4) & 0x3u); }
void QORGraphicAttributeSet::SetTwoBitField(int iValue) { first_ = SetField(first_, 4, 0x3u, iValue); }

bool QORGraphicAttributeSet::HasOpacity() const { return (first_ & kOpacityBit) != 0; }

int QORGraphicAttributeSet::GetLineWidth() const { return static_cast<int>((first_ >> 12) & 0x3Fu); }
void QORGraphicAttributeSet::SetLineWidth(int iWidth) { first_ = SetField(first_, 12, 0x3Fu, iWidth); }

int QORGraphicAttributeSet::GetLineType() const { return static_cast<int>((first_ >> 18) & 0x3Fu); }
void QORGraphicAttributeSet::SetLineType(int iType) { first_ = SetField(first_, 18, 0x3Fu, iType); }

void QORGraphicAttributeSet::GetColorRGBA(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const {
  oRed = static_cast<int>((second_ >> 24) & 0xFFu);
  oGreen = static_cast<int>((second_ >> 16) & 0xFFu);
  oBlue = static_cast<int>((second_ >> 8) & 0xFFu);
  oAlpha = static_cast<int>(second_ & 0xFFu);
}

void QORGraphicAttributeSet::SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha) {
  second_ = (Clamp8(iRed) << 24) | (Clamp8(iGreen) << 16) | (Clamp8(iBlue) << 8) | Clamp8(iAlpha);
  // The index is set to the marker that says the colour is in the second word.
  SetColorIndex(ColorFromSecondWord);
  SetAlpha(iAlpha);
}

// Keeps the alpha byte and the flag in step: the flag is set for any alpha other than 255. An
// alpha of 300 is clamped to 255 and so clears it.
void QORGraphicAttributeSet::SetAlpha(int iAlpha) {
  second_ = (second_ & ~0xFFu) | Clamp8(iAlpha);
  if (Clamp8(iAlpha) != 255u)
    first_ |= kOpacityBit;
  else
    first_ &= ~kOpacityBit;
}
