/*
 * Draws a picture's SVG text to a PNG by running rsvg-convert, with the cache deciding whether
 * that is needed.
 */
#include "Converter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Cache.h"
#include "Files.h"
#include "Picture.h"

namespace fs = std::filesystem;

namespace {

bool RunProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("error: cannot start " + words[0]);
    }
    int status = 0;
    // Status is 0 only for a normal exit with code 0, so death by a signal counts as failure too.
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

fs::path Convert(const Picture& picture, const Cache& cache) {
    const std::string width = std::to_string(picture.entry.width);
    const std::string height = std::to_string(picture.entry.height);
    // The width is part of the name, so a changed density does not bring back a PNG of the old
    // size.
    return cache.Get(Cache::Hash(picture.svg) + "-" + width + ".png", [&](const fs::path& png) {
        const std::string svg = png.string() + ".svg";
        WriteFile(svg, picture.svg);
        const bool converted = RunProgram({"rsvg-convert", "--width", width, "--height", height, "--output", png, svg});
        fs::remove(svg);
        if (converted) return;
        // Cache::Get does not clean up when `make` throws, so a half-written PNG is removed here.
        fs::remove(png);
        throw std::runtime_error(picture.sourceFile + ": error: rsvg-convert cannot draw it");
    });
}
