/*
 * Decodes the bytes of a cache file in two passes. The first walks the records up to the end mark
 * and files instances, arrays and strings under their ids; the second starts at the root and
 * copies out the version and the lists. Input is consumed through Take, which checks what is left,
 * and a failed check throws Damaged, which ReadNrbf turns into an empty result. Strings stay views
 * into the input until they are copied, so the bytes must outlive the reader.
 */
#include <map>
#include <stdexcept>

#include "data/formats/nrbf.h"
#include "data/formats/nrbf_layout.h"

namespace zest {
namespace nrbf {
namespace {

using Id = std::int32_t;
constexpr Id kNullId = 0;

// Runs of nulls and repeated references let a few bytes ask for much memory, so both are bounded.
constexpr std::size_t kMaxArrayPlaces = 1 << 16;
// Both limits are totals for one file, not for one object: 65,536 array places and 4,194,304 bytes
// of copied text.
constexpr std::size_t kMaxTextBytes = 1 << 22;

struct Damaged : std::exception {};

void Require(bool holds) {
  if (!holds) throw Damaged();
}

// The reference points into the map. An id that was never filed throws, which is how dangling
// references are found.
template <typename T>
const T& Lookup(const std::map<Id, T>& objects, Id id) {
  const auto found = objects.find(id);
  Require(found != objects.end());
  return found->second;
}

/// Collects the stream's objects by id, and only then follows references, which may point forwards.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes) {}

  BinaryCollector Read() {
    const Id rootId = ReadHeader();
    // Bytes that run out before the end mark make Take throw, so a truncated file is not mistaken
    // for a short one.
    for (Record record = NextRecord(); record != Record::kMessageEnd; record = NextRecord())
      ReadObject(record);

    // The root must be a collector and its one member a record. In the record, member 0 is the
    // version and members 1 to 4 are the lists.
    const auto& members = MembersOf(MembersOf(rootId, kCollectorClass)[0], kRecordClass);
    BinaryCollector collector;
    collector.plstDatVar.version = CopyOfString(members[0]);
    for (std::size_t i = 0; i < kRecordLists.size(); ++i) {
      collector.plstDatVar.*kRecordLists[i] = CopyOfList(members[i + 1]);
    }
    return collector;
  }

 private:
  struct Instance {
    const Class* type;
    std::vector<std::int32_t> members;  ///< A number as it is, anything else by its id.
  };

  Id ReadHeader() {
    Require(NextRecord() == Record::kStreamHeader);
    const Id rootId = Int();
    Int();  // Headers belong to remote calls.
    Require(Int() == kMajorVersion && Int() == kMinorVersion);
    return rootId;
  }

  // These records share one shape, with an id right after the code. Other codes, such as a bare
  // reference or null, may stand only inside an instance or array, so here they throw.
  void ReadObject(Record record) {
    const Id id = Int();
    switch (record) {
      case Record::kLibrary: Text(); break;
      case Record::kClassWithMembersAndTypes:
      case Record::kSystemClassWithMembersAndTypes: ReadInstance(id, ReadDeclaration(record)); break;
      // The second number is the id of an instance filed earlier, whose class is reused. Unlike a
      // member reference it cannot point forwards, because the class decides how the next bytes
      // are read.
      case Record::kClassWithId: ReadInstance(id, *Lookup(instances, Int()).type); break;
      case Record::kArraySingleString: ReadArray(id); break;
      case Record::kObjectString: ReadString(id); break;
      default: throw Damaged();
    }
  }

  // Accepts a declaration only if its names, types and details agree with our constant, in the
  // same order. After that the constant alone guides how the members are read.
  const Class& ReadDeclaration(Record record) {
    const Class& type = ClassNamed(Text());
    Require(record == type.declaredBy && Int() == std::ssize(type.members));
    for (const Member& member : type.members) Require(Text() == member.name);
    for (const Member& member : type.members) Require(MemberType{Byte()} == member.type);
    for (const Member& member : type.members) {
      if (member.type == MemberType::kPrimitive) Require(Byte() == kPrimitiveInt32);
      if (!member.className.empty()) Require(IsName(Text(), member.className));
      if (member.type == MemberType::kClass) Int();  // Its library.
    }
    // The library id closes the declaration of a class that is not a system class.
    if (record == Record::kClassWithMembersAndTypes) Int();
    return type;
  }

  /// What follows a comma only says which build of a library the type came from.
  static bool IsName(std::string_view name, std::string_view expected) {
    // For the list class this compares just the part up to "System.String". A name without a comma
    // is compared whole, since find then returns npos.
    return name.substr(0, name.find(',')) == expected.substr(0, expected.find(','));
  }

  static const Class& ClassNamed(std::string_view name) {
    for (const Class* type : {&kCollectorClass, &kRecordClass, &kListClass}) {
      if (IsName(name, type->name)) return *type;
    }
    throw Damaged();
  }

