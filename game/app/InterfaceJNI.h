#pragma once

namespace game {

inline constexpr const char* AppActivityClassName = "playroom/HostActivity";

/// The calls into the Java host, from any thread. Each returns at once; one that the host lacks does nothing.
class InterfaceJNI {
public:
    InterfaceJNI() = delete;

    static void GoBack() { callHost("GoBack"); } ///< The host answers with `myCppFunction`.
    static void IntertialCall() { callHost("IntertialCall"); }
    static void BannerShow_Header() { callHost("BannerShow_Header"); }
    static void BannerHide() { callHost("BannerHide"); }
    static void RateGame() { callHost("RateGame"); }
    static void Share() { callHost("Share"); }
    static void ImagePermission() { callHost("ImagePermission"); }
    static void Saveimage() { callHost("ImageAddInJava"); } ///< Hands over the saved painting.

private:
    static void callHost(const char* method);
};

} // namespace game
