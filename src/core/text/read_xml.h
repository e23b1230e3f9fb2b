// Looks things up in one list of elements of an XML text resource.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/xml.h"

namespace dusk {

class ReadXML {
 public:
  // The list is the children of the root or, unless `childNode` is -1, those of the root's child at that position.
  explicit ReadXML(std::string path, int childNode = -1);

  // The first element whose attribute has that value. Meeting one without the attribute throws a `DataError`.
  std::optional<Xml> getDataByValue(std::string_view key, std::string_view value) const;
  std::optional<Xml> getDataByIndex(int index) const;
  // A child of the root, which must be named "Missions".
  std::optional<Xml> getDataByName(std::string_view name) const;

 private:
  std::string path_;
  Xml root_;
  std::vector<Xml> nodes_;
};

}  // namespace dusk
