/*
 * Helpers for a list of objects that may be absent altogether. Adding and removing work on a copy
 * and return it, so the caller must keep the result.
 */
#include "core/util/array_gameobject.h"

namespace dusk::ArrayGameobject {

// An absent array gives -1 and an empty one 0; loops up to either do not run.
int _GetLength(const Array& array) { return array ? static_cast<int>(array->size()) : -1; }

Ref<Object> _GetValueWithIndex(const Array& array, int index) {
  return index >= 0 && index < _GetLength(array) ? (*array)[index] : nullptr;
}

int _GetIndexArrayWithGameObject(const Array& array, Ref<Object> target) {
  for (int i = 0; i < _GetLength(array); ++i) {
    if ((*array)[i] == target) return i;
  }
  return -1;
}

bool _IsOnArray(const Array& array, Ref<Object> target) { return _GetIndexArrayWithGameObject(array, target) >= 0; }

Array _AddArray(Array array, Ref<Object> newObject) {
  // Throws when the array is absent, unlike the removals, which return it unchanged.
  array.value().push_back(newObject);
  return array;
}

Array _Remove(Array array, int index) {
  // A negative index removes the first element, which is why the overload below checks for -1
  // itself.
  index = std::max(index, 0);
  if (index < _GetLength(array)) array->erase(array->begin() + index);
  return array;
}

Array _Remove(Array array, Ref<Object> target) {
  const int index = _GetIndexArrayWithGameObject(array, target);
  return index < 0 ? array : _Remove(std::move(array), index);
}

void _ChildsInParent(Array& array, Ref<Object> parent) {
  // Overwrites existing places, so the array needs one for each child; at() throws beyond its end.
  for (int i = 0; array && i < parent->ChildCount(); ++i) array->at(i) = parent->Child(i);
}

}  // namespace dusk::ArrayGameobject
