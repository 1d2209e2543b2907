#pragma once

#include <filesystem>

class Cache;
struct Picture;

/// The picture as a PNG in the cache, drawn by rsvg-convert unless it is there already.
std::filesystem::path Convert(const Picture& picture, const Cache& cache);
