/*
 * Decides which addresses count as web addresses, and gives the scripted device an openUrl that
 * launches nothing: it records and logs an accepted address, and a refused one leaves the last
 * record unchanged.
 */
#include "Engine/core/App.h"

#include "Engine/core/Log.h"

namespace eng {

bool App::isWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>')
            return false;
    return true;
}

bool ScriptedApp::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        log::warn("refused to open \"{}\": not a web address", url);
        return false;
    }
    lastUrl_ = url;
    log::info("opened {}", url);
    return true;
}

}  // namespace eng
