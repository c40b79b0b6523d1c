// What both builds of Lumavik.exe carry beside their code, read from the file as the system reads it:
// the icon, the pictures, the cursor and the version information.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/Files.h"
#include "tests/support/LittleEndian.h"

namespace {

using testsupport::Bytes;
using testsupport::ByteSpan;
using testsupport::Le16;
using testsupport::Le32;
using testsupport::ReadAsset;

// Language 0 is the neutral language, under which every resource except the version information is
// looked up.
constexpr WORD kNeutral = 0;
// 0x0804 is the Windows language ID for Chinese (PRC), the only language the version resource may
// carry.
constexpr WORD kChinesePrc = 0x0804;
constexpr wchar_t kCompanyName[] = L"方块坊";

// One test parameter: a printable name for test names and output, and the exe path the build
// supplies.
struct Build {
    const char* name;
    std::string exe;
};

// Lets gtest print a Build by its name rather than by its raw bytes.
void PrintTo(const Build& build, std::ostream* out) {
    *out << build.name;
}

// The shipped build and the one the tests run, both named by the build.
std::vector<Build> Builds() {
    return {{"i686", LUMAVIK_SHIPPED_EXE}, {"x86_64", LUMAVIK_TESTED_EXE}};
}

class ResourceTest : public testing::TestWithParam<Build> {
  protected:
    // Maps the exe for its resources only, so none of its code runs and each build can be opened
    // the same way.
    void SetUp() override {
        path_ = testsupport::WindowsPath(GetParam().exe);
        module_ =
            LoadLibraryExW(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        // A failed assert in SetUp skips the test body but TearDown still runs, which is why
        // TearDown checks module_ for null.
        ASSERT_NE(module_, nullptr) << "cannot open " << GetParam().exe << ", error " << GetLastError();
    }
    void TearDown() override {
        if (module_ != nullptr) FreeLibrary(module_);
    }

    // The resource's bytes; empty when there is none of that type, name and language.
    ByteSpan Resource(LPCWSTR type, int id, WORD language) const {
        // FindResourceExW matches the language exactly, so a resource stored only under another
        // language yields an empty span here.
        HRSRC found = FindResourceExW(module_, type, MAKEINTRESOURCEW(id), language);
        if (found == nullptr) return {};
        // The span points into the mapped module and stays valid only until TearDown frees it.
        const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module_, found)));
        return {bytes, SizeofResource(module_, found)};
    }

    // Collects every language under which a resource of that type and ID exists, in enumeration
    // order; the vector reaches the callback through the LONG_PTR parameter.
    std::vector<WORD> Languages(LPCWSTR type, int id) const {
        std::vector<WORD> languages;
        EnumResourceLanguagesW(
            module_, type, MAKEINTRESOURCEW(id),
            [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) -> BOOL {
                reinterpret_cast<std::vector<WORD>*>(param)->push_back(language);
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&languages));
        return languages;
    }

    std::wstring path_;
    HMODULE module_ = nullptr;
};

TEST_P(ResourceTest, IconImagesAreTheIcoFilesImagesByteForByte) {
    const Bytes ico = ReadAsset("lumavik.ico");
    struct Case {
        int id;
        const char* file;
        std::size_t size;
        std::size_t offsetInIco;
    };
    // Each image must equal both its .img asset and its slice of lumavik.ico. The ICO's 6-byte
    // header and two 16-byte directory entries put the first image at 38; its 744 bytes end at
    // 782, where the second image starts.
    for (const Case& c : {Case{30001, "icon32.img", 744, 38}, Case{30002, "icon16.img", 296, 782}}) {
        SCOPED_TRACE(c.id);
        const ByteSpan image = Resource(RT_ICON, c.id, kNeutral);
        ASSERT_EQ(image.size(), c.size);
        EXPECT_EQ(Bytes(image.begin(), image.end()), ReadAsset(c.file));
        // Bounds check so that std::equal below reads only inside the ICO buffer.
        ASSERT_GE(ico.size(), c.offsetInIco + c.size);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), ico.begin() + c.offsetInIco));
    }
}

