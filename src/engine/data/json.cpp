/*
 * Parses a text once into a shared document and hands out `Json` values, each a pointer to one
 * node together with a share in the document that owns it. Lookups return further values into the
 * same document, and the typed getters check the node's type before they read it. Failed checks
 * end in `Access::Fail`, which works out where the node sits and throws. `JsonWriter` builds no
 * document: it appends text, and uses the library only to quote and format each value.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace dusk {
namespace {

using Node = nlohmann::ordered_json;

constexpr std::size_t kMaxDepth = 64;
constexpr int kMaxMembers = 16384;

// Copying and printing recurse, and members are kept in a plain list, so a hostile shape is refused before parsing.
bool HasBoundedShape(std::string_view text) {
  // One count for each open bracket, above a first entry that stands for the text outside them
  // all, so `back()` is valid even for malformed input. Stray closing brackets are left for the
  // parser to report.
  std::vector<int> memberCounts{0};
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so the inner quote of "a\"b" does not end the string.
      if (c == '\\') ++i;
      inString = c != '"';
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // With the extra first entry, the size is the current depth plus one: 64 nested brackets
      // pass and the 65th is refused.
      if (memberCounts.size() > kMaxDepth) return false;
      memberCounts.push_back(0);
    } else if ((c == '}' || c == ']') && memberCounts.size() > 1) {
      memberCounts.pop_back();
    } else if (c == ':' && ++memberCounts.back() > kMaxMembers) {
      return false;
    }
  }
  return true;
}

// Values do not carry their path: it is searched for only when an error needs it.
std::optional<std::string> PathTo(const Node& target, const Node& from) {
  // Compares addresses, not values, so an equal value elsewhere in the document is not mistaken
  // for the target.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& entry : from.items()) {
    if (const auto rest = PathTo(target, entry.value())) {
      // The path is put together on the way back from the target. In {"a":[5,6]}, the 6 gives
      // "[1]" and then ".a[1]"; `Fail` drops the leading dot.
      return (from.is_array() ? '[' + entry.key() + ']' : '.' + entry.key()) + *rest;
    }
  }
  return std::nullopt;
}

// Compact form. Bytes that are not valid UTF-8 are replaced, where the library's default would
// throw.
std::string Dump(const Node& node) { return node.dump(-1, ' ', false, Node::error_handler_t::replace); }

}  // namespace

// The root must not change after parsing, because every `Json` points straight into it.
struct Json::Document {
  std::string name;
  Node root;
};

struct Json::Access {
  // A default `Json` has no node and is read as a shared null, so callers need no check for it.
  static const Node& Of(const Json& json) {
    static const Node null;
    return json.node_ ? *static_cast<const Node*>(json.node_) : null;
  }

  // `child` names an entry that does not exist and so has no node to search for; it is added to
  // the path of its parent.
  [[noreturn]] static void Fail(const Json& json, const std::string& child, std::string_view problem) {
    const Document* document = json.document_.get();
    std::string path = (document ? PathTo(Of(json), document->root).value_or("") : "") + child;
    if (path.starts_with('.')) path.erase(0, 1);
    if (path.empty()) path = "the document";
    throw DataError((document ? document->name : "JSON") + ": " + path + ' ' + std::string(problem));
  }
};

Json Json::Parse(std::string_view text, std::string name) {
  if (!HasBoundedShape(text)) throw DataError(name + ": nested too deeply or too widely");
  auto document = std::make_shared<Document>();
  try {
    document->root = Node::parse(text);
  } catch (const Node::exception& error) {
    // Leave out the parser's error number and its quote of the input, which may hold a key.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    throw DataError(name + ": " + std::string(message.substr(0, message.find("; last read"))));
  }
  document->name = std::move(name);
  // The address stays valid because the document is on the heap and each value made from this one
  // shares it.
  return {document, &document->root};
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

bool Json::IsNull() const { return Access::Of(*this).is_null(); }
bool Json::IsBool() const { return Access::Of(*this).is_boolean(); }
bool Json::IsNumber() const { return Access::Of(*this).is_number(); }
bool Json::IsString() const { return Access::Of(*this).is_string(); }
bool Json::IsArray() const { return Access::Of(*this).is_array(); }
bool Json::IsObject() const { return Access::Of(*this).is_object(); }

Json Json::operator[](std::string_view member) const {
  if (auto value = Find(member)) return std::move(*value);
  Access::Fail(*this, '.' + std::string(member), "is missing");
}

Json Json::operator[](int position) const {
  if (!IsArray()) Fail("is not a list");
  if (position < 0 || position >= Count()) Access::Fail(*this, '[' + std::to_string(position) + ']', "is missing");
  return {document_, &Access::Of(*this)[position]};
}

bool Json::Has(std::string_view member) const { return Find(member).has_value(); }

std::optional<Json> Json::Find(std::string_view member) const {
  const Node& node = Access::Of(*this);
  // The library finds nothing in a value that is not an object, so this does not throw for a list
  // or a number. A member that is present but null is found.
  const auto found = node.find(member);
  if (found == node.end()) return std::nullopt;
  return Json(document_, &*found);
}

// The type is checked because the library gives a number or a string the size 1.
int Json::Count() const { return IsArray() || IsObject() ? static_cast<int>(Access::Of(*this).size()) : 0; }

std::vector<Json> Json::Elements() const {
  if (!IsArray() && !IsNull()) Fail("is not a list");
  std::vector<Json> elements;
  elements.reserve(Count());
  for (const Node& element : Access::Of(*this)) elements.push_back({document_, &element});
  return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (!IsObject() && !IsNull()) Fail("is not an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& member : Access::Of(*this).items()) {
    members.emplace_back(member.key(), Json(document_, &member.value()));
  }
  return members;
}

std::string Json::Text() const {
  if (IsNull()) return {};
  return IsString() ? String() : Dump(Access::Of(*this));
}

bool Json::Bool() const {
  if (!IsBool()) Fail("is not true or false");
  return Access::Of(*this).get<bool>();
}

// 3000000000 gives 2147483647, the largest `int`.
int Json::Int() const { return static_cast<int>(std::clamp<std::int64_t>(Int64(), INT_MIN, INT_MAX)); }

std::int64_t Json::Int64() const {
  const Node& node = Access::Of(*this);
  // This test comes first because the library also counts unsigned numbers as integers, and
  // reading one above the signed range as `int64_t` would turn it negative.
  if (node.is_number_unsigned()) return std::min<std::uint64_t>(node.get<std::uint64_t>(), INT64_MAX);
  if (node.is_number_integer()) return node.get<std::int64_t>();
  const double value = Double();
  // 0x1p63 is one more than `INT64_MAX`, which a double cannot hold exactly. Converting a double
  // outside the range is undefined, so both ends are cut off first; the cast then rounds towards
  // zero, -2.9 to -2.
  return value >= 0x1p63 ? INT64_MAX : static_cast<std::int64_t>(std::max(value, -0x1p63));
}

float Json::Float() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Converting a double beyond the range of `float` is undefined, so 1e39 becomes the largest
  // float instead.
  return static_cast<float>(std::clamp(Double(), -kLargest, kLargest));
}

double Json::Double() const {
  if (!IsNumber()) Fail("is not a number");
  return Access::Of(*this).get<double>();
}

std::string Json::String() const {
  if (!IsString()) Fail("is not a text");
  return Access::Of(*this).get<std::string>();
}

bool Json::Bool(std::string_view member, bool fallback) const {
  // A missing member becomes null here, so one test covers both cases. A member of the wrong type
  // still throws and does not give the fallback.
  const Json value = Find(member).value_or(Json());
  return value.IsNull() ? fallback : value.Bool();
}

int Json::Int(std::string_view member, int fallback) const {
  const Json value = Find(member).value_or(Json());
  return value.IsNull() ? fallback : value.Int();
}

float Json::Float(std::string_view member, float fallback) const {
  const Json value = Find(member).value_or(Json());
  return value.IsNull() ? fallback : value.Float();
}

std::string Json::String(std::string_view member, std::string_view fallback) const {
  const Json value = Find(member).value_or(Json());
  return value.IsNull() ? std::string(fallback) : value.String();
}

void Json::Fail(std::string_view problem) const { Access::Fail(*this, "", problem); }

JsonWriter& JsonWriter::Add(std::string_view name, std::string_view value) { return AddRaw(name, Dump(value)); }
JsonWriter& JsonWriter::Add(std::string_view name, std::int64_t value) { return AddRaw(name, Dump(value)); }
// JSON has no infinity or NaN; the library writes them as null.
JsonWriter& JsonWriter::AddNumber(std::string_view name, double value) { return AddRaw(name, Dump(value)); }
JsonWriter& JsonWriter::AddBool(std::string_view name, bool value) { return AddRaw(name, Dump(value)); }

// `json` is inserted as it stands and must already be valid JSON, while `name` is quoted and
// escaped here. A name added twice is written twice.
JsonWriter& JsonWriter::AddRaw(std::string_view name, std::string_view json) {
  if (!members_.empty()) members_ += ',';
  members_.append(Dump(name)).append(":").append(json);
  return *this;
}

}  // namespace dusk
