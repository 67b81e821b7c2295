#pragma once

#include <array>
#include <atomic>

// The two ways in which a control thread (any thread, but one at a time) tells the audio thread where to go.
// Only the latest request counts, and the audio thread picks it up at the start of a block.

namespace orv
{
/** Hands over one number or flag. */
template <typename Value>
class AtomicTarget
{
public:
    AtomicTarget (Value initial = {}) : value (initial) {}
    AtomicTarget (const AtomicTarget& other) : value (other.get()) {}

    AtomicTarget& operator= (const AtomicTarget& other)
    {
        set (other.get());
        return *this;
    }

    void set (Value newValue) { value.store (newValue, std::memory_order_relaxed); }
    Value get() const { return value.load (std::memory_order_relaxed); }

private:
    static_assert (std::atomic<Value>::is_always_lock_free);
    std::atomic<Value> value;
};

/** Hands over larger data through three slots: one for each thread and one between them.
    Neither side ever waits, and whatever allocates or frees happens on the control thread.
*/
template <typename Data>
class Handover
{
public:
    /** Control thread. write (Data&) overwrites a slot that holds something old. */
    template <typename Writer>
    void publish (Writer&& write)
    {
        write (slots[writerSlot]);
        writerSlot = middle.exchange (writerSlot | freshBit, std::memory_order_acq_rel) & ~freshBit;
    }

    /** Audio thread. The latest data if there is news, else null. It is the caller's, to read or to swap with its
        own, until the next call.
    */
    Data* take()
    {
        if ((middle.load (std::memory_order_relaxed) & freshBit) == 0)
            return nullptr;

        readerSlot = middle.exchange (readerSlot, std::memory_order_acq_rel) & ~freshBit;
        return &slots[readerSlot];
    }

private:
    static constexpr unsigned freshBit = 4;

    std::atomic<unsigned> middle = 0;
    unsigned writerSlot = 1, readerSlot = 2;
    std::array<Data, 3> slots;
};
} // namespace orv