TEST_P(ResourceTest, TheOnlyIconGroupListsBothImages) {
    const ByteSpan group = Resource(RT_GROUP_ICON, 1, kNeutral);
    // A 6-byte header plus two 14-byte entries make 34 bytes, and the last two bytes, checked at
    // the end, must be zero, giving 36.
    ASSERT_EQ(group.size(), 36u);
    EXPECT_EQ(Le16(group, 0), 0);  // reserved
    EXPECT_EQ(Le16(group, 2), 1);  // icons, not cursors
    ASSERT_EQ(Le16(group, 4), 2);
    struct Entry {
        int width, height, colours;
        DWORD bytes;
        int id;
    };
    const Entry expected[] = {{32, 32, 16, 744, 30001}, {16, 16, 16, 296, 30002}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].id);
        // Entries start at offsets 6 and 20. Each holds width, height, colour count, a reserved
        // byte, planes, bit count, byte size, and a 16-bit resource ID.
        const std::size_t at = 6 + 14 * i;
        EXPECT_EQ(group[at], expected[i].width);
        EXPECT_EQ(group[at + 1], expected[i].height);
        EXPECT_EQ(group[at + 2], expected[i].colours);
        EXPECT_EQ(group[at + 3], 0);
        EXPECT_EQ(Le16(group, at + 4), 1);  // planes
        EXPECT_EQ(Le16(group, at + 6), 4);  // bits per pixel
        EXPECT_EQ(Le32(group, at + 8), expected[i].bytes);
        EXPECT_EQ(Le16(group, at + 12), expected[i].id);
    }
    EXPECT_EQ(Le16(group, 34), 0);

    // Names that are integer IDs arrive as MAKEINTRESOURCE values, so the ID doubles as the
    // pointer value; a string name would be a real pointer and would not equal 1.
    std::vector<ULONG_PTR> groups;
    EnumResourceNamesW(
        module_, RT_GROUP_ICON,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) -> BOOL {
            reinterpret_cast<std::vector<ULONG_PTR>*>(param)->push_back(reinterpret_cast<ULONG_PTR>(name));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&groups));
    EXPECT_EQ(groups, std::vector<ULONG_PTR>{1});
}

TEST_P(ResourceTest, PicturesAndCursorArePresent) {
    struct Case {
        int id;
        const char* file;
    };
    const Case pictures[] = {{101, "tile1.bmp"}, {102, "tile2.bmp"}, {103, "tile3.bmp"},
                             {104, "tile4.bmp"}, {105, "tile5.bmp"}, {110, "rules.bmp"}};
    // Only sizes are compared, not bytes; ReadAsset throws if an asset is missing.
    for (const Case& c : pictures) {
        // A bitmap resource is its file without the 14-byte file header.
        EXPECT_EQ(Resource(RT_BITMAP, c.id, kNeutral).size(), ReadAsset(c.file).size() - 14) << c.id;
    }
    // Cursor group 120 must exist under the neutral language; its contents are not checked.
    EXPECT_FALSE(Resource(RT_GROUP_CURSOR, 120, kNeutral).empty());
}

TEST_P(ResourceTest, VersionResourceIsChineseOnlyAnd512Bytes) {
    // Exactly one language is allowed, so a neutral or second-language copy of the version
    // resource fails the test.
    EXPECT_EQ(Languages(RT_VERSION, 1), std::vector<WORD>{kChinesePrc});
    const ByteSpan version = Resource(RT_VERSION, 1, kChinesePrc);
    // The size is printed on every run, whether or not the check below passes.
    std::cout << "version resource of the " << GetParam().name << " build: " << version.size() << " bytes\n";
    EXPECT_EQ(version.size(), 512u);
}

TEST_P(ResourceTest, FixedVersionInfoAndTranslation) {
    DWORD ignored = 0;
    // A zero size means failure; the second argument receives a value the test does not use.
    const DWORD size = GetFileVersionInfoSizeW(path_.c_str(), &ignored);
    ASSERT_NE(size, 0u) << GetLastError();
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path_.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root query "\\" returns the VS_FIXEDFILEINFO block.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    // 0xFEEF04BD is the fixed signature of the structure, and 0x00010000 is its structure version
    // 1.0.
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwStrucVersion, 0x00010000u);
    // The high word holds the major version and the low word the minor, so 0x00010000 with a zero
    // LS word reads as 1.0.0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // Exactly one translation, as two WORDs: language, then code page 1200 (UTF-16 little-endian).
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], kChinesePrc);
    EXPECT_EQ(translation[1], 1200);

    wchar_t* company = nullptr;
    // The string table key is the language and then the code page in hex: 0804 and 04B0, which is
    // 1200.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\080404B0\\CompanyName",
                               reinterpret_cast<void**>(&company), &length));
    EXPECT_EQ(std::wstring(company), kCompanyName);
}

