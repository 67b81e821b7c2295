#pragma once

namespace orv::test
{
/** Counts the calls to malloc, free and their kin that the calling thread makes while this object lives. */
class AllocationTrap
{
public:
    AllocationTrap();
    ~AllocationTrap();

    int getCount() const;
};
} // namespace orv::test
