/*
 * Keeps the table that pairs each error number with its name, description and help line, and finds
 * an entry by its number. The table is built on first use and lives until the process ends, so the
 * pointers that the lookup returns into it stay valid. Run-time errors enter the table through a
 * helper that adds their common base to a short code, while the component's own errors bring their
 * full numbers.
 */
#include "frame/automation/ErrorNumbers.h"

#include <vantorel/Enums.h>
#include <vantorel/Object.h>
#include <vantorel/clsMaterialList.h>

namespace vantorel::automation {

namespace {

// The sum is unsigned because 0x800A0000 does not fit an int32_t, and the cast keeps the bit
// pattern, so the result is negative: code 6 gives 0x800A0006, which is -2146828282.
// AutomationError::runtime does the same sum and must stay in step, or its lookup misses.
constexpr int32_t runtimeNumber(int code) { return static_cast<int32_t>(0x800A0000u + static_cast<uint32_t>(code)); }

} // namespace

const std::vector<ErrorNumberInfo> &errorNumbers()
{
    static const std::vector<ErrorNumberInfo> all = {
        {"InvalidLightIndex", InvalidLightIndex, "Invalid Light Index",
         "A Lighting member was given a light index outside 1 to getNLights."},
        {"InvalidMaterialIndex", clsMaterialList::InvalidMaterialIndex, "Invalid Material Index",
         "clsMaterialList.item or remove was given a position outside 1 to Count."},
        {"NoDisplay", NoDisplayError,
         "The dialog cannot be shown: the process has no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so "
         "nobody could answer it. Set QT_QPA_PLATFORM=offscreen to run the dialogs offscreen on purpose.",
         "A Show member was called in a process without a display, where the component made its own Qt "
         "application; nothing was changed."},
        {"WrongThread", WrongThreadError,
         "The component's objects can only be used on the thread that runs the host's user interface.",
         "A dialog-backed object was created or used, or a member that can open a window was called, on a thread "
         "other than the one that runs the host's user interface."},
        {"Overflow", runtimeNumber(RuntimeError::Overflow), "Overflow",
         "A number or a date does not fit the type the member needs."},
        {"SubscriptOutOfRange", runtimeNumber(RuntimeError::SubscriptOutOfRange), "Subscript out of range",
         "An index outside the range of an indexed property or a list."},
        {"TypeMismatch", runtimeNumber(RuntimeError::TypeMismatch), "Type mismatch",
         "A value that cannot be converted to the type the member needs, such as text that is not a number."},
        {"InputPastEndOfFile", runtimeNumber(RuntimeError::InputPastEndOfFile), "Input past end of file",
         "A file the member reads ends before all of its values."},
        {"ControlArrayElementMissing", runtimeNumber(RuntimeError::ControlArrayElementMissing),
         "Control array element does not exist", "An indexed property was given an index its dialog has no control for."},
        {"InvalidPropertyValue", runtimeNumber(RuntimeError::InvalidPropertyValue), "Invalid property value",
         "A property was given a value outside the values it accepts."},
    };
    return all;
}

// Takes the full number, not the short run-time code. If two entries shared a number, the earlier
// one would answer for both.
const ErrorNumberInfo *errorNumber(int32_t number)
{
    for (const ErrorNumberInfo &e : errorNumbers())
        if (e.number == number)
            return &e;
    return nullptr;
}

} // namespace vantorel::automation
