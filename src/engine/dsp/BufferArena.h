#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace orv
{
/** Where the sample buffers of every instance in the process live: a few large chunks, filled from the lowest address
    up, instead of blocks scattered among the small objects of the heap.

    A host with a hundred instances plays each one's block in turn, so each block finds its buffers gone from the
    caches, and every page it touches needs a translation. Packed together, an instance's buffers share pages, and
    on Linux those chunks are offered to the kernel as huge pages.

    Control threads only, like any allocation: it takes a lock. Each call also makes a small allocation of the C
    library's, for its book-keeping, so a block that is allocated on the audio thread is as visible as ever.
*/
class BufferArena
{
public:
    /** Blocks start on this, and their sizes are whole multiples of it. */
    static constexpr std::size_t alignment = 64;

    /** The size of a chunk, and of a huge page. A block of more than a quarter of it gets memory of its own. */
    static constexpr std::size_t chunkSize = std::size_t { 2 } << 20;

    /** The one that AlignedAllocator uses. It lasts as long as the code that holds it. */
    static BufferArena& getShared();

    BufferArena() = default;
    ~BufferArena();
    BufferArena (const BufferArena&) = delete;
    BufferArena& operator= (const BufferArena&) = delete;

    void* allocate (std::size_t bytes);

    /** A pointer that this arena did not hand out, or one handed back already, is a fault: it is left alone. */
    void deallocate (void* block);

    /** In blocks handed out and not yet handed back, each rounded up to the alignment. */
    std::size_t getBytesInUse() const;

    /** Chunks that hold anything; an empty one is given back at once. */
    std::size_t getNumChunks() const;

private:
    struct Chunk
    {
        std::byte* start = nullptr;
        std::map<std::size_t, std::size_t> holes; ///< Offset to length, in address order.
    };

    void* takeFromChunks (std::size_t bytes);
    void giveBack (Chunk&, std::size_t offset, std::size_t bytes);
    Chunk* findChunk (const std::byte*);

    mutable std::mutex lock;
    std::vector<std::unique_ptr<Chunk>> chunks; ///< In address order.
    std::map<const void*, std::size_t> blocks;  ///< Every block handed out, with its rounded size.
    std::size_t bytesInUse = 0;
};
} // namespace orv
