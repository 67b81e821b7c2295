/*
 * Counts heap calls by routing them through note(), either from the sanitizer's hooks or from
 * replacements of the C allocation functions that hand on to glibc. The count and the switch
 * belong to the thread, not to the AllocationTrap object, so a thread can use one trap at a time:
 * a second would restart the count, and its end would disarm the first.
 */
#include "support/AllocationTrap.h"

#include <cerrno>
#include <cstddef>

namespace
{
// Constants initialise both, so note() works even in allocations made before any constructor has
// run.
thread_local bool armed = false;
thread_local int count = 0;

void note()
{
    count += armed ? 1 : 0;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers own the allocator, and report to these two.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

[[maybe_unused]] static const auto installed = __sanitizer_install_malloc_and_free_hooks (
    [] (const volatile void*, size_t) { note(); }, [] (const volatile void*) { note(); });
#else
// The program's own definitions come before the C library's, and hand on to it.
extern "C" {
// The replacements need these names, because calling malloc() from within malloc() would recurse
// without end.
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void __libc_free (void*);

    // clang-format off
    #pragma GCC visibility push(default)
    void* malloc (size_t size) noexcept                          { note(); return __libc_malloc (size); }
    void* calloc (size_t items, size_t size) noexcept            { note(); return __libc_calloc (items, size); }
    void* realloc (void* block, size_t size) noexcept            { note(); return __libc_realloc (block, size); }
    void* memalign (size_t alignment, size_t size) noexcept      { note(); return __libc_memalign (alignment, size); }
    // Counted once, inside memalign().
    void* aligned_alloc (size_t alignment, size_t size) noexcept { return memalign (alignment, size); }
    // Freeing null does no heap work, so it is not counted.
    void free (void* block) noexcept                             { if (block != nullptr) note(); __libc_free (block); }
// clang-format on

int posix_memalign (void** block, size_t alignment, size_t size) noexcept
{
    *block = memalign (alignment, size);
    return *block != nullptr ? 0 : ENOMEM;
}
    #pragma GCC visibility pop
}
#endif

namespace orv::test
{
AllocationTrap::AllocationTrap()
{
    count = 0;
    armed = true;
}

AllocationTrap::~AllocationTrap()
{
    armed = false;
}

int AllocationTrap::getCount() const
{
    return count;
}
} // namespace orv::test
