// The graphic attribute set of a representation or a primitive: two 32-bit words.
//
// First word: the top byte is a colour index (255: take the colour of the
// second word), bits 4-5 a two-bit field, bit 7 is set when an opacity is
// given, bits 12-17 the line width, bits 18-23 the line type; the other bits
// are kept as they are. Second word: red, green and blue in its three upper
// bytes, alpha in its lowest byte. New primitives get (0xFD040400, 0x000000FF),
// opaque black.
#pragma once

#include <cstdint>

class QORGraphicAttributeSet {
 public:
  static constexpr std::uint32_t DefaultFirstWord = 0xFD040400u;
  static constexpr std::uint32_t DefaultSecondWord = 0x000000FFu;
  static constexpr int ColorFromSecondWord = 255;

  QORGraphicAttributeSet() = default;
  QORGraphicAttributeSet(std::uint32_t iFirstWord, std::uint32_t iSecondWord);

  std::uint32_t GetFirstWord() const { return first_; }
  std::uint32_t GetSecondWord() const { return second_; }
  void SetFirstWord(std::uint32_t iWord) { first_ = iWord; }
  void SetSecondWord(std::uint32_t iWord) { second_ = iWord; }
  void GetWords(std::uint32_t& oFirst, std::uint32_t& oSecond) const;
  void SetWords(std::uint32_t iFirst, std::uint32_t iSecond);

  int GetColorIndex() const;
  void SetColorIndex(int iIndex);
  int GetTwoBitField() const;
  void SetTwoBitField(int iValue);
  bool HasOpacity() const;
  int GetLineWidth() const;
  void SetLineWidth(int iWidth);
  int GetLineType() const;
  void SetLineType(int iType);

  // The colour of the second word.
  void GetColorRGBA(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const;
  // Writes the colour into the second word, makes the colour index 255 so that
  // the second word's colour is the one drawn, and marks an opacity when the
  // alpha is not 255. Components are clamped to 0..255.
  void SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha);
  // Changes only the alpha byte (and the opacity bit).
  void SetAlpha(int iAlpha);

  bool operator==(const QORGraphicAttributeSet&) const = default;

 private:
  std::uint32_t first_ = DefaultFirstWord;
  std::uint32_t second_ = DefaultSecondWord;
};
