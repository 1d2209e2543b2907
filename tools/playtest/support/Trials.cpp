/*
 * Plays each trial in a forked child and gathers the findings in the parent. RunTrials tops up the
 * running children, waits for whichever ends first, and adds its tally to the total, so results
 * arrive in order of finishing rather than of seed. A child hands back its tally only through a
 * temporary file, as lines that Write prints and Read parses, so those two must change together.
 * An exception comes back as a problem in an ordinary answer, while a crash shows in the exit
 * status, which Collect turns into a problem.
 */
#include "playtest/support/Trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>

#include "support/Harness.h"

void Tally::NoteErrors(const Harness& game) {
    // The guards that end a wait are for accidents. In a playtest, one that fires has found a fault.
    constexpr std::array GUARDS{"KILLING STUCK", "timed out", "Timed out", "wasn't called", "flying forever"};
    for (const auto& line : game.LogLines()) {
        const std::string& text = line.text;
        const bool isGuard =
            std::ranges::any_of(GUARDS, [&](const char* guard) { return text.find(guard) != text.npos; });
        if (line.level != Log::Level::ERROR && !isGuard) continue;
        // Counts every such line but keeps each text once: the same error logged three times adds
        // 3 to "errors" and one problem.
        sums["errors"] += 1;
        if (std::ranges::count(problems, text) == 0) problems.push_back(text);
    }
}

namespace {

/// A trial that takes this long hangs inside a frame.
constexpr unsigned LONGEST_TRIAL_SECONDS = 900;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// A trial under way, and the file that it answers in.
struct Job {
    int seed;
    File answer;
};

void Write(const Tally& tally, std::FILE* file) {
    for (const auto& [key, value] : tally.sums) fmt::print(file, "sum {} {}\n", key, value);
    for (const auto& [key, value] : tally.peaks) fmt::print(file, "peak {} {}\n", key, value);
    for (const auto& problem : tally.problems) fmt::print(file, "problem {}\n", problem);
    fmt::print(file, "summary {}\n", tally.summary);
    std::fflush(file);
}

Tally Read(std::FILE* file) {
    std::string text;
    // The child wrote through the same open file, and a fork shares the file position, so it
    // stands at the end here.
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);

    Tally tally;
    std::istringstream lines(text);
    for (std::string kind, key; lines >> kind;) {
        if (kind == "sum" || kind == "peak") {
            lines >> key;
            // Keys must be single words and values finite numbers, since a failed read ends the
            // loop and drops the lines that follow.
            lines >> (kind == "sum" ? tally.sums : tally.peaks)[key];
        } else {
            // Skips the one space after the kind, so that the rest of the line is taken as it was
            // written, spaces included.
            lines.ignore();
            std::getline(lines, kind == "problem" ? tally.problems.emplace_back() : tally.summary);
        }
    }
    return tally;
}

[[noreturn]] void PlayInChild(const Trial& trial, const Job& job) {
    // When the time runs out, the default action of the alarm signal kills the child, and Collect
    // reports that like any other crash.
    alarm(LONGEST_TRIAL_SECONDS);
    Tally tally;
    try {
        tally = trial(job.seed);
    } catch (const std::exception& failure) {
        tally.sums["errors"] += 1;
        tally.problems.emplace_back(failure.what());
    }
    // A forked process starts with its processor time at zero, so this is the trial's own share,
    // and Merge can add the shares up.
    tally.sums["cpuSeconds"] = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    Write(tally, job.answer.get());
    // Returning instead would let the child carry on with the parent's loop in RunTrials and start
    // trials itself.
    std::exit(EXIT_SUCCESS);
}

Tally Collect(const Job& job, int status) {
    Tally tally = Read(job.answer.get());
    // Zero means a normal exit with success. Otherwise whatever the child managed to write is
    // kept, and the crash is added to it.
    if (status == 0) return tally;
    tally.sums["errors"] += 1;
    tally.problems.push_back(WIFSIGNALED(status) ? fmt::format("crashed: {}", strsignal(WTERMSIG(status))) : "crashed");
    return tally;
}

void Merge(Tally& total, const Tally& part) {
    total.summary = part.summary;
    for (const auto& [key, value] : part.sums) total.sums[key] += value;
    // Sums add up but peaks do not: parts with 3 and 4 give a sum of 7 and a peak of 4.
    for (const auto& [key, value] : part.peaks) total.NotePeak(key, value);
    total.problems.insert(total.problems.end(), part.problems.begin(), part.problems.end());
}

void Announce(const Arguments& arguments, int seed, const Tally& tally) {
    constexpr std::size_t MOST_SHOWN = 5;
    for (std::size_t i = 0; i < std::min(tally.problems.size(), MOST_SHOWN); ++i)
        fmt::print(stderr, "  {}\n", tally.problems[i]);
    if (tally.problems.empty()) return;
    fmt::print(stderr, "  repeat with: {}\n", arguments.CommandWith({{"seed", std::to_string(seed)}, {"count", "1"}}));
}

}  // namespace

Tally RunTrials(const Arguments& arguments, int count, const Trial& trial) {
    const int firstSeed = arguments.Number("seed", 1);
    // Zero or a negative number of jobs would start no child and leave nothing to wait for, so at
    // least one runs.
    const int mostJobs = std::max(1, arguments.Number("jobs", 1));
    std::map<pid_t, Job> jobs;
    Tally total;
    for (int started = 0, done = 0; done < count; ++done) {
        for (; started < count && std::ssize(jobs) < mostJobs; ++started) {
            // The file must be open before the fork, so that parent and child hold the same one.
            Job job{firstSeed + started, File(std::tmpfile(), std::fclose)};
            const pid_t child = job.answer ? fork() : -1;
            if (child < 0) throw std::runtime_error(fmt::format("cannot start a trial: {}", std::strerror(errno)));
            if (child == 0) PlayInChild(trial, job);
            jobs.emplace(child, std::move(job));
        }
        int status = 0;
        // Children end in any order, so the process id finds the job. Taking it out of the map
        // frees a place for the next trial, and its file closes at the end of this round.
        const auto finished = jobs.extract(wait(&status));
        if (!finished) throw std::runtime_error("lost track of a trial");
        const Tally tally = Collect(finished.mapped(), status);
        fmt::print(stderr, "[{}/{}] seed {}: {}\n", done + 1, count, finished.mapped().seed, tally.summary);
        Announce(arguments, finished.mapped().seed, tally);
        Merge(total, tally);
    }
    return total;
}
