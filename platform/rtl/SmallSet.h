#pragma once
// A set over a small enumeration, stored in TBits with bit n for the member of ordinal n,
// so that it crosses a binary boundary at its stated width.
#include <cstdint>
#include <initializer_list>

template <typename TEnum, typename TBits>
class TSmallSet {
 public:
  constexpr TSmallSet() = default;
  constexpr TSmallSet(std::initializer_list<TEnum> aMembers) {
    for (TEnum member : aMembers) Include(member);
  }
  static constexpr TSmallSet FromBits(TBits aBits) {
    TSmallSet result;
    result.fBits = aBits;
    return result;
  }

  constexpr bool Contains(TEnum aMember) const { return (fBits & Bit(aMember)) != 0; }
  constexpr void Include(TEnum aMember) { fBits = static_cast<TBits>(fBits | Bit(aMember)); }
  constexpr void Exclude(TEnum aMember) { fBits = static_cast<TBits>(fBits & ~Bit(aMember)); }
  constexpr bool Empty() const { return fBits == 0; }
  constexpr TBits Bits() const { return fBits; }
  constexpr bool operator==(const TSmallSet&) const = default;

 private:
  static constexpr TBits Bit(TEnum aMember) { return static_cast<TBits>(TBits(1) << static_cast<unsigned>(aMember)); }
  TBits fBits = 0;
};
