#include "engine/store/StoreCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/store/Crc32.h"

namespace rf {

namespace {

constexpr std::uint8_t kMagic[4] = {'R', 'F', 'S', 'V'};

enum class Tag : std::uint8_t { Absent, Real, False, True, Text, List, Map, Ref };
constexpr std::uint8_t kLastTag = static_cast<std::uint8_t>(Tag::Ref);

using Bytes = std::vector<std::uint8_t>;

// Numbers go least significant byte first, whole at once: a late game writes millions of them.
template <class T>
std::uint8_t* storeLittleEndian(std::uint8_t* at, T x) {
  for (std::size_t i = 0; i < sizeof(T); ++i) *at++ = static_cast<std::uint8_t>(x >> (8 * i));
  return at;
}
// Field names and most texts are short, and a call to copy each costs more than the copy: up to
// 16 bytes go as two overlapping words.
template <class Word>
void copyOverlapping(std::uint8_t* at, const char* from, std::size_t n) {
  Word first, last;
  std::memcpy(&first, from, sizeof(Word));
  std::memcpy(&last, from + n - sizeof(Word), sizeof(Word));
  std::memcpy(at, &first, sizeof(Word));
  std::memcpy(at + n - sizeof(Word), &last, sizeof(Word));
}
std::uint8_t* storeBytes(std::uint8_t* at, std::string_view s) {
  const std::size_t n = s.size();
  if (n > 16) {
    std::memcpy(at, s.data(), n);
  } else if (n >= 8) {
    copyOverlapping<std::uint64_t>(at, s.data(), n);
  } else if (n >= 4) {
    copyOverlapping<std::uint32_t>(at, s.data(), n);
  } else {
    for (std::size_t i = 0; i < n; ++i) at[i] = static_cast<std::uint8_t>(s[i]);
  }
  return at + n;
}
// Whether a name is the one known, compared as storeBytes copies: short ones by words.
template <class Word>
bool sameOverlapping(const char* a, const char* b, std::size_t n) {
  Word a1, a2, b1, b2;
  std::memcpy(&a1, a, sizeof(Word));
  std::memcpy(&b1, b, sizeof(Word));
  std::memcpy(&a2, a + n - sizeof(Word), sizeof(Word));
  std::memcpy(&b2, b + n - sizeof(Word), sizeof(Word));
  return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}
bool sameBytes(const std::string& known, std::string_view name) {
  const std::size_t n = name.size();
  if (known.size() != n) return false;
  if (n > 16) return std::memcmp(known.data(), name.data(), n) == 0;
  if (n >= 8) return sameOverlapping<std::uint64_t>(known.data(), name.data(), n);
  if (n >= 4) return sameOverlapping<std::uint32_t>(known.data(), name.data(), n);
  for (std::size_t i = 0; i < n; ++i) {
    if (known[i] != name[i]) return false;
  }
  return true;
}
std::uint8_t* storeHeader(std::uint8_t* at, std::uint32_t version, std::uint64_t length, std::uint32_t crc) {
  at = std::copy(std::begin(kMagic), std::end(kMagic), at);
  at = storeLittleEndian(at, version);
  at = storeLittleEndian(at, length);
  return storeLittleEndian(at, crc);
}

// The bytes being written, through a pointer: each of the encoder's many small writes makes one
// check of the room left, and the room doubles, unfilled, when it runs out.
class ByteSink {
 public:
  std::uint8_t* grow(std::size_t n) {
    if (n > room_ - size_) enlarge(size_ + n);
    std::uint8_t* at = bytes_.get() + size_;
    size_ += n;
    return at;
  }
  std::size_t size() const { return size_; }
  void cut(std::size_t size) { size_ = size; }
  std::uint8_t* at(std::size_t offset) { return bytes_.get() + offset; }
  const std::uint8_t* begin() const { return bytes_.get(); }
  const std::uint8_t* end() const { return bytes_.get() + size_; }

