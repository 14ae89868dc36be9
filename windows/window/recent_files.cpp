#include "windows/window/recent_files.h"

#include <windows.h>

#include "form/form_session.h"
#include "windows/window/wide_text.h"

namespace tesvan {
namespace {

constexpr wchar_t Key[] = L"Software\\Tesvan";
constexpr wchar_t Value[] = L"NedavneDatoteke";

std::string FullPath(const std::string& file) {
    const std::wstring wide = Wide(file);
    std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr) + 1, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return length == 0 ? file : Utf8(std::wstring_view(full.data(), length));
}

}  // namespace

std::vector<std::string> StoredRecentFiles() {
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, Key, Value, RRF_RT_REG_MULTI_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
        return {};
    std::wstring list(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, Key, Value, RRF_RT_REG_MULTI_SZ, nullptr, list.data(), &bytes) != ERROR_SUCCESS)
        return {};
    std::vector<std::string> files;
    for (const wchar_t* entry = list.c_str(); *entry && files.size() < RecentFileCount; entry += wcslen(entry) + 1)
        files.push_back(Utf8(entry));
    return files;
}

void RememberRecentFile(const std::string& file) {
    std::wstring list;
    for (const std::string& entry : WithRecentFile(StoredRecentFiles(), FullPath(file))) list += Wide(entry) + L'\0';
    list += L'\0';
    RegSetKeyValueW(HKEY_CURRENT_USER, Key, Value, REG_MULTI_SZ, list.data(),
                    static_cast<DWORD>(list.size() * sizeof(wchar_t)));
}

}  // namespace tesvan
