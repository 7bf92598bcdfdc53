// Every error number a host can receive from a member, by name: the
// component's own errors and the run-time errors (0x800A0000 + n). The type
// library lists them, the generated C header names them, and
// AutomationError::runtime takes its descriptions from here, so the three
// cannot disagree.
#pragma once

#include <cstdint>
#include <vector>

namespace vantorel::automation {

struct ErrorNumberInfo {
    const char *name;        // as hosts spell it: "InvalidLightIndex"
    int32_t number;          // as the error carries it
    const char *description; // the error's description, exactly
    const char *help;        // when a host receives it
};

const std::vector<ErrorNumberInfo> &errorNumbers();

// The entry of a number, or null.
const ErrorNumberInfo *errorNumber(int32_t number);

// The component's own errors that are not member errors of one class.
// The dialogs cannot be shown: the component made its own application on
// the offscreen platform because the process has no display.
constexpr int32_t NoDisplayError = static_cast<int32_t>(0x80040901u);
// An object used from a thread other than the one that runs the host's
// user interface (RPC_E_WRONG_THREAD of automation hosts).
constexpr int32_t WrongThreadError = static_cast<int32_t>(0x8001010Eu);

} // namespace vantorel::automation
