#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline bool IsFileReplacement(long call) {
#ifdef SYS_rename
    if (call == SYS_rename) return true;
#endif
    return call == SYS_renameat || call == SYS_renameat2;
}

/// Runs `play` in a child process, killed as it starts to replace its `kill`-th file: every save moves a finished
/// copy over the file, so this is the moment between two saves. False when the child finished first.
inline bool KillAtReplacement(int kill, const std::function<void()>& play) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
        raise(SIGSTOP);
        play();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int replacements = 0, signal = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        __ptrace_syscall_info call{};
        if (signal != 0 || ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0) continue;
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY && IsFileReplacement(static_cast<long>(call.entry.nr)) &&
            ++replacements == kill) {
            ::kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return true;
        }
    }
}
