#pragma once
// The environment that injects a fault into a tool run as a child process through a shell command
// (see FaultShim.c): prefix a command with faultEnvironment(...) + " ". The shim's path comes from
// the build (FAULT_SHIM_PATH, given to tests that link fault_shim_path).

#include <filesystem>
#include <string>
#include <unistd.h>

enum class FaultAction { FullDisk, Kill, Stop };
enum class FaultPoint { AtByte, AtRename };

// The loader ignores a preloaded library that the process's user cannot read, and the build tree may
// lie in a folder only its owner can enter while the tests run the tools as another user: the shim is
// loaded from a copy in the shared temporary folder, which every user reaches.
inline std::string reachableFaultShim()
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "ordalon-tests";
    const fs::path copy = folder / ("libfault_shim." + std::to_string(::getpid()) + ".so");
    if (!fs::exists(copy)) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
        fs::copy_file(FAULT_SHIM_PATH, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                | fs::perms::others_read | fs::perms::others_exec);
    }
    return copy.string();
}

inline std::string faultEnvironment(const std::string& pathPart, long afterBytes, FaultAction action,
    FaultPoint point = FaultPoint::AtByte)
{
    // A sanitized tool would refuse a library loaded before its runtime; the shim carries none.
    return std::string("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" LD_PRELOAD=")
        + reachableFaultShim() + " FAULT_MATCH='" + pathPart + "' FAULT_AFTER_BYTES=" + std::to_string(afterBytes)
        + " FAULT_ACTION=" + (action == FaultAction::Kill ? "kill" : action == FaultAction::Stop ? "stop" : "enospc")
        + (point == FaultPoint::AtRename ? " FAULT_AT_RENAME=1" : "");
}
