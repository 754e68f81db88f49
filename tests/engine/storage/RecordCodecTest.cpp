/*
 * Fixes the binary record format and the way RecordReader refuses bad input. SampleRecord writes
 * one record of mixed values; the round-trip test reads it back in the same order, and the damage
 * tests alter copies of it. Checking has two stages: a new reader reports header, length and
 * checksum problems through ok() and error(), and later reads test their own bounds. WithPayload
 * gets past the first stage with a matching checksum so that the second can be tested.
 */
#include "engine/storage/RecordCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/storage/Crc32.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The payload holds bare values without type tags, as the layout test shows for an int and a bool,
// so EveryValueRoundTrips has to read in this exact order. Negative zero, infinity and an empty
// array are among the edge cases.
Bytes SampleRecord() {
  RecordWriter w;
  w.WriteInt32(std::numeric_limits<std::int32_t>::min());
  w.WriteUInt32(0xDEADBEEFu);
  w.WriteInt64(-1234567890123LL);
  w.WriteFloat(-0.0f);
  w.WriteFloat(3.25f);
  w.WriteBool(true);
  w.WriteBool(false);
  w.WriteString("");
  w.WriteString("vehicle3Data ✓");
  const std::int32_t ints[] = {1, -2, 3};
  w.WriteArray(std::span<const std::int32_t>(ints));
  const float floats[] = {0.5f, std::numeric_limits<float>::infinity()};
  w.WriteArray(std::span<const float>(floats));
  const std::string strings[] = {"a", "", "rims"};
  w.WriteArray(std::span<const std::string>(strings));
  w.WriteArray(std::span<const std::int32_t>());
  return w.Finish();
}

TEST(Crc32, MatchesTheStandardCheckValue) {
  const std::string check = "123456789";
  EXPECT_EQ(Crc32(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())),
            0xCBF43926u);
  EXPECT_EQ(Crc32({}), 0u);
}

TEST(RecordCodec, HeaderLayoutIsFixed) {
  RecordWriter w;
  w.WriteInt32(0x01020304);
  w.WriteBool(true);
  const Bytes encoded = w.Finish();
  const Bytes payload = {0x04, 0x03, 0x02, 0x01, 0x01};
  const std::uint32_t crc = Crc32(payload);
  // A 16-byte header, then the payload: four magic bytes, the version at offset 4, the payload
  // length at 8 and the CRC at 12, with numbers little-endian. Here the length is 5, an int of 4
  // bytes plus a bool of 1, and the CRC covers the payload alone.
  const Bytes expected = {'S',
                          'K',
                          'Y',
                          'R',
                          1,
                          0,
                          0,
                          0,
                          5,
                          0,
                          0,
                          0,
                          static_cast<std::uint8_t>(crc),
                          static_cast<std::uint8_t>(crc >> 8),
                          static_cast<std::uint8_t>(crc >> 16),
                          static_cast<std::uint8_t>(crc >> 24),
                          0x04,
                          0x03,
                          0x02,
                          0x01,
                          0x01};
  EXPECT_EQ(encoded, expected);
}

