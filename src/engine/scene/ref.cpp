/*
 * Gives entities numbered slots and uses generations to tell live references from dead ones. The
 * constructor takes a free slot and copies its generation into the id; Retire raises that
 * generation, so older ids stop matching. ThrowMissing and ReportException turn misuse and caught
 * exceptions into messages.
 */
#include "engine/scene/ref.h"

#include <memory_resource>
#include <stdexcept>
#include <string_view>

#include "engine/log.h"

namespace dusk {
namespace {

std::pmr::memory_resource& EntityMemory() {
#ifdef __SANITIZE_ADDRESS__
  return *std::pmr::new_delete_resource();  // recycling would hide a use after free
#else
  static std::pmr::unsynchronized_pool_resource pool;
  return pool;
#endif
}

// Picks "dusk::FormHome" out of the compiler's "... [with T = dusk::FormHome]".
std::string_view TypeIn(std::string_view signature) {
  const std::size_t start = signature.rfind("T = ");
  return start == std::string_view::npos ? signature : signature.substr(start + 4, signature.size() - start - 5);
}

}  // namespace

std::vector<Entity::Slot> Entity::slots_;
std::vector<std::uint32_t> Entity::freeSlots_;

void* Entity::operator new(std::size_t size) { return EntityMemory().allocate(size); }

void Entity::operator delete(void* memory, std::size_t size) { EntityMemory().deallocate(memory, size); }

Entity::Entity() {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  Slot& slot = slots_[freeSlots_.back()];
  slot.entity = this;
  // The first entity gets {0, 1}; once it retires, slot 0 stands at generation 2 and its next user
  // gets {0, 2}.
  id_ = {freeSlots_.back(), slot.generation};
  freeSlots_.pop_back();
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // The world retires an entity before its memory goes, and the destructor retires again; a second
  // pass would free a slot that may have a new owner.
  if (!IsAlive()) return;
  slots_[id_.slot] = {nullptr, id_.generation + 1};
  freeSlots_.push_back(id_.slot);
}

void Entity::ThrowMissing(Id id, const char* where) {
  throw std::logic_error(
      fmt::format("used {} reference to {}", id.generation == 0 ? "an empty" : "a destroyed", TypeIn(where)));
}

void ReportException(const Entity* source) {
  const std::string place = source ? source->Describe() : "engine";
  try {
    // Rethrows the exception in flight, so this must be called while one is being handled.
    throw;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", place, error.what());
  } catch (...) {
    Log::Error("{}: unknown error", place);
  }
}

}  // namespace dusk
