/*
 * Wraps pugixml in a small value that pairs shared ownership of a parsed tree with a pointer to
 * one of its elements. Parse builds the tree and hands out the root; navigation from there yields
 * further values on the same tree, so one surviving element keeps the whole document in memory.
 * Optional lookups report absence as nullopt, while the subscript throws.
 */
#include "engine/data/xml.h"

#include <pugixml.hpp>

namespace dusk {
namespace {

pugi::xml_node Element(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

// A walker does not recurse, however deep the document is.
struct TextCollector : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    // Text on both sides of a child element is joined in document order, so "<a>one<b>two</b></a>"
    // collects "onetwo".
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    return true;
  }

  std::string text;
};

}  // namespace

struct Xml::Document {
  std::string name;
  pugi::xml_document tree;
};

Xml Xml::Parse(std::string_view text, std::string name) {
  auto document = std::make_shared<Document>();
  // load_buffer parses a copy of its own, so the caller's text may go away afterwards.
  const auto result = document->tree.load_buffer(text.data(), text.size());
  if (!result) throw DataError(name + ": " + result.description() + " at byte " + std::to_string(result.offset));
  document->name = std::move(name);
  return {document, document->tree.document_element().internal_object()};
}

std::optional<Xml> Xml::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::string Xml::Name() const { return Element(node_).name(); }

std::string Xml::Text() const {
  TextCollector collector;
  Element(node_).traverse(collector);
  return std::move(collector.text);
}

std::optional<std::string> Xml::Attribute(std::string_view name) const {
  const pugi::xml_attribute attribute = Element(node_).attribute(std::string(name).c_str());
  if (!attribute) return std::nullopt;
  return attribute.value();
}

std::vector<Xml> Xml::Children() const {
  std::vector<Xml> children;
  for (const pugi::xml_node child : Element(node_).children()) {
    if (child.type() == pugi::node_element) children.push_back({document_, child.internal_object()});
  }
  return children;
}

std::optional<Xml> Xml::Find(std::string_view name) const {
  const pugi::xml_node child = Element(node_).child(std::string(name).c_str());
  if (!child) return std::nullopt;
  return Xml(document_, child.internal_object());
}

Xml Xml::operator[](std::string_view name) const {
  if (auto child = Find(name)) return std::move(*child);
  // With the default name, a missing "id" reads "XML: /moregames/app/id is missing".
  throw DataError(document_->name + ": " + Element(node_).path() + '/' + std::string(name) + " is missing");
}

std::vector<Xml> Xml::Select(std::string_view path) const {
  pugi::xpath_node_set matches = Element(node_).select_nodes(std::string(path).c_str());
  // XPath results come in no guaranteed order until they are sorted into document order.
  matches.sort();
  std::vector<Xml> elements;
  for (const pugi::xpath_node& match : matches) {
    // A path that selects attributes gives matches whose node is null, so they drop out here.
    if (match.node().type() == pugi::node_element) elements.push_back({document_, match.node().internal_object()});
  }
  return elements;
}

}  // namespace dusk
