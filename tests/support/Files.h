// Files that the Windows-side tests read: the build's exes and the committed assets, named by Unix
// paths that Wine reaches through its drive Z:.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// A Unix path as Wine's drive Z: names it; Windows paths pass unchanged.
std::wstring WindowsPath(const std::string& path);

// The whole file; empty when it cannot be read.
Bytes ReadFileBytes(const std::string& path);

// A file of assets/; throws when it cannot be read.
Bytes ReadAsset(const std::string& name);

}  // namespace testsupport
