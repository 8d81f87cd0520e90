#pragma once

#include <cstddef>

// Memory for large lists in huge pages (2 MiB) where the system offers them: a million
// records are then faulted in by a few hundred page faults instead of tens of thousands,
// which on a virtual machine took most of a large file's load.
namespace HugePages {

constexpr std::size_t Size = std::size_t(2) << 20;

// At least `bytes`; from a request of Size up, in whole aligned huge pages.
void* Allocate(std::size_t bytes);
// Frees what Allocate(bytes) gave.
void Free(void* memory, std::size_t bytes) noexcept;

// A standard allocator over Allocate and Free, for the lists of records.
template <typename T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { Free(memory, count * sizeof(T)); }

    friend bool operator==(const Allocator&, const Allocator&) { return true; }
};

}  // namespace HugePages
