#pragma once

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    #define ORV_WIDE_TARGET [[gnu::target ("avx2,fma"), gnu::flatten]]
#endif

namespace orv
{
#ifdef ORV_WIDE_TARGET
namespace detail
{
inline const bool hasWideInstructions =
    (__builtin_cpu_init(), __builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma"));

template <auto loop, typename... Arguments>
ORV_WIDE_TARGET auto runWide (Arguments... arguments)
{
    return loop (arguments...);
}
} // namespace detail
#endif

/** Calls a plain loop that is compiled twice: for any processor, and for those with AVX2 and FMA.
    The choice is a branch, not an indirect function, whose resolver would run before the sanitizers are ready.
*/
template <auto loop, typename... Arguments>
auto dispatchWide (Arguments... arguments)
{
#ifdef ORV_WIDE_TARGET
    if (detail::hasWideInstructions)
        return detail::runWide<loop> (arguments...);
#endif
    return loop (arguments...);
}
} // namespace orv