  void ReadInstance(Id id, const Class& type) {
    Instance instance{&type, {}};
    for (const Member& member : type.members) {
      instance.members.push_back(member.type == MemberType::kPrimitive ? Int() : ReadValue(NextRecord()));
    }
    // An instance is filed after its members have been read, and emplace refuses an id that is
    // already taken.
    Require(instances.emplace(id, std::move(instance)).second);
  }

  void ReadArray(Id id) {
    const std::size_t length = Count();
    // The total never exceeds the limit, so the subtraction cannot wrap. With 65,530 places used,
    // a length of 6 passes and 7 throws, before any item is stored.
    Require(length <= kMaxArrayPlaces - arrayPlaces);
    arrayPlaces += length;

    std::vector<Id> items;
    while (items.size() < length) {
      const Record record = NextRecord();
      if (record == Record::kNullMultiple256 || record == Record::kNullMultiple) {
        const std::size_t nulls = record == Record::kNullMultiple ? Count() : Byte();
        // A run of nulls may fill the array but not overshoot it: with 5 of 8 places filled, at
        // most 3 more fit.
        Require(nulls <= length - items.size());
        items.insert(items.end(), nulls, kNullId);
      } else {
        items.push_back(ReadValue(record));
      }
    }
    Require(arrays.emplace(id, std::move(items)).second);
  }

  // Returns an id for null, a reference and an inline string alike. A reference is not looked up
  // yet, as its target may come later in the stream.
  Id ReadValue(Record record) {
    if (record == Record::kNull) return kNullId;
    Require(record == Record::kMemberReference || record == Record::kObjectString);
    const Id id = Int();
    if (record == Record::kObjectString) ReadString(id);
    return id;
  }

  // Id 0 is kept for null. No string is ever filed under it, so a null version or a null among a
  // list's used items throws when it is copied.
  void ReadString(Id id) { Require(id != kNullId && strings.emplace(id, Text()).second); }

  const std::vector<std::int32_t>& MembersOf(Id id, const Class& type) const {
    const Instance& instance = Lookup(instances, id);
    Require(instance.type == &type);
    return instance.members;
  }

  std::vector<std::string> CopyOfList(Id id) {
    const auto& members = MembersOf(id, kListClass);
    const auto& items = Lookup(arrays, members[0]);
    // A negative size turns into a huge one here and fails the check below. With 4 places and a
    // size of 3, the fourth is ignored.
    const auto size = static_cast<std::size_t>(members[1]);
    Require(size <= items.size());
    std::vector<std::string> list;
    for (const Id item : std::span(items).first(size)) list.push_back(CopyOfString(item));
    return list;
  }

  std::string CopyOfString(Id id) {
    const std::string_view text = Lookup(strings, id);
    // The sum is checked before the copy is made, and a string referenced twice counts twice.
    copiedBytes += text.size();
    Require(copiedBytes <= kMaxTextBytes);
    return std::string(text);
  }

  std::string_view Text() {
    // Five bytes of seven bits make 35 bits, hence the 64-bit length. The bytes C8 01 give 72 + (1
    // << 7) = 200; a fifth byte that still announces more throws.
    constexpr unsigned kLongestLength = 5 * kLengthBits;
    std::uint64_t length = 0;
    for (unsigned shift = 0; shift < kLongestLength; shift += kLengthBits) {
      const std::uint8_t byte = Byte();
      length |= std::uint64_t{byte % kLengthContinues} << shift;
      if (byte < kLengthContinues) return Take(length);
    }
    throw Damaged();
  }

  // Puts the lowest byte first on any machine: 2C 01 00 00 is 44 + 256 = 300, and four FF bytes
  // are -1.
  std::int32_t Int() {
    std::uint32_t number = 0;
    for (const int shift : {0, 8, 16, 24}) number |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(number);
  }

  /// A negative count reads as a huge one, which no bound lets through.
  std::size_t Count() { return static_cast<std::uint32_t>(Int()); }
  // An unknown code still makes a valid Record value, because the enum's underlying type is fixed;
  // the checks that follow refuse it.
  Record NextRecord() { return Record{Byte()}; }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

  std::string_view Take(std::uint64_t count) {
    Require(count <= rest.size());
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  std::string_view rest;
  std::map<Id, Instance> instances;
  std::map<Id, std::vector<Id>> arrays;
  std::map<Id, std::string_view> strings;
  std::size_t arrayPlaces = 0;
  std::size_t copiedBytes = 0;
};

}  // namespace
}  // namespace nrbf

// Only Damaged becomes an empty result. Other exceptions, such as a failed allocation, reach the
// caller.
std::optional<BinaryCollector> ReadNrbf(std::string_view bytes) {
  try {
    return nrbf::Reader(bytes).Read();
  } catch (const nrbf::Damaged&) {
    return std::nullopt;
  }
}

}  // namespace zest