  void tag(Tag t) { *grow(1) = static_cast<std::uint8_t>(t); }
  void u32(std::uint32_t x) { storeLittleEndian(grow(4), x); }
  void text(std::string_view s) {
    storeBytes(storeLittleEndian(grow(4 + s.size()), static_cast<std::uint32_t>(s.size())), s);
  }
  void real(double x) {
    std::uint8_t* at = grow(9);
    *at = static_cast<std::uint8_t>(Tag::Real);
    storeLittleEndian(at + 1, std::bit_cast<std::uint64_t>(x));
  }
  void taggedText(std::string_view s) {
    std::uint8_t* at = grow(5 + s.size());
    *at = static_cast<std::uint8_t>(Tag::Text);
    storeBytes(storeLittleEndian(at + 1, static_cast<std::uint32_t>(s.size())), s);
  }

 private:
  static constexpr std::size_t kFirstRoom = 4096;

  void enlarge(std::size_t needed) {
    room_ = std::max({room_ * 2, needed, kFirstRoom});
    std::unique_ptr<std::uint8_t[]> larger(new std::uint8_t[room_]);
    if (size_ > 0) std::memcpy(larger.get(), bytes_.get(), size_);
    bytes_ = std::move(larger);
  }

  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t room_ = 0, size_ = 0;
};

class Encoder {
 public:
  bool encode(const ValueMap& values) {
    if (!map(values, root_, 0)) return false;
    // Writing a record's fields may find more records; the table grows as it is walked.
    for (std::size_t i = 0; i < records_.size(); ++i) {
      if (!fields(*records_[i])) return false;
    }
    return true;
  }

  std::size_t payloadBytes() const { return 4 + aliases_.size() + fields_.size() + root_.size(); }

  // The whole file: the header, then the record count, the aliases, the records' fields and the
  // root, each copied once into place.
  Bytes file() const {
    std::uint8_t head[kStoreHeaderBytes + 4];
    // The checksum is put in once the payload is in place.
    std::uint8_t* at = storeHeader(head, kStoreFormatVersion, payloadBytes(), 0);
    storeLittleEndian(at, static_cast<std::uint32_t>(records_.size()));
    Bytes out(std::begin(head), std::end(head));
    out.reserve(kStoreHeaderBytes + payloadBytes());
    for (const ByteSink* part : {&aliases_, &fields_, &root_})
      out.insert(out.end(), part->begin(), part->end());
    storeLittleEndian(out.data() + kStoreHeaderBytes - 4, crc32(std::span(out).subspan(kStoreHeaderBytes)));
    return out;
  }

  std::string error;

 private:
  // Streams one record's fields into the bytes in the order describe() gives them, as the map
  // of its fields would hold them, while no name comes twice. Numbers, flags and texts are
  // written as they are, without a value made for each.
  class FieldStream final : public Fields {
   public:
    // With `known`, the names of an earlier record of the class that gave none twice: this
    // record is written while it gives the same names in the same order, and fails at the first
    // that differs.
    FieldStream(Encoder& enc, const std::vector<std::string>* known)
        : enc_(enc), out_(enc.fields_), known_(known) {}
    bool reading() const override { return false; }
    void value(std::string_view name, Value& v) override {
      if (named(name, 0)) ok = enc_.value(v, out_, 1);
    }
    std::size_t count = 0;
    bool ok = true;

   protected:
    void writeReal(std::string_view name, double x) override {
      if (std::uint8_t* at = named(name, 9)) {
        *at = static_cast<std::uint8_t>(Tag::Real);
        storeLittleEndian(at + 1, std::bit_cast<std::uint64_t>(x));
      }
    }
    void writeFlag(std::string_view name, bool x) override {
      if (std::uint8_t* at = named(name, 1)) *at = static_cast<std::uint8_t>(x ? Tag::True : Tag::False);
    }
    void writeText(std::string_view name, const std::string& x) override {
      if (x.size() > UINT32_MAX) {
        ok = enc_.fail("a text is too long");
        return;
      }
      if (std::uint8_t* at = named(name, 5 + x.size())) {
        *at = static_cast<std::uint8_t>(Tag::Text);
        storeBytes(storeLittleEndian(at + 1, static_cast<std::uint32_t>(x.size())), x);
      }
    }

