/*
 * Gives each tracked thing a slot and the slot's current generation, and raises the generation
 * when the thing dies, so ids still held elsewhere stop matching. Freed slots are reused: after
 * (3, 1) dies, the next thing may get (3, 2).
 */
#include "engine/base/handle.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

#include "engine/base/state.h"

namespace vrillo {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

Slots& slots() {
    static Slots table;
    return table;
}

struct GameLife : Tracked {};

}  // namespace

const std::uint32_t* LifeId::generations = nullptr;

Tracked::Tracked() {
    Slots& table = slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        // Starts at 1, because generation 0 marks an id that names nothing.
        table.generations.push_back(1);
        // Growing the vector may move it, so the pointer that `LifeId::alive` reads is renewed.
        LifeId::generations = table.generations.data();
    }
    id_ = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Tracked::~Tracked() {
    Slots& table = slots();
    // A slot whose generations have run out is retired.
    if (++table.generations[id_.index] != 0) table.free.push_back(id_.index);
}

Owner Owner::game() {
    return &state<GameLife>();
}

void throwDeadHandle(const std::type_info& handleType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr), &std::free);
    // Falls back to the raw type name when demangling fails.
    throw std::logic_error(std::string("use of an empty or dead ") + (name ? name.get() : handleType.name()));
}

}  // namespace vrillo
