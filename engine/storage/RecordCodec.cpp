/*
 * Turns values into a checked binary record and back. RecordWriter appends each value to a payload
 * in little-endian order, and Finish puts a header with magic, version, payload length and CRC in
 * front. RecordReader checks all of that in its constructor; its reads then go through Take, which
 * moves one offset forward. The payload carries no type tags or field names, so reads must repeat
 * the order and types of the writes. The first error is kept and makes the reads after it return
 * false.
 */
#include "engine/storage/RecordCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/storage/Crc32.h"

namespace engine {
namespace {

constexpr std::uint8_t kMagic[4] = {'S', 'K', 'Y', 'R'};
constexpr std::size_t kMaxCount = std::numeric_limits<std::uint32_t>::max();

// Shifting the unsigned form makes the bytes independent of the machine's byte order: int32 -2
// becomes FE FF FF FF, 300 becomes 2C 01 00 00.
template <typename T>
void PutLittle(std::vector<std::uint8_t>& out, T value) {
  using U = std::make_unsigned_t<T>;
  auto bits = static_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<std::uint8_t>(bits & 0xFFu));
    bits = static_cast<U>(bits >> 8);
  }
}

void StoreLittle(std::uint8_t* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <typename T>
T GetLittle(const std::uint8_t* in) {
  using U = std::make_unsigned_t<T>;
  U bits = 0;
  // Starts at the last, most significant byte: 2C 01 00 00 gives 0, 0, 1, then (1 << 8) | 0x2C =
  // 300.
  for (std::size_t i = sizeof(T); i-- > 0;) bits = static_cast<U>((bits << 8) | in[i]);
  return static_cast<T>(bits);
}

}  // namespace

void RecordWriter::WriteInt32(std::int32_t value) {
  PutLittle(payload_, value);
}
void RecordWriter::WriteUInt32(std::uint32_t value) {
  PutLittle(payload_, value);
}
void RecordWriter::WriteInt64(std::int64_t value) {
  PutLittle(payload_, value);
}
void RecordWriter::WriteFloat(float value) {
  // The bit pattern is stored, so no precision is lost: 1.0f is 0x3F800000, written as 00 00 80
  // 3F.
  PutLittle(payload_, std::bit_cast<std::uint32_t>(value));
}
void RecordWriter::WriteBool(bool value) {
  payload_.push_back(value ? 1 : 0);
}

void RecordWriter::WriteCount(std::size_t count) {
  PutLittle(payload_, static_cast<std::uint32_t>(std::min(count, kMaxCount)));
}

void RecordWriter::WriteString(std::string_view value) {
  // The same limit cuts the text and the count, so the count matches the bytes that follow; the
  // arrays below do likewise.
  const std::size_t size = std::min(value.size(), kMaxCount);
  WriteCount(size);
  payload_.insert(payload_.end(), value.begin(), value.begin() + static_cast<std::ptrdiff_t>(size));
}

void RecordWriter::WriteArray(std::span<const std::int32_t> values) {
  WriteCount(values.size());
  for (const auto v : values.first(std::min(values.size(), kMaxCount))) WriteInt32(v);
}

void RecordWriter::WriteArray(std::span<const float> values) {
  WriteCount(values.size());
  for (const auto v : values.first(std::min(values.size(), kMaxCount))) WriteFloat(v);
}

void RecordWriter::WriteArray(std::span<const std::string> values) {
  WriteCount(values.size());
  for (const auto& v : values.first(std::min(values.size(), kMaxCount))) WriteString(v);
}

// Leaves the payload as it is, so it can be called again. The header fields sit at offsets 0, 4, 8
// and 12, and the checksum covers the payload alone. RecordReader's constructor reads the same
// offsets, so both must change together.
std::vector<std::uint8_t> RecordWriter::Finish(std::uint32_t version) const {
  std::vector<std::uint8_t> out(kRecordHeaderSize + payload_.size());
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  StoreLittle(out.data() + 4, version);
  StoreLittle(out.data() + 8, static_cast<std::uint32_t>(payload_.size()));
  StoreLittle(out.data() + 12, Crc32(payload_));
  std::copy(payload_.begin(), payload_.end(), out.begin() + kRecordHeaderSize);
  return out;
}

