/*
 * Reads and writes whole files as raw bytes and throws an error that names the file on failure.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": error: cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    /* Flushing here brings out errors, such as a full disk, that the destructor would swallow. */
    if (!(out << text).flush()) throw std::runtime_error(file.string() + ": error: cannot be written");
}
