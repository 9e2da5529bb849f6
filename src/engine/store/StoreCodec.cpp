#include "engine/store/StoreCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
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
void putLittleEndian(Bytes& out, T x) {
  std::uint8_t bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(x >> (8 * i));
  out.insert(out.end(), bytes, bytes + sizeof(T));
}
void putU32(Bytes& out, std::uint32_t x) { putLittleEndian(out, x); }
void putU64(Bytes& out, std::uint64_t x) { putLittleEndian(out, x); }
void putText(Bytes& out, std::string_view s) {
  putU32(out, static_cast<std::uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}
void putTag(Bytes& out, Tag t) { out.push_back(static_cast<std::uint8_t>(t)); }

class Encoder {
 public:
  bool encode(const ValueMap& values) {
    if (!map(values, root_, 0)) return false;
    // Writing a record's fields may find more records; the table grows as it is walked.
    for (std::size_t i = 0; i < records_.size(); ++i) {
      Value fields = fieldsOf(*records_[i]);
      if (!value(fields, fields_, 0)) return false;
    }
    return true;
  }

  Bytes payload() const {
    Bytes out;
    out.reserve(4 + aliases_.size() + fields_.size() + root_.size());
    putU32(out, static_cast<std::uint32_t>(records_.size()));
    out.insert(out.end(), aliases_.begin(), aliases_.end());
    out.insert(out.end(), fields_.begin(), fields_.end());
    out.insert(out.end(), root_.begin(), root_.end());
    return out;
  }

  std::string error;

 private:
  bool fail(std::string why) {
    error = std::move(why);
    return false;
  }

  bool map(const ValueMap& m, Bytes& out, int depth) {
    if (m.size() > UINT32_MAX) return fail("a map is too large");
    putTag(out, Tag::Map);
    putU32(out, static_cast<std::uint32_t>(m.size()));
    for (const auto& [key, v] : m) {
      if (key.size() > UINT32_MAX) return fail("a key is too long");
      putText(out, key);
      if (!value(v, out, depth + 1)) return false;
    }
    return true;
  }

  bool value(const Value& v, Bytes& out, int depth) {
    if (depth > kStoreMaxDepth) return fail("values are nested too deeply");
    switch (v.kind()) {
      case Value::Kind::Absent:
        putTag(out, Tag::Absent);
        return true;
      case Value::Kind::Real:
        putTag(out, Tag::Real);
        putU64(out, std::bit_cast<std::uint64_t>(v.real()));
        return true;
      case Value::Kind::Flag:
        putTag(out, v.flag() ? Tag::True : Tag::False);
        return true;
      case Value::Kind::Text:
        if (v.text().size() > UINT32_MAX) return fail("a text is too long");
        putTag(out, Tag::Text);
        putText(out, v.text());
        return true;
      case Value::Kind::List:
        if (v.list().size() > UINT32_MAX) return fail("a list is too large");
        putTag(out, Tag::List);
        putU32(out, static_cast<std::uint32_t>(v.list().size()));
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

  bool record(const RecordPtr& r, Bytes& out) {
    if (!r) {
      putTag(out, Tag::Absent);
      return true;
    }
    auto [it, added] = index_.try_emplace(r.get(), static_cast<std::uint32_t>(records_.size()));
    if (added) {
      std::string_view alias = r->alias();
      if (alias.empty() || alias.size() > kStoreMaxAliasBytes) return fail("a record has an unusable alias");
      records_.push_back(r);
      putText(aliases_, alias);
    }
    putTag(out, Tag::Ref);
    putU32(out, it->second);
    return true;
  }

  Bytes aliases_, fields_, root_;
  std::unordered_map<const Record*, std::uint32_t> index_;
  std::vector<RecordPtr> records_;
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
    ValueList items(0);
    for (std::uint32_t i = 0; i < n; ++i) {
      Value item;
      if (!value(item, depth + 1)) return false;
      items.push_back(std::move(item));
    }
    v = Value(std::move(items));
    return true;
  }

  bool map(Value& v, int depth) {
    std::uint32_t n = 0;
    if (!in_.u32(n) || n > in_.left() / 5) return fail("a map is cut short");  // key length and tag
    ValueMap entries;
    for (std::uint32_t i = 0; i < n; ++i) {
      std::string key;
      if (!in_.text(key)) return fail("a key is cut short");
      Value item;
      if (!value(item, depth + 1)) return false;
      entries.emplace_back(std::move(key), std::move(item));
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
  Bytes out(std::begin(kMagic), std::end(kMagic));
  out.reserve(kStoreHeaderBytes + payload.size());
  putU32(out, version);
  putU64(out, payload.size());
  putU32(out, crc32(payload));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

EncodedStore encodeStore(const ValueMap& values) {
  Encoder enc;
  if (!enc.encode(values)) return {{}, enc.error};
  Bytes payload = enc.payload();
  if (payload.size() + kStoreHeaderBytes > kStoreMaxFileBytes) return {{}, "the store is too large"};
  return {wrapStorePayload(payload), {}};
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