   private:
    // Writes the field's name and makes room for `valueBytes` after it; null when the record
    // cannot be streamed.
    std::uint8_t* named(std::string_view name, std::size_t valueBytes) {
      ok =
          ok && (known_ ? count < known_->size() && sameBytes((*known_)[count], name) : enc_.fieldName(name));
      ++count;
      if (!ok) return nullptr;
      std::uint8_t* at = out_.grow(4 + name.size() + valueBytes);
      return storeBytes(storeLittleEndian(at, static_cast<std::uint32_t>(name.size())), name);
    }
    Encoder& enc_;
    ByteSink& out_;
    const std::vector<std::string>* known_;
  };

  // How far the tables had grown, to take back a record's fields written in part.
  struct Mark {
    std::size_t fields, aliases, records;
  };

  // A record's fields, written straight into the bytes. The first record of a class has each
  // name checked against the ones before it; its names, when none came twice, spare the later
  // records of the class that check while they give the same. A name given twice, whose map
  // keeps the first place and the last value, or a field that cannot be written, sends the
  // record the long way round: through the map of its fields, as the file format defines it.
  bool fields(Record& r) {
    const Mark mark{fields_.size(), aliases_.size(), records_.size()};
    std::vector<std::string>& known = knownNames_[std::type_index(typeid(r))];
    if (!known.empty()) {
      if (streamFields(r, &known)) return true;
      undo(mark);
    }
    if (streamFields(r, nullptr)) {
      known.clear();
      for (const auto& [at, size] : names_)
        known.emplace_back(reinterpret_cast<const char*>(fields_.at(at)), size);
      return true;
    }
    undo(mark);
    Value map = fieldsOf(r);
    return value(map, fields_, 0);
  }

  bool streamFields(Record& r, const std::vector<std::string>* known) {
    names_.clear();
    seen_.fill(0);
    fields_.tag(Tag::Map);
    const std::size_t countAt = fields_.size();
    fields_.u32(0);
    FieldStream stream(*this, known);
    r.describe(stream);
    if (!stream.ok || stream.count > UINT32_MAX || (known && stream.count != known->size())) return false;
    storeLittleEndian(fields_.at(countAt), static_cast<std::uint32_t>(stream.count));
    return true;
  }

  // Fails when the record has given the name already, else notes where it is about to be
  // written. A bit a name, by a hash of its length and three of its bytes, leaves the full
  // comparison to the few names that share a bit.
  bool fieldName(std::string_view name) {
    if (name.size() > UINT32_MAX) return fail("a key is too long");
    std::size_t h = name.size() * 31;
    if (!name.empty()) {
      h += static_cast<unsigned char>(name.front()) * 7u +
           static_cast<unsigned char>(name[name.size() / 2]) * 3u + static_cast<unsigned char>(name.back());
    }
    h %= seen_.size() * 64;
    std::uint64_t& word = seen_[h / 64];
    const std::uint64_t bit = std::uint64_t{1} << (h % 64);
    if (word & bit) {
      for (const auto& [at, size] : names_) {
        if (size == name.size() && std::memcmp(fields_.at(at), name.data(), size) == 0) return false;
      }
    }
    word |= bit;
    names_.emplace_back(fields_.size() + 4, name.size());
    return true;
  }

  void undo(const Mark& mark) {
    for (std::size_t i = mark.records; i < records_.size(); ++i) index_.erase(records_[i].get());
    records_.resize(mark.records);
    aliases_.cut(mark.aliases);
    fields_.cut(mark.fields);
    error.clear();
  }

  bool fail(std::string why) {
    error = std::move(why);
    return false;
  }

  bool map(const ValueMap& m, ByteSink& out, int depth) {
    if (m.size() > UINT32_MAX) return fail("a map is too large");
    out.tag(Tag::Map);
    out.u32(static_cast<std::uint32_t>(m.size()));
    for (const auto& [key, v] : m) {
      if (key.size() > UINT32_MAX) return fail("a key is too long");
      out.text(key);
      if (!value(v, out, depth + 1)) return false;
    }
    return true;
  }

