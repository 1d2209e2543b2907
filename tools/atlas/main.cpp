// Turns the SVG files under one folder into atlas pages and an index in another: nubbin_atlas ART OUTPUT

#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "Cache.h"
#include "Converter.h"
#include "Files.h"
#include "Sheet.h"

namespace fs = std::filesystem;

namespace {

/// Runs `work` for each item on all cores. Every failure is reported, so one build names all broken drawings.
template <class Item, class Work>
bool ForEach(const std::vector<Item>& items, Work work) {
    // Shared by all workers; each increment hands out an index once, so no item is done twice.
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    // Sorted and without repeats, so the output does not depend on which thread failed first, and
    // a message shared by several items appears once.
    std::set<std::string> errors;
    // hardware_concurrency() may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i = next++; i < items.size(); i = next++) {
                try {
                    work(items[i]);
                } catch (const std::exception& error) {
                    const std::scoped_lock lock(mutex);
                    errors.insert(error.what());
                }
            }
        });
    }
    // Destroying the threads joins them, so `errors` can be read below without the lock.
    workers.clear();
    for (const std::string& error : errors) std::cerr << error << '\n';
    return errors.empty();
}

std::vector<fs::path> FindDrawings(const fs::path& artFolder) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(artFolder)) {
        if (file.extension() == ".svg") files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

bool ReadSheets(const fs::path& artFolder, std::vector<Sheet>& sheets) {
    const std::vector<fs::path> files = FindDrawings(artFolder);
    std::map<fs::path, std::vector<Picture>> drawings;
    // Makes every entry before the threads start. They then only look up and fill their own entry,
    // and the map itself does not change under them.
    for (const fs::path& file : files) drawings[file];
    const bool allRead = ForEach(files, [&](const fs::path& file) {
        const std::string name = file.lexically_relative(artFolder).replace_extension().generic_string();
        drawings.at(file) = ReadPictures(name, ReadFile(file), file);
    });
    if (!allRead) return false;

    std::map<std::string, Sheet> sheetsByName;
    // The map runs in order of path, which gives each sheet the same order of pictures, and so the
    // same key, on every run.
    for (auto& [file, pictures] : drawings) {
        const std::string name = Sheet::NameFor(pictures);
        for (Picture& picture : pictures) sheetsByName.try_emplace(name, name).first->second.Add(std::move(picture));
    }
    for (auto& [name, sheet] : sheetsByName) sheets.push_back(std::move(sheet));
    return true;
}

bool BuildSheets(const std::vector<Sheet>& sheets, const Cache& cache) {
    std::vector<const Picture*> wanted;
    for (const Sheet& sheet : sheets) {
        // A finished sheet needs no single PNGs, so its pictures are not converted again.
        if (cache.Has(sheet.Key())) continue;
        for (const Picture& picture : sheet.Pictures()) wanted.push_back(&picture);
    }
    // Pictures come first so that the slow drawing is spread over all cores even when one sheet
    // holds most of them. Sheets are packed only if every conversion succeeded, and then find
    // their PNGs in the cache.
    return ForEach(wanted, [&](const Picture* picture) { Convert(*picture, cache); }) &&
           ForEach(sheets, [&](const Sheet& sheet) { sheet.Build(cache); });
}

/// A page's name holds its hash, so one that is there already is up to date.
void Install(const std::vector<Sheet>& sheets, const Cache& cache, const fs::path& output) {
    fs::create_directories(output);
    // Starts as everything in the output folder; pages still in use are struck off below, and the
    // rest is what may go.
    std::set<fs::path> stale(fs::directory_iterator(output), {});
    std::string index;
    for (const Sheet& sheet : sheets) {
        const fs::path folder = sheet.Build(cache);
        index += ReadFile(folder / SpriteEntry::INDEX_FILE);
        for (const fs::path& page : fs::directory_iterator(folder)) {
            // erase() returns 1 for a page that is already installed, which both skips the copy
            // and saves the page from removal.
            if (page.extension() != ".png" || stale.erase(output / page.filename())) continue;
            // Copying under another name first means that a page's real name never stands for half
            // a copy. A draft left by an interrupted run is overwritten.
            fs::copy_file(page, output / "draft", fs::copy_options::overwrite_existing);
            fs::rename(output / "draft", output / page.filename());
        }
    }
    // Written after the new pages arrive and before the old ones go, so that the pages named by
    // either index exist while it is in place.
    WriteFile(output / SpriteEntry::INDEX_FILE, index);
    for (const fs::path& file : stale) {
        // Spares the index and the fallback cache folder, which are in the list as well.
        if (file.extension() == ".png") fs::remove(file);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: nubbin_atlas ART OUTPUT");
    const fs::path output = argv[2];
    const Cache cache(output / "cache");
    std::vector<Sheet> sheets;
    // ForEach has already printed the errors, so only the exit code is left to set. Nothing is
    // installed unless every sheet was built.
    if (!ReadSheets(argv[1], sheets) || !BuildSheets(sheets, cache)) return 1;
    Install(sheets, cache, output);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
