#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An encoded record is a 16-byte header followed by the payload, all little-endian:
//   "SKYR" | u32 version | u32 payload length | u32 CRC-32 of the payload
// Payload values: i32/u32/i64 as is, float as its IEEE bits, bool as one byte 0/1, a string as a
// u32 byte count and UTF-8 bytes, an array as a u32 element count and its elements.

/// The newest record version this build writes and understands.
inline constexpr std::uint32_t kRecordVersion = 1;
inline constexpr std::size_t kRecordHeaderSize = 16;

/// Builds a record payload value by value; Finish() puts the header in front.
class RecordWriter {
 public:
  void WriteInt32(std::int32_t value);
  void WriteUInt32(std::uint32_t value);
  void WriteInt64(std::int64_t value);
  void WriteFloat(float value);
  void WriteBool(bool value);
  void WriteString(std::string_view value);
  void WriteArray(std::span<const std::int32_t> values);
  void WriteArray(std::span<const float> values);
  void WriteArray(std::span<const std::string> values);

  const std::vector<std::uint8_t>& payload() const { return payload_; }
  /// Header plus payload, ready to be stored.
  std::vector<std::uint8_t> Finish(std::uint32_t version = kRecordVersion) const;

 private:
  void WriteCount(std::size_t count);
  std::vector<std::uint8_t> payload_;
};

/// Checks an encoded record's header and reads its payload back in the order it was written.
/// Every failure is sticky and described by error(); a failed read leaves its output untouched, so
/// callers can pre-fill defaults. Nothing is ever read outside the buffer.
class RecordReader {
 public:
  /// `newestVersion` is the newest layout the caller can read; newer records are refused.
  explicit RecordReader(std::span<const std::uint8_t> encoded,
                        std::uint32_t newestVersion = kRecordVersion);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  /// The version in the header (0 if the header was refused).
  std::uint32_t version() const { return version_; }
  std::size_t remaining() const { return payload_.size() - offset_; }
  bool AtEnd() const { return ok() && remaining() == 0; }

  bool ReadInt32(std::int32_t& out);
  bool ReadUInt32(std::uint32_t& out);
  bool ReadInt64(std::int64_t& out);
  bool ReadFloat(float& out);
  bool ReadBool(bool& out);
  bool ReadString(std::string& out);
  bool ReadArray(std::vector<std::int32_t>& out);
  bool ReadArray(std::vector<float>& out);
  bool ReadArray(std::vector<std::string>& out);

 private:
  bool Fail(std::string message);
  bool Take(std::size_t size, std::string_view what, const std::uint8_t*& out);
  bool ReadCount(std::size_t minElementSize, std::string_view what, std::size_t& out);

  std::vector<std::uint8_t> payload_;
  std::size_t offset_ = 0;
  std::uint32_t version_ = 0;
  std::string error_;
};

}  // namespace engine