  bool value(const Value& v, ByteSink& out, int depth) {
    if (depth > kStoreMaxDepth) return fail("values are nested too deeply");
    switch (v.kind()) {
      case Value::Kind::Absent:
        out.tag(Tag::Absent);
        return true;
      case Value::Kind::Real:
        out.real(v.real());
        return true;
      case Value::Kind::Flag:
        out.tag(v.flag() ? Tag::True : Tag::False);
        return true;
      case Value::Kind::Text:
        if (v.text().size() > UINT32_MAX) return fail("a text is too long");
        out.taggedText(v.text());
        return true;
      case Value::Kind::List:
        if (v.list().size() > UINT32_MAX) return fail("a list is too large");
        out.tag(Tag::List);
        out.u32(static_cast<std::uint32_t>(v.list().size()));
        for (const auto& item : v.list()) {
          if (!value(item, out, depth + 1)) return false;
        }
        return true;
      case Value::Kind::Map:
        return map(v.map(), out, depth);
      case Value::Kind::Record:
        return record(v.record(), out);
    }
    return fail("unknown value kind");
  }

  bool record(const RecordPtr& r, ByteSink& out) {
    if (!r) {
      out.tag(Tag::Absent);
      return true;
    }
    auto [it, added] = index_.try_emplace(r.get(), static_cast<std::uint32_t>(records_.size()));
    if (added) {
      std::string_view alias = r->alias();
      if (alias.empty() || alias.size() > kStoreMaxAliasBytes) return fail("a record has an unusable alias");
      records_.push_back(r);
      aliases_.text(alias);
    }
    out.tag(Tag::Ref);
    out.u32(it->second);
    return true;
  }

  ByteSink aliases_, fields_, root_;
  std::unordered_map<const Record*, std::uint32_t> index_;
  std::vector<RecordPtr> records_;
  std::vector<std::pair<std::size_t, std::size_t>> names_;  // where the record's names lie in fields_
  std::array<std::uint64_t, 4> seen_{};
  std::unordered_map<std::type_index, std::vector<std::string>> knownNames_;  // by the record's class
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

  std::size_t left() const { return in_.size() - pos_; }
  bool atEnd() const { return pos_ == in_.size(); }

  bool u8(std::uint8_t& x) {
    if (left() < 1) return false;
    x = in_[pos_++];
    return true;
  }
  bool u32(std::uint32_t& x) {
    if (left() < 4) return false;
    x = 0;
    for (int i = 0; i < 4; ++i) x |= static_cast<std::uint32_t>(in_[pos_++]) << (8 * i);
    return true;
  }
  bool u64(std::uint64_t& x) {
    if (left() < 8) return false;
    x = 0;
    for (int i = 0; i < 8; ++i) x |= static_cast<std::uint64_t>(in_[pos_++]) << (8 * i);
    return true;
  }
  bool text(std::string& s, std::uint32_t limit = UINT32_MAX) {
    std::uint32_t n = 0;
    if (!u32(n) || n > limit || n > left()) return false;
    s.assign(reinterpret_cast<const char*>(in_.data() + pos_), n);
    pos_ += n;
    return true;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
};

class Decoder {
 public:
  // Room made ahead for a list or map: a count read from a file is believed only this far.
  static constexpr std::size_t kReservedAtMost = 4096;

  Decoder(Reader& in, const RecordRegistry& registry) : in_(in), registry_(registry) {}

  bool decode(DecodedStore& out) {
    std::uint32_t count = 0;
    // Each alias takes at least its four length bytes, so the count cannot exceed what is left.
    if (!in_.u32(count) || count > in_.left() / 4) return fail("the record table is cut short");
    records_.resize(count);
    for (auto& r : records_) {
      std::string alias;
      if (!in_.text(alias, kStoreMaxAliasBytes) || alias.empty()) return fail("a record alias is damaged");
      r = registry_.make(alias);
      if (!r && std::find(out.unknownAliases.begin(), out.unknownAliases.end(), alias) ==
                    out.unknownAliases.end()) {
        out.unknownAliases.push_back(alias);
      }
    }
    std::vector<Value> fields(count);
    for (auto& f : fields) {
      if (!value(f, 0)) return false;
      if (!f.isMap()) return fail("a record's fields are not a map");
    }
    Value root;
    if (!value(root, 0)) return false;
    if (!root.isMap()) return fail("the store is not a map");
    if (!in_.atEnd()) return fail("bytes follow the store");
    // Records were numbered as they were found, so later ones are usually held by earlier ones:
    // filling them last first gives every record complete parts.
    for (std::size_t i = count; i-- > 0;) {
      if (records_[i]) setFields(*records_[i], fields[i]);
    }
    out.values = std::move(root.map());
    return true;
  }

  std::string error;