TEST(RecordCodec, EveryValueRoundTrips) {
  RecordReader r(SampleRecord());
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.version(), kRecordVersion);
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  float f = 1.0f;
  bool b = false;
  std::string s = "x";
  std::vector<std::int32_t> ints;
  std::vector<float> floats;
  std::vector<std::string> strings;
  EXPECT_TRUE(r.ReadInt32(i32));
  EXPECT_EQ(i32, std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(r.ReadUInt32(u32));
  EXPECT_EQ(u32, 0xDEADBEEFu);
  EXPECT_TRUE(r.ReadInt64(i64));
  EXPECT_EQ(i64, -1234567890123LL);
  EXPECT_TRUE(r.ReadFloat(f));
  // -0.0f equals 0.0f in a comparison, so the sign bit is checked as well.
  EXPECT_TRUE(std::signbit(f) && f == 0.0f);
  EXPECT_TRUE(r.ReadFloat(f));
  EXPECT_EQ(f, 3.25f);
  EXPECT_TRUE(r.ReadBool(b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(r.ReadBool(b));
  EXPECT_FALSE(b);
  EXPECT_TRUE(r.ReadString(s));
  EXPECT_EQ(s, "");
  EXPECT_TRUE(r.ReadString(s));
  EXPECT_EQ(s, "vehicle3Data ✓");
  EXPECT_TRUE(r.ReadArray(ints));
  EXPECT_EQ(ints, (std::vector<std::int32_t>{1, -2, 3}));
  EXPECT_TRUE(r.ReadArray(floats));
  EXPECT_EQ(floats, (std::vector<float>{0.5f, std::numeric_limits<float>::infinity()}));
  EXPECT_TRUE(r.ReadArray(strings));
  EXPECT_EQ(strings, (std::vector<std::string>{"a", "", "rims"}));
  // ints still holds three values here, so reading an empty array must replace the contents, not
  // append to them.
  EXPECT_TRUE(r.ReadArray(ints));
  EXPECT_TRUE(ints.empty());
  EXPECT_TRUE(r.AtEnd());
}

TEST(RecordCodec, NanKeepsItsBits) {
  const float nan = std::bit_cast<float>(0x7FC01234u);
  RecordWriter w;
  w.WriteFloat(nan);
  RecordReader r(w.Finish());
  float out = 0;
  ASSERT_TRUE(r.ReadFloat(out));
  // A NaN is unequal to itself, so the bit patterns are compared; 0x1234 in the low bits must
  // survive.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(out), 0x7FC01234u);
}

// Writes v lowest byte first, as the header stores it: 2 becomes 02 00 00 00. The buffer must
// already have four bytes at that offset.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

struct CorruptCase {
  const char* name;
  std::function<void(Bytes&)> damage;
  // Text that must appear in error(), so a case cannot pass by being refused for another reason.
  const char* errorFragment;
};

TEST(RecordCodec, DamagedBuffersAreRefusedWithAReason) {
  // Changing the version leaves the checksum valid, since that covers the payload alone, so the
  // version check itself must object. Payload byte 9 lies in the int64, which takes bytes 8 to 15.
  // With the huge length, 16 + 0xFFFFFFFF would wrap to 15 in 32 bits, and a size check done in
  // that width would let it pass.
  const CorruptCase cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "truncated"},
      {"short header", [](Bytes& b) { b.resize(7); }, "truncated"},
      {"short payload", [](Bytes& b) { b.pop_back(); }, "truncated"},
      {"header only", [](Bytes& b) { b.resize(kRecordHeaderSize); }, "truncated"},
      {"wrong magic", [](Bytes& b) { b[0] = 'X'; }, "SKYR"},
      {"flipped payload bit", [](Bytes& b) { b[kRecordHeaderSize + 9] ^= 0x10; }, "checksum"},
      {"wrong checksum", [](Bytes& b) { b[12] ^= 0xFF; }, "checksum"},
      {"newer version", [](Bytes& b) { Put32(b, 4, kRecordVersion + 1); },
       "version 2 is not supported"},
      {"version zero", [](Bytes& b) { Put32(b, 4, 0); }, "version 0"},
      {"trailing bytes", [](Bytes& b) { b.push_back(0); }, "unexpected bytes"},
      {"huge length", [](Bytes& b) { Put32(b, 8, 0xFFFFFFFFu); }, "truncated"},
  };
  for (const auto& c : cases) {
    Bytes bytes = SampleRecord();
    c.damage(bytes);
    RecordReader r(bytes);
    EXPECT_FALSE(r.ok()) << c.name;
    EXPECT_NE(r.error().find(c.errorFragment), std::string::npos) << c.name << ": " << r.error();
    std::int32_t untouched = 77;
    EXPECT_FALSE(r.ReadInt32(untouched)) << c.name;
    EXPECT_EQ(untouched, 77) << c.name;
  }
}

