/*
 * Reads the tooltips of another process. ShownToolTip returns the first window of the tooltip
 * class among those WindowsOf(processId, true) lists. ToolTexts opens the process and picks the
 * 32-bit or 64-bit layout of TOOLINFOW. For each tooltip window, AddToolTexts then walks its tools
 * through a RemoteBlock, which is memory in the game's own address space. Only the block's address
 * travels in the messages, because the tooltip follows those pointers in its own process. Each
 * tool that names its window by handle adds that handle and its text to the map.
 */
#include "ToolTips.h"

#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/Wait.h"
#include "tests/support/WindowQueries.h"

namespace e2e {
namespace {

using testsupport::ClassName;
using testsupport::Scaled;
using testsupport::WindowsOf;
using namespace std::chrono_literals;

constexpr wchar_t kToolTipClass[] = L"tooltips_class32";
// The size of the text buffer in wide characters, including the terminator; longer texts come back
// cut short.
constexpr std::size_t kTextChars = 128;

// TOOLINFOW as a process with pointers of that size lays it out: the game may be 32-bit.
template <typename Pointer>
struct RemoteToolInfo {
    // cbSize is set to the size of the structure in the game's layout, so the tooltip reads and
    // writes fields at the places that layout has them.
    UINT cbSize;
    UINT uFlags;
    Pointer hwnd;
    Pointer uId;
    RECT rect;
    Pointer hinst;
    Pointer lpszText;
    Pointer lParam;
    Pointer lpReserved;
};

// A block of the other process's memory: tooltip messages carry pointers that the tooltip's own
// process follows, so what they point to must lie there.
class RemoteBlock {
  public:
    RemoteBlock(HANDLE process, std::size_t size) : process_(process) {
        // Commits size bytes of read-write memory in the other process; the constructor throws
        // rather than leave a null block.
        address_ = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (address_ == nullptr) throw std::runtime_error("cannot allocate in the game's memory");
    }
    // With MEM_RELEASE the size must be 0, and the whole region is freed.
    ~RemoteBlock() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }
    // Copying is not allowed, so the region is freed exactly once.
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    // The address has meaning only inside the other process; it is only passed in messages or
    // stored in fields that the tooltip reads.
    std::uintptr_t Address(std::size_t offset = 0) const {
        return reinterpret_cast<std::uintptr_t>(address_) + offset;
    }
    // Write always starts at the beginning of the block.
    void Write(const void* data, std::size_t size) const {
        if (!WriteProcessMemory(process_, address_, data, size, nullptr))
            throw std::runtime_error("cannot write the game's memory");
    }
    void Read(std::size_t offset, void* data, std::size_t size) const {
        if (!ReadProcessMemory(process_, static_cast<const char*>(address_) + offset, data, size, nullptr))
            throw std::runtime_error("cannot read the game's memory");
    }

  private:
    HANDLE process_;
    void* address_ = nullptr;
};

LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // The timeout is Scaled(5s) in milliseconds. The result starts at 0, so a send that times out
    // or fails reads as 0.
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, static_cast<UINT>(Scaled(5s).count()),
                        &result);
    return static_cast<LRESULT>(result);
}

template <typename Pointer>
void AddToolTexts(HANDLE process, HWND toolTip, std::map<HWND, std::wstring>& texts) {
    using Info = RemoteToolInfo<Pointer>;
    // The tool's information, then a buffer for its text.
    struct Exchange {
        Info tool;
        wchar_t text[kTextChars];
    };
    // One block serves every tool, and it is freed when the function returns or throws.
    const RemoteBlock block(process, sizeof(Exchange));
    const auto remote = static_cast<LPARAM>(block.Address());
    const auto count = static_cast<UINT>(SendTo(toolTip, TTM_GETTOOLCOUNT, 0, 0));
    for (UINT i = 0; i < count; ++i) {
        // Everything except cbSize is zeroed, and the whole exchange is written again for each
        // tool, so nothing from the previous tool is left in the block.
        Exchange exchange{.tool = {.cbSize = sizeof(Info)}};
        block.Write(&exchange, sizeof exchange);
        // As with the 32-bit game under user emulation, where the game does not see what is written here.
        if (!SendTo(toolTip, TTM_ENUMTOOLSW, i, remote))
            throw std::runtime_error(
                "the tooltip did not take the tool information placed in the game's memory");
        // Only the tool information is read back; the text buffer is filled later, and only for
        // tools that are kept.
        block.Read(0, &exchange.tool, sizeof exchange.tool);
        // Only tools flagged TTF_IDISHWND carry a window handle in uId; all other tools are
        // skipped.
        if (!(exchange.tool.uFlags & TTF_IDISHWND)) continue;

        // The text pointer now points into the same block, so TTM_GETTEXTW writes up to kTextChars
        // characters there.
        exchange.tool.lpszText = static_cast<Pointer>(block.Address(offsetof(Exchange, text)));
        block.Write(&exchange, sizeof exchange);
        SendTo(toolTip, TTM_GETTEXTW, kTextChars, remote);
        block.Read(offsetof(Exchange, text), exchange.text, sizeof exchange.text);
        // The terminator is forced here, in case the text filled the whole buffer.
        exchange.text[kTextChars - 1] = L'\0';
        // uId goes through uintptr_t to become a handle at this process's width. If two tools name
        // the same window, the later one wins.
        texts[reinterpret_cast<HWND>(static_cast<std::uintptr_t>(exchange.tool.uId))] = exchange.text;
    }
}

}  // namespace

HWND ShownToolTip(DWORD processId) {
    for (HWND window : WindowsOf(processId, true))
        if (ClassName(window) == kToolTipClass) return window;
    return nullptr;
}

std::map<HWND, std::wstring> ToolTexts(DWORD processId) {
    // The handle is closed on every way out, including a throw. The VM rights are needed to
    // allocate, write, read and free the block.
    const std::unique_ptr<void, decltype(&CloseHandle)> process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                    FALSE, processId),
        &CloseHandle);
    if (process == nullptr) throw std::runtime_error("cannot open the game's process");
    BOOL wow64 = FALSE;
    // A 32-bit game on 64-bit Windows reports wow64 as true. If the call fails, wow64 stays FALSE.
    IsWow64Process(process.get(), &wow64);
    std::map<HWND, std::wstring> texts;
    for (HWND window : WindowsOf(processId)) {
        if (ClassName(window) != kToolTipClass) continue;
        // A 32-bit test process can only be looking at a 32-bit game, so it always uses the 32-bit
        // layout.
        if (wow64 || sizeof(void*) == 4)
            AddToolTexts<std::uint32_t>(process.get(), window, texts);
        else
            AddToolTexts<std::uint64_t>(process.get(), window, texts);
    }
    return texts;
}

}  // namespace e2e
