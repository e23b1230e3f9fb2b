/*
 * Loads an XML resource once, in the constructor, and picks the list of elements that lookups by
 * value and by index search. Lookup by name goes to the root instead, whatever list was picked.
 */
#include "core/text/read_xml.h"

#include "engine/data/resources.h"

namespace dusk {

// The members are built in the order of their declaration, so path_ is filled before LoadXml reads
// it.
ReadXML::ReadXML(std::string path, int childNode)
    : path_(std::move(path)), root_(Resources::LoadXml(path_)), nodes_(root_.Children()) {
  if (childNode == -1) return;
  // At this point nodes_ still holds the root's children, so the index counts among those.
  const auto child = getDataByIndex(childNode);
  if (!child) throw DataError(path_ + ": child " + std::to_string(childNode) + " is missing");
  nodes_ = child->Children();
}

std::optional<Xml> ReadXML::getDataByValue(std::string_view key, std::string_view value) const {
  // Elements after the first match are not checked for the attribute.
  for (const Xml& node : nodes_) {
    const auto attribute = node.Attribute(key);
    if (!attribute) throw DataError(path_ + ": " + node.Name() + " has no attribute " + std::string(key));
    if (*attribute == value) return node;
  }
  return std::nullopt;
}

std::optional<Xml> ReadXML::getDataByIndex(int index) const {
  return index >= 0 && index < std::ssize(nodes_) ? std::optional(nodes_[index]) : std::nullopt;
}

std::optional<Xml> ReadXML::getDataByName(std::string_view name) const {
  if (root_.Name() != "Missions") throw DataError(path_ + ": Missions is missing");
  return root_.Find(name);
}

}  // namespace dusk