// Every truncation and every single-bit flip of a valid record is refused by the header checks;
// under the sanitizers this also proves nothing reads outside the buffer.
TEST(RecordCodec, NoTruncationOrBitFlipIsAccepted) {
  const Bytes good = SampleRecord();
  for (std::size_t size = 0; size < good.size(); ++size) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_FALSE(RecordReader(cut).ok()) << size;
  }
  // A flip in the length field claims more or fewer bytes than there are, and CRC-32 detects any
  // single flipped bit in the payload.
  for (std::size_t i = 0; i < good.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes flipped = good;
      flipped[i] ^= static_cast<std::uint8_t>(1u << bit);
      EXPECT_FALSE(RecordReader(flipped).ok()) << i << ":" << bit;
    }
  }
}

// Payloads that pass the checksum but lie about their contents, as a buggy writer would make.
Bytes WithPayload(const Bytes& payload) {
  // A writer with no values gives a bare header with magic and version filled in; the payload is
  // appended, then length and checksum are patched to match it.
  RecordWriter w;
  Bytes encoded = w.Finish();
  encoded.insert(encoded.end(), payload.begin(), payload.end());
  Put32(encoded, 8, static_cast<std::uint32_t>(payload.size()));
  Put32(encoded, 12, Crc32(payload));
  return encoded;
}

TEST(RecordCodec, ReadsBeyondThePayloadFailAndStick) {
  struct ReadCase {
    const char* name;
    Bytes payload;
    std::function<bool(RecordReader&)> read;
    const char* errorFragment;
  };
  const ReadCase cases[] = {
      {"int past end",
       {1, 2},
       [](RecordReader& r) {
         std::int32_t v = 0;
         return r.ReadInt32(v);
       },
       "ends early"},
      {"int64 past end",
       {1, 2, 3, 4},
       [](RecordReader& r) {
         std::int64_t v = 0;
         return r.ReadInt64(v);
       },
       "ends early"},
      {"bool out of range",
       {2},
       [](RecordReader& r) {
         bool v = false;
         return r.ReadBool(v);
       },
       "not 0 or 1"},
      {"string longer than payload",
       {0xFF, 0xFF, 0xFF, 0xFF, 'a'},
       [](RecordReader& r) {
         std::string v;
         return r.ReadString(v);
       },
       "claims 4294967295"},
      {"array count too large",
       {0x00, 0x00, 0x00, 0x40, 1, 2, 3, 4},
       [](RecordReader& r) {
         // The count is 0x40000000; at 4 bytes per float that is 2 to the 32nd, which would wrap
         // to 0 in 32 bits. Four bytes are present.
         std::vector<float> v;
         return r.ReadArray(v);
       },
       "claims"},
      {"string array with short element",
       {2, 0, 0, 0, 1, 0, 0, 0, 'a', 9, 0, 0, 0},
       [](RecordReader& r) {
         // The count of 2 and the first string "a" are valid; the second claims 9 bytes with none
         // left, so the length must be checked per element.
         std::vector<std::string> v;
         return r.ReadArray(v);
       },
       "claims 9"},
  };
  for (const auto& c : cases) {
    RecordReader r(WithPayload(c.payload));
    ASSERT_TRUE(r.ok()) << c.name << ": " << r.error();
    EXPECT_FALSE(c.read(r)) << c.name;
    EXPECT_NE(r.error().find(c.errorFragment), std::string::npos) << c.name << ": " << r.error();
    // In the first case the payload byte 1 would by itself be a valid bool, so this failure must
    // come from the remembered error.
    bool b = true;
    EXPECT_FALSE(r.ReadBool(b)) << c.name << ": errors are sticky";
    EXPECT_FALSE(r.AtEnd());
  }
}

TEST(RecordCodec, OlderVersionsAreReadableWhenTheCallerKnowsThem) {
  RecordWriter w;
  w.WriteInt32(5);
  const Bytes v3 = w.Finish(3);
  // A reader built with defaults refuses version 3; the same bytes are accepted once 3 is passed
  // as the second argument.
  EXPECT_FALSE(RecordReader(v3).ok());
  RecordReader r(v3, 3);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.version(), 3u);
}

}  // namespace
}  // namespace engine
