// Application services: what the game may ask of the device. The host supplies a real one; tests and playtests a
// scripted one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

class App {
public:
    virtual ~App() = default;

    // Opens an http or https address in the browser; anything else is refused and logged. Returns whether it opened.
    virtual bool openUrl(std::string_view url) = 0;
    // Asks for an orderly exit at the end of the frame.
    virtual void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    virtual Reachability reachability() const { return reachability_; }
    void setReachability(Reachability r) { reachability_ = r; }

    int targetFrameRate() const { return targetFrameRate_; }
    virtual void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int qualityLevel() const { return quality_; }
    virtual void setQualityLevel(int level) { quality_ = level < 0 ? 0 : level > 2 ? 2 : level; }
    // Installed memory in MB.
    int systemMemoryMB() const { return memoryMB_; }
    void setSystemMemoryMB(int mb) { memoryMB_ = mb; }
    // Screen sleep time-out in seconds; -1 never sleeps.
    int sleepTimeout() const { return sleepTimeout_; }
    virtual void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

    // Seconds since the epoch that the game takes as "now"; a playtest can move it.
    virtual int64_t now() const = 0;

    // Whether the app is on screen. The world stands still while it is not.
    bool inBackground() const { return background_; }
    void setBackground(bool b) { background_ = b; }

    // True when http or https, with a host, and nothing that a shell or a terminal could take for syntax.
    static bool isWebAddress(std::string_view url);

protected:
    Reachability reachability_ = Reachability::LocalNetwork;
    int targetFrameRate_ = 60;
    int quality_ = 2;
    int memoryMB_ = 4096;
    int sleepTimeout_ = 0;
    bool quitRequested_ = false;
    bool background_ = false;
};

// A device that answers from its fields alone: tests and headless runs.
class ScriptedApp : public App {
public:
    bool openUrl(std::string_view url) override;
    int64_t now() const override { return now_; }
    void setNow(int64_t t) { now_ = t; }
    const std::string& lastOpenedUrl() const { return lastUrl_; }

private:
    int64_t now_ = 1798761600;  // 2027-01-01 00:00 UTC
    std::string lastUrl_;
};

}  // namespace eng
