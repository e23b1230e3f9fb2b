// Operations on arrays of objects that may themselves be missing. A destroyed object equals none.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace dusk::ArrayGameobject {

using Array = std::optional<std::vector<Ref<Object>>>;

// -1 for a missing array.
int _GetLength(const Array& array);
Ref<Object> _GetValueWithIndex(const Array& array, int index);
// -1 when it is not there.
int _GetIndexArrayWithGameObject(const Array& array, Ref<Object> target);
bool _IsOnArray(const Array& array, Ref<Object> target);

// These give a changed copy. An index below 0 drops the first element, and one past the end drops none.
Array _AddArray(Array array, Ref<Object> newObject);
Array _Remove(Array array, int index);
Array _Remove(Array array, Ref<Object> target);

// Writes the children into the first slots, of which there must be enough.
void _ChildsInParent(Array& array, Ref<Object> parent);

}  // namespace dusk::ArrayGameobject
