// The shipped Lumavik.exe is a 32-bit Windows GUI program.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/Files.h"

namespace {

TEST(ShippedExe, IsPe32ForI386WithTheGuiSubsystem) {
    const testsupport::Bytes file = testsupport::ReadFileBytes(LUMAVIK_SHIPPED_EXE);
    ASSERT_GT(file.size(), 4096u);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(file.data());
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    // e_lfanew is the file offset of the PE signature and NT headers, which are read here in their
    // 32-bit layout.
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(file.data() + dos->e_lfanew);
    ASSERT_EQ(nt->Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    // The optional header's magic tells PE32 from PE32+, so this check, and not only Machine, pins
    // the 32-bit format.
    EXPECT_EQ(nt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

}  // namespace
