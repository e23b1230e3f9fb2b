// A read-only JSON value, cheap to copy, that keeps its document alive. Asking for what is not there throws a
// `DataError` such as "leveldata: data.chapter[1].level is missing". `JsonWriter` makes one flat object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/data_error.h"

namespace dusk {

class Json {
 public:
  // Null: it has no members and no elements, so every lookup with a fallback gives the fallback.
  Json() = default;

  // `name` stands for the document in error messages.
  static Json Parse(std::string_view text, std::string name = "JSON");
  static std::optional<Json> TryParse(std::string_view text);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  Json operator[](std::string_view member) const;
  Json operator[](int position) const;
  bool Has(std::string_view member) const;
  std::optional<Json> Find(std::string_view member) const;
  // Elements of an array or members of an object; 0 for anything else.
  int Count() const;
  // In document order. Null has none; any other type throws.
  std::vector<Json> Elements() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  // Any value as text: a string without its quotes, null as the empty text, the rest as compact JSON.
  std::string Text() const;
  // These throw for a value of another type. Integers saturate and drop a fraction.
  bool Bool() const;
  int Int() const;
  std::int64_t Int64() const;
  float Float() const;
  double Double() const;
  std::string String() const;

  // An optional member: the fallback when it is missing or null.
  bool Bool(std::string_view member, bool fallback) const;
  int Int(std::string_view member, int fallback) const;
  float Float(std::string_view member, float fallback) const;
  std::string String(std::string_view member, std::string_view fallback) const;

  // Throws a `DataError` that names this entry, followed by `problem`.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  struct Access;
  Json(std::shared_ptr<const Document> document, const void* node) : document_(std::move(document)), node_(node) {}

  std::shared_ptr<const Document> document_;
  const void* node_ = nullptr;
};

// Writes one compact object whose members keep the order in which they were added.
class JsonWriter {
 public:
  JsonWriter& Add(std::string_view name, std::string_view value);
  JsonWriter& Add(std::string_view name, std::int64_t value);
  JsonWriter& AddNumber(std::string_view name, double value);
  JsonWriter& AddBool(std::string_view name, bool value);
  std::string Text() const { return '{' + members_ + '}'; }

 private:
  JsonWriter& AddRaw(std::string_view name, std::string_view json);

  std::string members_;
};

}  // namespace dusk
