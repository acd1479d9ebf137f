/*
 * Gives the scheme registrar access to string values in the registry of the current user.
 * RegistrySchemeRegistrar decides what to read and write; the hive here only carries it out,
 * converting between UTF-8 and the registry's UTF-16. Working under HKEY_CURRENT_USER needs no
 * administrator rights. A value that cannot be read is nullopt, whereas a failed write throws
 * SchemeRegistrationError.
 */
#include "app/platform/url_scheme.h"

#ifdef _WIN32

#include <string>

#include <windows.h>

namespace halvex::platform {

namespace {

// Empty text is valid and stays empty, since an empty value name stands for a key's default value.
// Invalid UTF-8 throws, so that no altered text reaches the registry.
std::wstring wide(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                             static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) {
        throw SchemeRegistrationError("a registry text is not UTF-8");
    }
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          result.data(), length);
    return result;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    // Text with an unpaired surrogate fails the conversion and comes back empty instead of being
    // altered.
    const int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                                             static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string result(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          result.data(), length, nullptr, nullptr);
    return result;
}

class CurrentUserHive final : public RegistryHive {
public:
    std::optional<std::string> readString(std::string_view key, std::string_view valueName) override {
        const std::wstring wideKey = wide(key);
        const std::wstring wideName = wide(valueName);
        DWORD bytes = 0;
        // The first call only asks for the size in bytes. RRF_RT_REG_SZ makes a value of another
        // type fail, so it reads as absent.
        if (::RegGetValueW(HKEY_CURRENT_USER, wideKey.c_str(), wideName.c_str(), RRF_RT_REG_SZ, nullptr,
                           nullptr, &bytes) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        // The size is in bytes and includes the NUL: "abc" gives 8 bytes, hence 4 units.
        std::wstring data(bytes / sizeof(wchar_t), L'\0');
        if (::RegGetValueW(HKEY_CURRENT_USER, wideKey.c_str(), wideName.c_str(), RRF_RT_REG_SZ, nullptr,
                           data.data(), &bytes) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        // The second call sets bytes to what it really wrote, which can be less than the first
        // answer. Trailing NULs are then removed, or they would become part of the string and
        // spoil comparisons.
        data.resize(bytes / sizeof(wchar_t));
        while (!data.empty() && data.back() == L'\0') {
            data.pop_back();
        }
        return narrow(data);
    }

    void writeString(std::string_view key, std::string_view valueName, std::string_view data) override {
        HKEY handle = nullptr;
        // Creates the key when it is missing and opens it otherwise.
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &handle, nullptr) != ERROR_SUCCESS) {
            throw SchemeRegistrationError("cannot open the registry key " + std::string(key));
        }
        const std::wstring value = wide(data);
        // REG_SZ data is stored with its NUL, so the size is (3 + 1) * 2 = 8 bytes for "abc".
        const LONG result = ::RegSetValueExW(handle, wide(valueName).c_str(), 0, REG_SZ,
                                             reinterpret_cast<const BYTE*>(value.c_str()),
                                             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(handle);
        // Checked after the key is closed, so a failed write does not leave it open.
        if (result != ERROR_SUCCESS) {
            throw SchemeRegistrationError("cannot write the registry value of " + std::string(key));
        }
    }
};

class OwnedRegistryRegistrar final : public UrlSchemeRegistrar {
public:
    SchemeRegistration ensureRegistered(const std::filesystem::path& executable) override {
        return registrar_.ensureRegistered(executable);
    }

private:
    // Must stay before registrar_, which is built from it: members are initialised in the order of
    // declaration and destroyed in reverse.
    CurrentUserHive hive_;
    RegistrySchemeRegistrar registrar_{hive_};
};

} // namespace

std::unique_ptr<UrlSchemeRegistrar> makeUrlSchemeRegistrar() {
    return std::make_unique<OwnedRegistryRegistrar>();
}

} // namespace halvex::platform

#endif
