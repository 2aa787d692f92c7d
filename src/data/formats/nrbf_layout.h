// What the cache file's reader and writer agree on: MS-NRBF's codes, and the layout of our classes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/formats/level_record.h"

namespace zest::nrbf {

// The byte that opens a record and tells the reader which fields follow. The numbers are part of
// the file format, so changing one makes existing cache files unreadable.
enum class Record : std::uint8_t {
  kStreamHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kMemberReference = 9,
  kNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kNullMultiple256 = 13,
  kNullMultiple = 14,
  kArraySingleString = 17,
};

// In a declaration the type bytes of the members come together, and only then the details: a
// number code for kPrimitive, a class name for kSystemClass and kClass, plus a library id for
// kClass. A string or string array has no details.
enum class MemberType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kSystemClass = 3,
  kClass = 4,
  kStringArray = 6,
};

inline constexpr std::uint8_t kPrimitiveInt32 = 8;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// A text's length is written seven bits to a byte, lowest first; the top bit says that more follow.
inline constexpr unsigned kLengthBits = 7;
// This is 128. A length of 200 is written as the bytes C8 01: the low seven bits, 72, with the top
// bit set, then 200 >> 7 = 1.
inline constexpr unsigned kLengthContinues = 1U << kLengthBits;

struct Member {
  std::string_view name;
  MemberType type;
  std::string_view className;
};

// The reader tells classes apart by the address of their constant below, so a copy of one would
// not match.
struct Class {
  Record declaredBy;
  std::string_view name;
  std::span<const Member> members;
};

inline constexpr std::string_view kRecordName = "PlistRawBinaryVar";
inline constexpr std::string_view kListName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

inline constexpr std::array<Member, 1> kCollectorMembers = {
    {{"plstDatVar", MemberType::kClass, kRecordName}}};
// The version must stay first and the lists in the order of kRecordLists, because the reader takes
// list i from member i + 1.
inline constexpr std::array<Member, 5> kRecordMembers = {{
    {"version", MemberType::kString},
    {"plistTargets", MemberType::kSystemClass, kListName},
    {"plistTargets2", MemberType::kSystemClass, kListName},
    {"kitchenUpgradePrices", MemberType::kSystemClass, kListName},
    {"productUpgradePrices", MemberType::kSystemClass, kListName},
}};
// The array in "_items" may be longer than "_size"; the places after that are spare.
inline constexpr std::array<Member, 3> kListMembers = {{
    {"_items", MemberType::kStringArray},
    {"_size", MemberType::kPrimitive},
    {"_version", MemberType::kPrimitive},
}};

inline constexpr Class kCollectorClass{Record::kClassWithMembersAndTypes, "BinaryCollector",
                                       kCollectorMembers};
inline constexpr Class kRecordClass{Record::kClassWithMembersAndTypes, kRecordName, kRecordMembers};
inline constexpr Class kListClass{Record::kSystemClassWithMembersAndTypes, kListName, kListMembers};

/// The record's lists, in the order in which they follow its version.
inline constexpr std::array kRecordLists = {
    &PlistRawBinaryVar::plistTargets, &PlistRawBinaryVar::plistTargets2,
    &PlistRawBinaryVar::kitchenUpgradePrices, &PlistRawBinaryVar::productUpgradePrices};

}  // namespace zest::nrbf