 private:
  bool fail(std::string why) {
    error = std::move(why);
    return false;
  }

  bool value(Value& v, int depth) {
    if (depth > kStoreMaxDepth) return fail("values are nested too deeply");
    std::uint8_t tag = 0;
    if (!in_.u8(tag) || tag > kLastTag) return fail("a value is damaged");
    switch (static_cast<Tag>(tag)) {
      case Tag::Absent:
        v = Value();
        return true;
      case Tag::Real: {
        std::uint64_t bits = 0;
        if (!in_.u64(bits)) return fail("a number is cut short");
        v = Value(std::bit_cast<double>(bits));
        return true;
      }
      case Tag::False:
        v = Value(false);
        return true;
      case Tag::True:
        v = Value(true);
        return true;
      case Tag::Text: {
        std::string s;
        if (!in_.text(s)) return fail("a text is cut short");
        v = Value(std::move(s));
        return true;
      }
      case Tag::List:
        return list(v, depth);
      case Tag::Map:
        return map(v, depth);
      case Tag::Ref: {
        std::uint32_t i = 0;
        if (!in_.u32(i) || i >= records_.size()) return fail("a record reference is out of range");
        v = records_[i] ? Value(records_[i]) : Value();
        return true;
      }
    }
    return fail("a value is damaged");
  }

  bool list(Value& v, int depth) {
    std::uint32_t n = 0;
    if (!in_.u32(n) || n > in_.left()) return fail("a list is cut short");  // a value takes a byte at least
    ValueList items;
    items.reserve(std::min<std::size_t>(n, kReservedAtMost));
    for (std::uint32_t i = 0; i < n; ++i) {
      if (!value(items.emplace_back(), depth + 1)) return false;
    }
    v = Value(std::move(items));
    return true;
  }

  bool map(Value& v, int depth) {
    std::uint32_t n = 0;
    if (!in_.u32(n) || n > in_.left() / 5) return fail("a map is cut short");  // key length and tag
    ValueMap entries;
    entries.reserve(std::min<std::size_t>(n, kReservedAtMost));
    for (std::uint32_t i = 0; i < n; ++i) {
      std::string key;
      if (!in_.text(key)) return fail("a key is cut short");
      if (!value(entries.emplace_back(std::move(key), Value()).second, depth + 1)) return false;
    }
    v = Value(std::move(entries));
    return true;
  }

  Reader& in_;
  const RecordRegistry& registry_;
  std::vector<RecordPtr> records_;
};

}  // namespace

std::vector<std::uint8_t> wrapStorePayload(std::span<const std::uint8_t> payload, std::uint32_t version) {
  std::uint8_t head[kStoreHeaderBytes];
  storeHeader(head, version, payload.size(), crc32(payload));
  Bytes out(std::begin(head), std::end(head));
  out.reserve(kStoreHeaderBytes + payload.size());
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

EncodedStore encodeStore(const ValueMap& values) {
  Encoder enc;
  if (!enc.encode(values)) return {{}, enc.error};
  if (enc.payloadBytes() + kStoreHeaderBytes > kStoreMaxFileBytes) return {{}, "the store is too large"};
  return {enc.file(), {}};
}

DecodedStore decodeStore(std::span<const std::uint8_t> file, const RecordRegistry& registry) {
  DecodedStore out;
  Reader header(file);
  std::uint8_t magic[4] = {};
  for (auto& b : magic) header.u8(b);
  std::uint32_t version = 0, crc = 0;
  std::uint64_t length = 0;
  if (!header.u32(version) || !header.u64(length) || !header.u32(crc) ||
      std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
    out.error = "not a save file";
    return out;
  }
  if (version != kStoreFormatVersion) {
    out.error = "unknown format version " + std::to_string(version);
    return out;
  }
  if (length != header.left()) {
    out.error = length > header.left() ? "the file is cut short" : "bytes follow the store";
    return out;
  }
  auto payload = file.subspan(kStoreHeaderBytes);
  if (crc32(payload) != crc) {
    out.error = "the checksum does not match";
    return out;
  }
  Reader body(payload);
  Decoder dec(body, registry);
  if (!dec.decode(out)) {
    out.values.clear();
    out.error = dec.error;
  }
  return out;
}

}  // namespace rf
