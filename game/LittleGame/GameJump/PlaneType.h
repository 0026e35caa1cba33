#pragma once
// The kinds of platform in the jump game: a landing on one scores 1, 2 or 3.

enum class PlaneType { One = 0, Two = 1, Three = 2 };
