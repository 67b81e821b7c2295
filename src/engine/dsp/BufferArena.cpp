#include "engine/dsp/BufferArena.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__linux__)
    #include <sys/mman.h>
#endif

namespace orv
{
namespace
{
/** Blocks above this get memory of their own, so that one long buffer does not leave most of a chunk unused. */
constexpr std::size_t largestInChunk = BufferArena::chunkSize / 4;

std::size_t roundUp (std::size_t bytes)
{
    return (std::max (bytes, std::size_t { 1 }) + BufferArena::alignment - 1) & ~(BufferArena::alignment - 1);
}

#if defined(__linux__)
/** A chunk on a boundary of its own size, where the kernel can back it with a huge page. */
std::byte* mapChunk()
{
    constexpr auto size = BufferArena::chunkSize;
    void* const mapped = mmap (nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);

    if (mapped == MAP_FAILED)
        throw std::bad_alloc();

    const auto first = reinterpret_cast<std::uintptr_t> (mapped);
    const auto start = (first + size - 1) & ~(size - 1);
    const auto end = first + 2 * size;

    if (start > first)
        munmap (mapped, start - first);

    if (end > start + size)
        munmap (reinterpret_cast<void*> (start + size), end - start - size);

    // Only advice: where huge pages are not to be had, the chunk works as it is.
    madvise (reinterpret_cast<void*> (start), size, MADV_HUGEPAGE);

    // Every page is there before any block is handed out, so that no first write faults on the audio thread.
    auto* const chunk = reinterpret_cast<std::byte*> (start);
    for (std::size_t page = 0; page < size; page += 4096)
        chunk[page] = std::byte {};

    return chunk;
}

void unmapChunk (std::byte* start)
{
    munmap (start, BufferArena::chunkSize);
}
#else
std::byte* mapChunk()
{
    return static_cast<std::byte*> (
        ::operator new (BufferArena::chunkSize, std::align_val_t { BufferArena::alignment }));
}

void unmapChunk (std::byte* start)
{
    ::operator delete (start, std::align_val_t { BufferArena::alignment });
}
#endif
} // namespace

BufferArena& BufferArena::getShared()
{
    // Never destroyed: a buffer in a static object may be handed back after every other static is gone. Its storage
    // goes with the code, and once every buffer is back it holds no memory besides.
    alignas (BufferArena) static std::byte storage[sizeof (BufferArena)];
    static BufferArena* const shared = ::new (storage) BufferArena;
    return *shared;
}

BufferArena::~BufferArena()
{
    for (const auto& chunk : chunks)
        unmapChunk (chunk->start);

    for (const auto& [block, bytes] : blocks)
        if (bytes > largestInChunk)
            ::operator delete (const_cast<void*> (block), std::align_val_t { alignment });
}

void* BufferArena::allocate (std::size_t bytes)
{
    const auto rounded = roundUp (bytes);
    const std::scoped_lock scope (lock);

    void* const block =
        rounded > largestInChunk ? ::operator new (rounded, std::align_val_t { alignment }) : takeFromChunks (rounded);

    blocks.emplace (block, rounded);
    bytesInUse += rounded;
    return block;
}

void BufferArena::deallocate (void* block)
{
    if (block == nullptr)
        return;

    const std::scoped_lock scope (lock);
    const auto known = blocks.find (block);

    if (known == blocks.end())
    {
        jassertfalse; // not ours, or handed back twice
        return;
    }

    const auto bytes = known->second;
    blocks.erase (known);
    bytesInUse -= bytes;

    if (bytes > largestInChunk)
    {
        ::operator delete (block, std::align_val_t { alignment });
        return;
    }

    auto* const start = static_cast<std::byte*> (block);
    auto* const chunk = findChunk (start);
    giveBack (*chunk, static_cast<std::size_t> (start - chunk->start), bytes);
}

std::size_t BufferArena::getBytesInUse() const
{
    const std::scoped_lock scope (lock);
    return bytesInUse;
}

std::size_t BufferArena::getNumChunks() const
{
    const std::scoped_lock scope (lock);
    return chunks.size();
}

void* BufferArena::takeFromChunks (std::size_t bytes)
{
    // The first hole that fits, from the lowest address: what is allocated together stays together.
    for (auto& chunk : chunks)
    {
        for (auto hole = chunk->holes.begin(); hole != chunk->holes.end(); ++hole)
        {
            const auto [offset, length] = *hole;

            if (length < bytes)
                continue;

            chunk->holes.erase (hole);

            if (length > bytes)
                chunk->holes.emplace (offset + bytes, length - bytes);

            return chunk->start + offset;
        }
    }

    auto chunk = std::make_unique<Chunk>();
    chunk->start = mapChunk();
    chunk->holes.emplace (bytes, chunkSize - bytes);
    auto* const block = chunk->start;

    const auto later = std::ranges::upper_bound (chunks, block, {}, [] (const auto& other) { return other->start; });
    chunks.insert (later, std::move (chunk));
    return block;
}

void BufferArena::giveBack (Chunk& chunk, std::size_t offset, std::size_t bytes)
{
    auto& holes = chunk.holes;
    auto next = holes.lower_bound (offset);

    if (next != holes.end() && offset + bytes == next->first)
    {
        bytes += next->second;
        next = holes.erase (next);
    }

    if (next != holes.begin())
    {
        if (auto previous = std::prev (next); previous->first + previous->second == offset)
        {
            offset = previous->first;
            bytes += previous->second;
            holes.erase (previous);
        }
    }

    holes.emplace (offset, bytes);

    if (bytes < chunkSize)
        return;

    unmapChunk (chunk.start);
    std::erase_if (chunks, [&chunk] (const auto& other) { return other.get() == &chunk; });

    if (chunks.empty())
        chunks.shrink_to_fit();
}

BufferArena::Chunk* BufferArena::findChunk (const std::byte* block)
{
    const auto later = std::ranges::upper_bound (chunks, block, {}, [] (const auto& chunk) { return chunk->start; });
    jassert (later != chunks.begin());
    return std::prev (later)->get();
}
} // namespace orv