// One node of a VS_VERSIONINFO tree: its key, its value and its children.
struct VersionBlock {
    std::wstring key;
    WORD type = 0;  // 1: the value is text
    ByteSpan value;
    std::vector<VersionBlock> children;

    // A text value holds UTF-16 units, so the byte count is halved and the text is cut at the
    // first NUL to drop the stored terminator; "1.00" stored with a value length of 5 becomes 10
    // bytes, 5 units, then "1.00".
    std::wstring Text() const {
        std::wstring text(reinterpret_cast<const wchar_t*>(value.data()), value.size() / 2);
        return text.substr(0, text.find(L'\0'));
    }
    std::vector<std::wstring> ChildKeys() const {
        std::vector<std::wstring> keys;
        for (const VersionBlock& child : children) keys.push_back(child.key);
        return keys;
    }
};

// Rounds up to the next multiple of 4: 38 becomes 40, and 92 stays 92.
std::size_t Align4(std::size_t at) {
    return (at + 3) & ~std::size_t{3};
}

// Reads the length, value length and type at 0, 2 and 4, then a NUL-terminated UTF-16 key from 6,
// padding to 4, the value, and then children, each padded to 4. For the root, "VS_VERSION_INFO"
// runs 6 + 30 = 36, the NUL makes 38, alignment makes 40, and the 52-byte fixed info puts the
// first child at 92.
VersionBlock ParseVersionBlock(ByteSpan data) {
    const std::size_t length = Le16(data, 0);
    // Under 6 bytes cannot hold the header, and more than the span would reach past the parent
    // block.
    if (length < 6 || length > data.size()) throw std::out_of_range("block longer than its parent");
    data = data.first(length);
    VersionBlock block;
    const WORD valueLength = Le16(data, 2);
    block.type = Le16(data, 4);
    std::size_t at = 6;
    for (WORD c; (c = Le16(data, at)) != 0; at += 2) block.key.push_back(static_cast<wchar_t>(c));
    at = Align4(at + 2);
    // The value length counts characters for text (type 1) and bytes otherwise.
    const std::size_t valueBytes = block.type == 1 ? valueLength * 2u : valueLength;
    if (at + valueBytes > length) throw std::out_of_range("value past the end of its block");
    block.value = data.subspan(at, valueBytes);
    // Each next child starts at the aligned end of the previous one. A child whose length is below
    // 6 throws in the recursive call, so the loop cannot stall on a zero length.
    for (at = Align4(at + valueBytes); at < length; at = Align4(at + Le16(data, at)))
        block.children.push_back(ParseVersionBlock(data.subspan(at)));
    return block;
}

TEST_P(ResourceTest, StringTableHoldsExactlyTheSixStringsInOrder) {
    const VersionBlock root = ParseVersionBlock(Resource(RT_VERSION, 1, kChinesePrc));
    EXPECT_EQ(root.key, L"VS_VERSION_INFO");
    EXPECT_EQ(root.value.size(), sizeof(VS_FIXEDFILEINFO));
    ASSERT_EQ(root.ChildKeys(), (std::vector<std::wstring>{L"StringFileInfo", L"VarFileInfo"}));
    const VersionBlock& stringFileInfo = root.children[0];
    ASSERT_EQ(stringFileInfo.ChildKeys(), std::vector<std::wstring>{L"080404B0"});

    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"CompanyName", kCompanyName}, {L"ProductName", L"Lumavik"},  {L"FileVersion", L"1.00"},
        {L"ProductVersion", L"1.00"},   {L"InternalName", L"Lumavik"}, {L"OriginalFilename", L"Lumavik.exe"}};
    std::vector<std::pair<std::wstring, std::wstring>> strings;
    // These are the children of the single 080404B0 table; each must be a childless text block,
    // and order matters in the comparison.
    for (const VersionBlock& string : stringFileInfo.children[0].children) {
        EXPECT_EQ(string.type, 1) << string.key;
        EXPECT_TRUE(string.children.empty()) << string.key;
        strings.emplace_back(string.key, string.Text());
    }
    EXPECT_EQ(strings, expected);
}

// The name generator makes the test names end in i686 and x86_64 instead of indices.
INSTANTIATE_TEST_SUITE_P(BothBuilds, ResourceTest, testing::ValuesIn(Builds()),
                         [](const testing::TestParamInfo<Build>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
