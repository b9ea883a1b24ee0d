// What is built into the executables: the program's form and icon drawing
// as the backend reads them, and what the system shows of wirecube.exe (a
// GUI program with its icon, version and manifest).
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/core/Application.h"
#include "platform/win32/tests/Win32TestSupport.h"

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(EmbeddedResources, AreTheFilesAsTheyAre) {
  INativeApp& app = Application->Native();
  EXPECT_EQ(app.EmbeddedResource("TFORM1"), FileBytes(WIRECUBE_SOURCE_DIR "/app/Unit1.layout"));
  EXPECT_EQ(app.EmbeddedResource("MAINICON"), FileBytes(WIRECUBE_SOURCE_DIR "/app/MainIcon.bmp"));
  EXPECT_TRUE(app.EmbeddedResource("TFORM2").empty());
  EXPECT_TRUE(app.EmbeddedResource("").empty());
}

TEST(EmbeddedResources, TheTitleIsTheExecutablesNameWithoutExtension) {
  EXPECT_EQ(Application->Native().ExecutableTitle(), "win32_widget_tests");
}

// The program file, loaded as data.
class ProgramFile : public testing::Test {
 protected:
  void SetUp() override {
    Module = LoadLibraryExW(WideFromUtf8(WIRECUBE_PROGRAM).c_str(), nullptr,
                            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(Module, nullptr) << WIRECUBE_PROGRAM;
  }
  void TearDown() override { FreeLibrary(Module); }
  std::string Resource(const wchar_t* name, const wchar_t* type) const {
    const HRSRC found = FindResourceW(Module, name, type);
    if (found == nullptr) return {};
    return std::string(static_cast<const char*>(LockResource(LoadResource(Module, found))), SizeofResource(Module, found));
  }
  HMODULE Module = nullptr;
};

TEST_F(ProgramFile, IsAGuiProgram) {
  const std::string bytes = FileBytes(WIRECUBE_PROGRAM);
  ASSERT_GT(bytes.size(), 0x200u);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(bytes.data() + dos->e_lfanew);
  EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI) << "no console";
}

#pragma pack(push, 2)
struct TIconDirectoryEntry {
  BYTE Width, Height, ColourCount, Reserved;
  WORD Planes, BitCount;
  DWORD Bytes;
  WORD Id;
};
struct TIconDirectory {
  WORD Reserved, Type, Count;
  TIconDirectoryEntry Entries[1];
};
#pragma pack(pop)

TEST_F(ProgramFile, HasItsIconIn16ColoursAt72By57) {
  const std::string group = Resource(L"MAINICON", RT_GROUP_ICON);
  ASSERT_GE(group.size(), sizeof(TIconDirectory));
  const auto* directory = reinterpret_cast<const TIconDirectory*>(group.data());
  ASSERT_EQ(directory->Count, 1);
  EXPECT_EQ(directory->Entries[0].Width, 72);
  EXPECT_EQ(directory->Entries[0].Height, 57);
  EXPECT_EQ(directory->Entries[0].ColourCount, 16);
  const auto icon = static_cast<HICON>(LoadImageW(Module, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
  ASSERT_NE(icon, nullptr);
  const TPixelBuffer pixels = IconPixels(icon);
  EXPECT_EQ(pixels.Width, 72);
  EXPECT_EQ(pixels.Height, 57);
  DestroyIcon(icon);
}

TEST_F(ProgramFile, CarriesTheProjectsVersion) {
  const std::string info = Resource(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
  ASSERT_FALSE(info.empty());
  // The fixed part follows the block's header and its key, L"VS_VERSION_INFO".
  const size_t at = info.find(std::string("\xBD\x04\xEF\xFE", 4));  // its signature, 0xFEEF04BD
  ASSERT_NE(at, std::string::npos);
  const auto* fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(info.data() + at);
  std::ostringstream version;
  version << HIWORD(fixed->dwFileVersionMS) << '.' << LOWORD(fixed->dwFileVersionMS) << '.'
          << HIWORD(fixed->dwFileVersionLS);
  EXPECT_EQ(version.str(), WIRECUBE_VERSION);
}

TEST_F(ProgramFile, AsksForTheCommonControls6AndTheRealResolution) {
  const std::string manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(manifest.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>"),
            std::string::npos);
  EXPECT_EQ(Resource(L"TFORM1", RT_RCDATA), FileBytes(WIRECUBE_SOURCE_DIR "/app/Unit1.layout"));
}

}  // namespace
