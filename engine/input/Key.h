/*
 * Keeps the list of keys in one macro, which is expanded once into the Key enum here and once into
 * the name table in Input.cpp. Both follow the list's order, so a key's enum value is also the
 * index of its name.
 */
#pragma once
#include <cstddef>
#include <string_view>

namespace eng {

// Keys by what is printed on them; the device's back key arrives as Escape.
#define ENG_KEYS(X)                                                                                    \
    X(Escape, "escape") X(Return, "return") X(Space, "space") X(Backspace, "backspace") X(Tab, "tab")    \
    X(LeftShift, "left shift") X(RightShift, "right shift") X(LeftControl, "left ctrl")                 \
    X(RightControl, "right ctrl") X(LeftAlt, "left alt") X(RightAlt, "right alt")                       \
    X(UpArrow, "up") X(DownArrow, "down") X(LeftArrow, "left") X(RightArrow, "right")                   \
    X(A, "a") X(B, "b") X(C, "c") X(D, "d") X(E, "e") X(F, "f") X(G, "g") X(H, "h") X(I, "i")           \
    X(J, "j") X(K, "k") X(L, "l") X(M, "m") X(N, "n") X(O, "o") X(P, "p") X(Q, "q") X(R, "r")           \
    X(S, "s") X(T, "t") X(U, "u") X(V, "v") X(W, "w") X(X, "x") X(Y, "y") X(Z, "z")                     \
    X(Alpha0, "0") X(Alpha1, "1") X(Alpha2, "2") X(Alpha3, "3") X(Alpha4, "4")                          \
    X(Alpha5, "5") X(Alpha6, "6") X(Alpha7, "7") X(Alpha8, "8") X(Alpha9, "9")

// Values run from 0 without gaps, because arrays are indexed by them; Count has to stay last to
// equal the number of keys.
enum class Key {
#define ENG_KEY_ENUM(k, n) k,
    ENG_KEYS(ENG_KEY_ENUM)
#undef ENG_KEY_ENUM
    Count
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
inline constexpr Key kBackKey = Key::Escape;

// "escape", "left", "a", ...; Key::Count for a name no key has.
Key keyFromName(std::string_view name);
// Gives an empty view for Key::Count or a value beyond it.
std::string_view keyName(Key k);

}  // namespace eng
