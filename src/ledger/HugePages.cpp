#include "HugePages.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace HugePages {

namespace {

constexpr std::align_val_t Alignment{Size};

bool huge(std::size_t bytes)
{
    return bytes >= Size;
}

std::size_t wholePages(std::size_t bytes)
{
    return (bytes + Size - 1) / Size * Size;
}

// A hint, and the one call of the ledger outside standard C++: where it is missing or
// refused, the memory works the same in small pages.
void prefer([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
}

}  // namespace

void* Allocate(std::size_t bytes)
{
    if (!huge(bytes))
        return ::operator new(bytes);
    void* const memory = ::operator new(wholePages(bytes), Alignment);
    prefer(memory, wholePages(bytes));
    return memory;
}

void Free(void* memory, std::size_t bytes) noexcept
{
    // Unsized, as not every compiler declares the sized forms by default.
    if (huge(bytes))
        ::operator delete(memory, Alignment);
    else
        ::operator delete(memory);
}

}  // namespace HugePages
