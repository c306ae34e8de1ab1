// The stored form of saved values, byte for byte, and the Base64 under it.
#include "audio/stored_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/base64.h"

namespace StageUtils::SoundManager::Audio {
namespace {

// Checks the stored form from the bottom up: first the Base64 coding, then the record bytes inside
// it, then the complete texts. The encoder is compared with fixed tables and texts, because a
// round trip alone would still pass if encoder and decoder changed together. The refusal tests
// start from a good text or record and spoil one thing at a time, and a decoder answers such input
// with an empty optional.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  struct Case {
    std::string_view bytes, text;
  };
  // The lengths cover each remainder by three: one byte left over gives two padding signs, two
  // give one, none gives none. The last case splits into the six-bit values 62, 63, 62, 63 and so
  // reaches the two symbols that are neither letters nor digits.
  for (const Case& c :
       {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
        Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}, Case{"\xfb\xff\xbf", "+/+/"}}) {
    EXPECT_EQ(EncodeBase64(Bytes(c.bytes)), c.text);
    EXPECT_EQ(DecodeBase64(c.text), Bytes(c.bytes)) << c.text;
  }
}

TEST(Base64Test, RefusesTextsThatAreNotPaddedBase64) {
  // Besides wrong lengths, misplaced padding, white space and the URL alphabet, this holds texts
  // with leftover bits that aren't zero. The g in Zg== is 32, whose low four bits are zero; the h
  // in Zh== is 33 and leaves a stray bit.
  for (std::string_view text :
       {"Zg", "Zg=", "Zm9vY", "Z===", "=Zg=", "Zg==Zg==", "Zh==", "Zm9=", "Zm 9", "Zm9v\n", "Zm-v", "Zm_v"})
    EXPECT_FALSE(DecodeBase64(text).has_value()) << text;
}

// The records as the table of the stored form gives them.
const std::vector<std::uint8_t> kTrueRecord = {
    0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04,
    0x01, 0x00, 0x00, 0x00, 0x0E, 'S',  'y',  's',  't',  'e',  'm',  '.',  'B',  'o',  'o',  'l',  'e',  'a',
    'n',  0x01, 0x00, 0x00, 0x00, 0x07, 'm',  '_',  'v',  'a',  'l',  'u',  'e',  0x00, 0x01, 0x01, 0x0B};
const std::vector<std::uint8_t> kOneRecord = {
    0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01,
    0x00, 0x00, 0x00, 0x0D, 'S',  'y',  's',  't',  'e',  'm',  '.',  'S',  'i',  'n',  'g',  'l',  'e',  0x01, 0x00,
    0x00, 0x00, 0x07, 'm',  '_',  'v',  'a',  'l',  'u',  'e',  0x00, 0x0B, 0x00, 0x00, 0x80, 0x3F, 0x0B};

TEST(StoredValueTest, TrueAndOneAreTheRecordsOfTheTable) {
  // The sizes are checked first, so a byte lost from a table shows up as such and not as a wrong
  // encoding.
  ASSERT_EQ(kTrueRecord.size(), 53u);
  ASSERT_EQ(kOneRecord.size(), 55u);
  EXPECT_EQ(DecodeBase64(EncodeStoredValue(true)), kTrueRecord);
  EXPECT_EQ(DecodeBase64(EncodeStoredValue(1.0f)), kOneRecord);
}

TEST(StoredValueTest, StoredTextsAreTheOnesEarlierVersionsWrote) {
  // 53 bytes are 17 groups of three and two bytes more, which gives 72 characters with one padding
  // sign. The 55 bytes of a float leave one byte over and give 76 characters with two.
  EXPECT_EQ(EncodeStoredValue(true), "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=");
  EXPECT_EQ(EncodeStoredValue(false), "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=");
  EXPECT_EQ(EncodeStoredValue(1.0f), "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==");
  EXPECT_EQ(EncodeStoredValue(0.25f), "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA+Cw==");
}

TEST(StoredValueTest, ReadsBackWhatItWrites) {
  // An optional that holds false is not equal to an empty one, so a failed read can't pass for a
  // stored false.
  for (bool value : {true, false}) EXPECT_EQ(DecodeStoredBool(EncodeStoredValue(value)), value);
  for (float value : {0.0f, -0.0f, 1.0f, 0.25f, 0.1f, -3.5f, 1e-30f}) {
    const auto read = DecodeStoredFloat(EncodeStoredValue(value));
    ASSERT_TRUE(read.has_value());
    // Compares bits because 0.0 and -0.0 are equal as numbers, and a lost sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(value));
  }
}

// The record with one byte changed.
std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> record, std::size_t index, std::uint8_t byte) {
  // The record comes in by value, so the shared table stays intact, and at() throws if the index
  // lies outside it.
  record.at(index) = byte;
  return record;
}

TEST(StoredValueTest, RefusesTextsThatAreNotARecordOfTheType) {
  // Leaves out the last of the 53 bytes; the longer record below has one byte too many. The size
  // must match exactly in both directions.
  const std::vector<std::uint8_t> truncated(kTrueRecord.begin(), kTrueRecord.begin() + 52);
  std::vector<std::uint8_t> longer = kTrueRecord;
  longer.push_back(0x0B);
  // Index 52 is the last byte, so the size is right here and only the closing byte is wrong.
  const std::vector<std::uint8_t> noEnd = WithByte(kTrueRecord, 52, 0x0C);
  const std::vector<std::uint8_t> otherObjectId = WithByte(kTrueRecord, 18, 2);
  for (const std::string& text :
       {std::string(), std::string("not base64"), EncodeStoredValue(1.0f), EncodeBase64(truncated),
        EncodeBase64(longer), EncodeBase64(noEnd), EncodeBase64(otherObjectId)})
    EXPECT_FALSE(DecodeStoredBool(text).has_value()) << text;
  // The same mix-up of types the other way round: a valid record of a bool is no float.
  EXPECT_FALSE(DecodeStoredFloat(EncodeStoredValue(true)).has_value());
}

}  // namespace
}  // namespace StageUtils::SoundManager::Audio