// The size check comes first because the header fields are then read without bounds checks.
// Lengths are compared before the checksum so that a cut file is reported as truncated: with 10
// bytes announced, 8 present is truncated and 12 means 2 unexpected bytes. payload_ is filled only
// after every check has passed.
RecordReader::RecordReader(std::span<const std::uint8_t> encoded, std::uint32_t newestVersion) {
  if (encoded.size() < kRecordHeaderSize) {
    Fail("record is truncated: " + std::to_string(encoded.size()) + " bytes, the header alone is " +
         std::to_string(kRecordHeaderSize));
    return;
  }
  if (std::memcmp(encoded.data(), kMagic, sizeof kMagic) != 0) {
    Fail("not a record: the file does not start with \"SKYR\"");
    return;
  }
  const auto version = GetLittle<std::uint32_t>(encoded.data() + 4);
  const auto length = GetLittle<std::uint32_t>(encoded.data() + 8);
  const auto crc = GetLittle<std::uint32_t>(encoded.data() + 12);
  // With newestVersion 3, versions 1 to 3 pass, while 0 and 4 are refused.
  if (version == 0 || version > newestVersion) {
    Fail("record version " + std::to_string(version) + " is not supported (newest known is " +
         std::to_string(newestVersion) + ")");
    return;
  }
  const auto body = encoded.subspan(kRecordHeaderSize);
  if (body.size() < length) {
    Fail("record is truncated: the header announces " + std::to_string(length) +
         " payload bytes, " + std::to_string(body.size()) + " are present");
    return;
  }
  if (body.size() > length) {
    Fail("record has " + std::to_string(body.size() - length) +
         " unexpected bytes after its payload");
    return;
  }
  if (Crc32(body) != crc) {
    Fail("record checksum mismatch: the payload is damaged");
    return;
  }
  version_ = version;
  payload_.assign(body.begin(), body.end());
}

bool RecordReader::Fail(std::string message) {
  // The first message names the cause, so later ones do not replace it. Returning false lets a
  // read end with `return Fail(...)`.
  if (error_.empty()) error_ = std::move(message);
  return false;
}

bool RecordReader::Take(std::size_t size, std::string_view what, const std::uint8_t*& out) {
  if (!ok()) return false;
  // Comparing with what is left avoids the overflow that offset_ + size could have. On failure
  // neither offset_ nor `out` changes.
  if (size > remaining()) {
    return Fail("record payload ends early: " + std::string(what) + " at offset " +
                std::to_string(offset_) + " needs " + std::to_string(size) + " bytes, " +
                std::to_string(remaining()) + " left");
  }
  out = payload_.data() + offset_;
  offset_ += size;
  return true;
}

// A count can never promise more elements than the bytes left could hold, so a damaged count
// cannot make the reader allocate wildly.
bool RecordReader::ReadCount(std::size_t minElementSize, std::string_view what, std::size_t& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(4, what, p)) return false;
  const std::size_t count = GetLittle<std::uint32_t>(p);
  // Dividing avoids an overflow in count * minElementSize. With 10 bytes left and 4 per element at
  // most 2 fit, so a count of 3 is refused. Take has already passed the count, hence offset_ - 4
  // in the message.
  if (minElementSize > 0 && count > remaining() / minElementSize) {
    return Fail("record " + std::string(what) + " at offset " + std::to_string(offset_ - 4) +
                " claims " + std::to_string(count) + " elements, more than the " +
                std::to_string(remaining()) + " bytes left can hold");
  }
  out = count;
  return true;
}

bool RecordReader::ReadInt32(std::int32_t& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(4, "int32", p)) return false;
  out = GetLittle<std::int32_t>(p);
  return true;
}

bool RecordReader::ReadUInt32(std::uint32_t& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(4, "uint32", p)) return false;
  out = GetLittle<std::uint32_t>(p);
  return true;
}

bool RecordReader::ReadInt64(std::int64_t& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(8, "int64", p)) return false;
  out = GetLittle<std::int64_t>(p);
  return true;
}

bool RecordReader::ReadFloat(float& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(4, "float", p)) return false;
  out = std::bit_cast<float>(GetLittle<std::uint32_t>(p));
  return true;
}

bool RecordReader::ReadBool(bool& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(1, "bool", p)) return false;
  if (*p > 1) {
    // Steps back so the message names the offset of the bool itself.
    --offset_;
    return Fail("record bool at offset " + std::to_string(offset_) + " holds " +
                std::to_string(*p) + ", not 0 or 1");
  }
  out = *p == 1;
  return true;
}

bool RecordReader::ReadString(std::string& out) {
  std::size_t size = 0;
  const std::uint8_t* p = nullptr;
  if (!ReadCount(1, "string", size) || !Take(size, "string bytes", p)) return false;
  out.assign(reinterpret_cast<const char*>(p), size);
  return true;
}

bool RecordReader::ReadArray(std::vector<std::int32_t>& out) {
  std::size_t count = 0;
  if (!ReadCount(4, "int32 array", count)) return false;
  // Filled apart and moved at the end, so `out` keeps its old content on failure. The single
  // results can be ignored because ok() is checked after the loop.
  std::vector<std::int32_t> values(count);
  for (auto& v : values) ReadInt32(v);
  if (!ok()) return false;
  out = std::move(values);
  return true;
}

bool RecordReader::ReadArray(std::vector<float>& out) {
  std::size_t count = 0;
  if (!ReadCount(4, "float array", count)) return false;
  std::vector<float> values(count);
  for (auto& v : values) ReadFloat(v);
  if (!ok()) return false;
  out = std::move(values);
  return true;
}

bool RecordReader::ReadArray(std::vector<std::string>& out) {
  std::size_t count = 0;
  // 4 is the least a string takes: its count, with no bytes after it when it is empty.
  if (!ReadCount(4, "string array", count)) return false;
  std::vector<std::string> values(count);
  for (auto& v : values) {
    if (!ReadString(v)) return false;
  }
  out = std::move(values);
  return true;
}

}  // namespace engine
