// DecodePicture: a bitmap's pixels as its header describes them, and a
// bitmap whose pixels are not all there refused, as the form reader refuses
// any bad value, naming the resource and the line.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Form.h"
#include "platform/core/Image.h"
#include "platform/core/Picture.h"
#include "tests/support/HeadlessSession.h"

namespace {

// 2 x 2 pixels, 24 bits each, rows bottom up and padded to four bytes:
// red, green below; blue, white above.
const std::string kHeader(
    "BM\x46\0\0\0\0\0\0\0\x36\0\0\0"                                // file: 70 bytes, pixels at 54
    "\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0\0\0\0\0\x10\0\0\0"  // 40-byte header: 2 x 2, 24 bits
    "\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0",
    54);
const std::string kRows(
    "\0\0\xff\0\xff\0\0\0"           // red, green, padding
    "\xff\0\0\xff\xff\xff\0\0",      // blue, white, padding
    16);
const std::string kBitmap = kHeader + kRows;

TEST(DecodePicture, GivesThePixelsTopRowFirst) {
  const TPixelBuffer picture = DecodePicture(kBitmap);
  EXPECT_EQ(picture.Width, 2);
  EXPECT_EQ(picture.Height, 2);
  EXPECT_EQ(picture.Pixels, (std::vector<std::uint32_t>{0xff0000ff, 0xffffffff, 0xffff0000, 0xff00ff00}));
}

// The same rows stored top row first, as a height of -2 says.
const std::string kTopDownBitmap = kBitmap.substr(0, 22) + std::string("\xfe\xff\xff\xff", 4) + kBitmap.substr(26);

// A negative height is the same count of rows, stored the other way up.
TEST(DecodePicture, ReadsATopDownBitmapTopRowFirst) {
  const TPixelBuffer picture = DecodePicture(kTopDownBitmap);
  EXPECT_EQ(picture.Width, 2);
  EXPECT_EQ(picture.Height, 2);
  EXPECT_EQ(picture.Pixels, (std::vector<std::uint32_t>{0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}));
}

struct TShortBitmap {
  const char* Name;
  std::string Bytes;
  const char* Says;
};

void PrintTo(const TShortBitmap& b, std::ostream* os) { *os << b.Name; }

class ShortBitmap : public ::testing::TestWithParam<TShortBitmap> {};

TEST_P(ShortBitmap, IsRefusedSayingSo) {
  try {
    DecodePicture(GetParam().Bytes);
    ADD_FAILURE() << "decoded without a word";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, GetParam().Says);
  }
}

// An 8-bit bitmap of one pixel whose palette of two colours would lie
// before the pixels, at 62: the file ends with the header.
const std::string kPaletteHeader(
    "BM\x42\0\0\0\0\0\0\0\x3e\0\0\0"
    "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x08\0\0\0\0\0\x04\0\0\0"
    "\0\0\0\0\0\0\0\0\x02\0\0\0\0\0\0\0",
    54);

INSTANTIATE_TEST_SUITE_P(
    Pictures, ShortBitmap,
    ::testing::Values(
        TShortBitmap{"LastByteMissing", kBitmap.substr(0, 69), "The picture is cut short: it has 69 of its 70 bytes"},
        TShortBitmap{"LastRowMissing", kBitmap.substr(0, 62), "The picture is cut short: it has 62 of its 70 bytes"},
        TShortBitmap{"TopDownLastRowMissing", kTopDownBitmap.substr(0, 62),
                     "The picture is cut short: it has 62 of its 70 bytes"},
        TShortBitmap{"OnlyTheHeader", kHeader, "The picture is cut short: it has 54 of its 70 bytes"},
        TShortBitmap{"HeaderCutInTheMiddle", kHeader.substr(0, 40), "The picture is cut short: it has 40 of its 70 bytes"},
        TShortBitmap{"NoPaletteNorPixels", kPaletteHeader, "The picture is cut short: it has 54 of its 66 bytes"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A window with one image, to load descriptions into.
class TPictureForm : public TForm {
 public:
  using TForm::TForm;
  const char* ClassName() const override { return "TPictureForm"; }
  TImage* Image1 = nullptr;

 protected:
  void Publish(TPublished& published) override { published.Field("Image1", Image1); }
};

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const char c : bytes) {
    text += kDigits[static_cast<unsigned char>(c) >> 4];
    text += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return text;
}

std::string DescriptionWith(const std::string& picture) {
  return "PictureForm: TPictureForm {\n  Image1: TImage {\n    Picture = bytes {\n      " + Hex(picture) +
         "\n    }\n  }\n}\n";
}

TEST(PictureInAForm, CutShortIsRefusedNamingTheResourceAndTheLine) {
  TestDriver();
  TPictureForm whole(nullptr);
  whole.LoadFromText("PICTUREFORM", DescriptionWith(kBitmap));
  EXPECT_EQ(whole.Image1->Picture().Pixels.size(), 4u);

  TPictureForm cut(nullptr);
  try {
    cut.LoadFromText("PICTUREFORM", DescriptionWith(kBitmap.substr(0, 60)));
    ADD_FAILURE() << "loaded without a word";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message,
              "Error reading form PICTUREFORM, line 3: bad value for Picture of Image1: "
              "The picture is cut short: it has 60 of its 70 bytes");
  }
}

}  // namespace
