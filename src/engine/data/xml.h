// A read-only XML element, cheap to copy, that keeps its document alive. Entities that a document declares itself are
// never expanded or fetched, so it is safe on text from outside.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_error.h"

namespace dusk {

class Xml {
 public:
  // Both give the root element. `Parse` throws a `DataError` that starts with `name`.
  static Xml Parse(std::string_view text, std::string name = "XML");
  static std::optional<Xml> TryParse(std::string_view text);

  std::string Name() const;
  // All the text inside the element, without its markup.
  std::string Text() const;
  std::optional<std::string> Attribute(std::string_view name) const;

  // The child elements, in document order.
  std::vector<Xml> Children() const;
  // The first child of that name; the subscript throws a `DataError` when there is none.
  std::optional<Xml> Find(std::string_view name) const;
  Xml operator[](std::string_view name) const;
  // The elements that an XPath such as "/moregames/app" selects.
  std::vector<Xml> Select(std::string_view path) const;

 private:
  struct Document;
  Xml(std::shared_ptr<const Document> document, void* node) : document_(std::move(document)), node_(node) {}

  std::shared_ptr<const Document> document_;
  void* node_;
};

}  // namespace dusk
