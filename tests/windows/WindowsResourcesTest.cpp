/*
 * Reads the manifest and the version record out of the two built programs and compares them with
 * what is expected, without starting either program. The paths and the version come in as macros
 * from the build. Both helpers return an empty string on failure, so an unreadable file shows up
 * as a failed check.
 */
#include <QString>

#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Program
{
    // Becomes the test's name, so it holds letters only; the file name with its dot would not do.
    const char *name;
    const char *path;
    const char *fileName;
    const char *description;
};

std::wstring widened(const char *text)
{
    return QString::fromUtf8(text).toStdWString();
}

void PrintTo(const Program &program, std::ostream *out)
{
    *out << program.fileName;
}

class WindowsResources : public ::testing::TestWithParam<Program>
{
};

// The manifest the loader reads (resource 1 of type RT_MANIFEST), as text.
std::string manifestOf(const wchar_t *path)
{
    // Mapped as data, so none of the program's code runs.
    HMODULE module =
        LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return {};
    std::string text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const auto *bytes = static_cast<const char *>(LockResource(LoadResource(module, found)));
        // A resource has no terminating null, so its size sets the length. The copy must be made
        // before FreeLibrary, which ends the mapping the bytes lie in.
        text.assign(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

QString versionText(const wchar_t *path, const wchar_t *key)
{
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    std::vector<char> record(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, record.data()))
        return {};
    void *value = nullptr;
    UINT length = 0;
    // The eight digits name one string table of the record; a key stored under another table is
    // not found and gives an empty string.
    const std::wstring query = L"\\StringFileInfo\\080404b0\\" + std::wstring(key);
    if (!VerQueryValueW(record.data(), query.c_str(), &value, &length) || length == 0)
        return {};
    // The length counts the terminating null: "vardelo.exe" is reported as 12, and 11 characters
    // are kept.
    return QString::fromWCharArray(static_cast<const wchar_t *>(value), int(length) - 1);
}

TEST_P(WindowsResources, TheManifestAsksForUtf8AndLongPaths)
{
    const std::string manifest = manifestOf(widened(GetParam().path).c_str());
    ASSERT_FALSE(manifest.empty()) << "no manifest in " << GetParam().path;
    // Searching from the ">" to the closing tag pins the whole value, whatever attributes the
    // opening tag carries.
    EXPECT_NE(manifest.find(">UTF-8</activeCodePage>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">true</longPathAware>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">PerMonitorV2</dpiAwareness>"), std::string::npos) << manifest;
}

TEST_P(WindowsResources, TheVersionRecordNamesTheProgram)
{
    // Held in a variable because the calls below use its buffer.
    const std::wstring path = widened(GetParam().path);
    EXPECT_EQ(versionText(path.c_str(), L"OriginalFilename"),
              QString::fromUtf8(GetParam().fileName));
    EXPECT_EQ(versionText(path.c_str(), L"FileDescription"),
              QString::fromUtf8(GetParam().description));
    EXPECT_EQ(versionText(path.c_str(), L"ProductName"), QStringLiteral("青岚大乐透助手"));
    // The adjacent literals join while compiling, so a version of 1.2.3 is expected as 1.2.3.0.
    EXPECT_EQ(versionText(path.c_str(), L"FileVersion"), QStringLiteral(VARDELO_VERSION ".0"));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, WindowsResources,
    ::testing::Values(Program {"Program", VARDELO_PROGRAM, "vardelo.exe", "青岚大乐透助手"},
                      Program {"Cli", VARDELO_CLI, "vardelo-cli.exe", "青岚大乐透助手命令行"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
