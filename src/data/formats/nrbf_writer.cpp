/*
 * Builds the bytes of a cache file in one pass by appending to a single string, so the order of
 * calls in Write is the layout of the file. References are written before the objects they name,
 * which works because the ids of the fixed objects are constants; only the list items draw theirs
 * from a counter. Neither the bytes nor the counter is ever reset, so each file needs a new
 * Writer.
 */
#include <algorithm>
#include <bit>

#include "data/formats/nrbf.h"
#include "data/formats/nrbf_layout.h"

namespace zest {
namespace nrbf {
namespace {

// The reader steps over this text without comparing it.
constexpr std::string_view kLibraryName = "Zestwick, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Objects are numbered in the order in which they are first mentioned.
constexpr std::size_t kRootId = 1;
constexpr std::size_t kLibraryId = 2;
constexpr std::size_t kRecordId = 3;
constexpr std::size_t kVersionId = 4;
constexpr std::size_t kFirstListId = 5;
constexpr std::size_t kFirstArrayId = kFirstListId + kRecordLists.size();
// With four lists, the lists have ids 5 to 8, their arrays 9 to 12, and the strings start at 13.
constexpr std::size_t kFirstItemId = kFirstArrayId + kRecordLists.size();

// Comes out as four FF bytes, which is -1 as a signed number.
constexpr std::size_t kNoHeaders = 0xFFFFFFFF;
constexpr std::size_t kSmallestListCapacity = 4;

class Writer {
 public:
  std::string Write(const PlistRawBinaryVar& record) {
    WriteHeader();
    Declare(kCollectorClass, kRootId);
    // The values of an instance's members must follow its declaration directly, in the order of
    // the members.
    Start(Record::kMemberReference, kRecordId);

    Declare(kRecordClass, kRecordId);
    Start(Record::kObjectString, kVersionId);
    Text(record.version);
    for (std::size_t i = 0; i < kRecordLists.size(); ++i) Start(Record::kMemberReference, kFirstListId + i);
    // The list objects go first and their arrays after them, which matches the numbering of the
    // ids.
    for (std::size_t i = 0; i < kRecordLists.size(); ++i) WriteList(i, (record.*kRecordLists[i]).size());
    for (std::size_t i = 0; i < kRecordLists.size(); ++i) WriteItems(i, record.*kRecordLists[i]);

    Byte(Record::kMessageEnd);
    return bytes;
  }

 private:
  void WriteHeader() {
    Start(Record::kStreamHeader, kRootId);
    Int(kNoHeaders);
    Int(kMajorVersion);
    Int(kMinorVersion);
    Start(Record::kLibrary, kLibraryId);
    Text(kLibraryName);
  }

  // Mirrors the reader's ReadDeclaration field by field, so the two must change together.
  void Declare(const Class& declared, std::size_t id) {
    Start(declared.declaredBy, id);
    Text(declared.name);
    Int(declared.members.size());
    for (const Member& member : declared.members) Text(member.name);
    for (const Member& member : declared.members) Byte(member.type);
    for (const Member& member : declared.members) {
      if (member.type == MemberType::kPrimitive) Byte(kPrimitiveInt32);
      if (!member.className.empty()) Text(member.className);
      if (member.type == MemberType::kClass) Int(kLibraryId);
    }
    if (declared.declaredBy == Record::kClassWithMembersAndTypes) Int(kLibraryId);
  }

  void WriteList(std::size_t index, std::size_t size) {
    // Only the first list spells out the class; the others point to its id. List 0 must therefore
    // be written before them.
    if (index == 0) {
      Declare(kListClass, kFirstListId);
    } else {
      Start(Record::kClassWithId, kFirstListId + index);
      Int(kFirstListId);
    }
    Start(Record::kMemberReference, kFirstArrayId + index);
    Int(size);
    Int(size);  // The list's "_version" counts its changes: one for each item added.
  }

  /// A list's array has grown by doubling, and its spare places are null.
  void WriteItems(std::size_t index, const std::vector<std::string>& items) {
    // No items give no places, 3 items give 4 and 20 items give 32, of which 12 are null.
    const std::size_t capacity =
        items.empty() ? 0 : std::max(kSmallestListCapacity, std::bit_ceil(items.size()));
    Start(Record::kArraySingleString, kFirstArrayId + index);
    Int(capacity);
    for (const std::string& item : items) {
      Start(Record::kObjectString, nextItemId++);
      Text(item);
    }
    WriteNulls(capacity - items.size());
  }

  // Picks the shortest form: one byte for a single null, two for up to 255, five beyond that, and
  // nothing for zero.
  void WriteNulls(std::size_t count) {
    if (count == 1) {
      Byte(Record::kNull);
    } else if (count > UINT8_MAX) {
      Start(Record::kNullMultiple, count);
    } else if (count > 1) {
      Byte(Record::kNullMultiple256);
      Byte(count);
    }
  }

  void Start(Record record, std::size_t number) {
    Byte(record);
    Int(number);
  }

  void Text(std::string_view text) {
    std::size_t length = text.size();
    // Higher bits need no masking, since Byte keeps the low eight. For 300 this writes AC, then
    // 300 >> 7 = 2.
    for (; length >= kLengthContinues; length >>= kLengthBits) Byte(length | kLengthContinues);
    Byte(length);
    bytes += text;
  }

  // Writes the low 32 bits, lowest byte first, as the reader's Int expects.
  void Int(std::size_t number) {
    for (const int shift : {0, 8, 16, 24}) Byte(number >> shift);
  }

  // Takes enum codes and plain numbers. The cast drops all but the low eight bits, which Int and
  // Text rely on.
  template <typename T>
  void Byte(T value) {
    bytes += static_cast<char>(value);
  }

  std::string bytes;
  std::size_t nextItemId = kFirstItemId;
};

}  // namespace
}  // namespace nrbf

std::string WriteNrbf(const BinaryCollector& collector) { return nrbf::Writer().Write(collector.plstDatVar); }

}  // namespace zest
