#pragma once

namespace clinic {

/// The app around the game, which owns advertising, sharing, rating and the gallery.
class Host {
public:
    virtual ~Host() = default;

    /// Nothing is passed and nothing comes back; a method that the host lacks is no error.
    virtual void call(const char* method) = 0;
};

/// Every request that the game makes of its host.
class InterfaceJNI {
public:
    /// Without a host, requests are dropped.
    static void setHost(Host* host) { connected = host; }

    static void IntertialCall() { request("IntertialCall"); }
    static void BannerShow_Header() { request("BannerShow_Header"); }
    static void BannerShow_Footer() { request("BannerShow_Footer"); }
    static void BannerHide() { request("BannerHide"); }
    static void GoBack() { request("GoBack"); }
    static void Share() { request("Share"); }
    static void RateGame() { request("RateGame"); }
    static void MoreGame() { request("MoreGame"); }
    static void ImagePermission() { request("ImagePermission"); }
    static void Saveimage() { request("ImageAddInJava"); }

private:
    static void request(const char* method);

    static Host* connected;
};

} // namespace clinic
