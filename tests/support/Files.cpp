/*
 * Reads whole files for the tests after turning Unix paths into Wine drive Z: paths. ReadFileBytes
 * gives an empty result when it cannot read, while ReadAsset, reading under LUMAVIK_ASSETS_DIR,
 * throws instead.
 */
#include "tests/support/Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

std::wstring WindowsPath(const std::string& path) {
    std::wstring wide(path.begin(), path.end());
    // For example, /tmp/a.exe becomes Z:\tmp\a.exe; relative and Windows paths come back
    // unchanged.
    if (wide.empty() || wide.front() != L'/') return wide;
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    return L"Z:" + wide;
}

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(std::filesystem::path(WindowsPath(path)), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Bytes ReadAsset(const std::string& name) {
    const std::string path = std::string(LUMAVIK_ASSETS_DIR) + "/" + name;
    Bytes bytes = ReadFileBytes(path);
    // An existing but empty asset throws too, since it cannot be told from an unreadable one.
    if (bytes.empty()) throw std::runtime_error("cannot read " + path);
    return bytes;
}

}  // namespace testsupport
