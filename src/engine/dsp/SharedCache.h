#pragma once

#include <map>
#include <memory>
#include <mutex>

namespace orv
{
/** Constant data that is made once and lives for as long as anyone uses it. Any thread but the audio thread. */
template <typename Key, typename Value>
class SharedCache
{
public:
    /** The value in use under this key, or else the std::shared_ptr that make() returns. */
    template <typename Factory>
    std::shared_ptr<const Value> get (const Key& key, Factory&& make)
    {
        const std::scoped_lock lock (mutex);
        auto& entry = entries[key];
        auto value = entry.lock();

        if (value == nullptr)
            entry = value = make();

        return value;
    }

private:
    std::mutex mutex;
    std::map<Key, std::weak_ptr<const Value>> entries;
};
} // namespace orv
