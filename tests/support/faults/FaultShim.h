#pragma once
// The environment that injects a fault into a tool run as a child process through a shell command
// (see FaultShim.c): prefix a command with faultEnvironment(...) + " ". The shim's path comes from
// the build (FAULT_SHIM_PATH, given to tests that link fault_shim_path).

#include <string>

enum class FaultAction { FullDisk, Kill, Stop };
enum class FaultPoint { AtByte, AtRename };

inline std::string faultEnvironment(const std::string& pathPart, long afterBytes, FaultAction action,
    FaultPoint point = FaultPoint::AtByte)
{
    // A sanitized tool would refuse a library loaded before its runtime; the shim carries none.
    return std::string("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" LD_PRELOAD=")
        + FAULT_SHIM_PATH + " FAULT_MATCH='" + pathPart + "' FAULT_AFTER_BYTES=" + std::to_string(afterBytes)
        + " FAULT_ACTION=" + (action == FaultAction::Kill ? "kill" : action == FaultAction::Stop ? "stop" : "enospc")
        + (point == FaultPoint::AtRename ? " FAULT_AT_RENAME=1" : "");
}
